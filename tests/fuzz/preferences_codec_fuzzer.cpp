// The preferences codec on its own, fast enough for millions of inputs: the block that the first
// 1036 bytes of "dakto.prf" decode to, and what the program does with it at start (delays brought
// into range). The file around the block is read and written by the whole-program fuzzer.
//
// Stops when a block does not encode back byte for byte; when the range check leaves a delay
// outside 0..200, changes anything but a delay, reports a change wrongly, or finds more to change
// on a second pass; and on any sanitizer report.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "shell/preferences.h"

namespace dakto {
namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "preferences codec fuzzer: %s\n", what);
  std::abort();
}

bool SameApartFromDelays(PreferencesBlock a, PreferencesBlock b) {
  a.StbDelay = b.StbDelay = 0;
  a.TenThouDelay = b.TenThouDelay = 0;
  a.PokerDelay = b.PokerDelay = 0;
  return a == b;
}

void CheckRangeCheck(const PreferencesBlock& loaded) {
  PreferencesBlock block = loaded;
  const bool changed = ClampLoadedValues(block);
  for (const std::int32_t delay : {block.StbDelay, block.TenThouDelay, block.PokerDelay}) {
    if (delay < kMinDelay || delay > kMaxDelay) Fail("a delay is still out of range");
  }
  if (!SameApartFromDelays(block, loaded)) Fail("the range check changed more than the delays");
  if (changed != !(block == loaded)) Fail("the range check misreported whether it changed anything");
  if (ClampLoadedValues(block)) Fail("a second range check still found something to change");
}

}  // namespace
}  // namespace dakto

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dakto;
  // The file reader takes the first 1036 bytes of a file that has them; shorter inputs are padded
  // with zeros here, so that every input is a block of its own.
  PreferencesBytes bytes{};
  std::copy_n(data, std::min(size, kPreferencesSize), bytes.begin());
  const PreferencesBlock loaded = DecodePreferences(bytes);
  if (EncodePreferences(loaded) != bytes) Fail("the block did not encode back byte for byte");
  CheckRangeCheck(loaded);
  return 0;
}
