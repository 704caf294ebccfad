// The MIDI checks on their own: the input as the bytes of a music file, through the walk made before
// the file goes to the synthesiser, and as a file of its own, read the way the sequencer reads the
// music the player chose. A file the walk takes is then handed to the synthesiser's own player, on
// a synthesiser of no soundfont and no device, which reads it whole at its first buffer.
//
// Stops when a file is taken that does not start with a header chunk of a size the synthesiser
// reads, followed by a track chunk; when a file taken is one the synthesiser's player refuses (it
// would fall silent and end the play at once, again and again); when reading the file answers
// otherwise than its bytes, or hands over other bytes; and on any sanitizer report.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/music.h"
#include "tests/fuzz/memory_file.h"
#include "tests/music/synthesiser_probe.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "MIDI fuzzer: %s\n", what);
  std::abort();
}

std::uint32_t BigEndian(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         bytes[3];
}

// Header chunk then track chunk, as the synthesiser needs to begin; anything more is its business.
bool StartsAsMidi(const std::uint8_t* data, std::size_t size) {
  if (size < 8 || std::memcmp(data, "MThd", 4) != 0) return false;
  const std::uint64_t length = BigEndian(data + 4);
  if (length < 6) return false;
  const std::uint64_t track = 8 + length;
  return track + 4 <= size && std::memcmp(data + track, "MTrk", 4) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dakto;
  static fuzzing::MemoryFile file("music.mid");
  const std::uint32_t checked = CheckMidi(std::span<const std::uint8_t>(data, size));
  const bool taken = checked == kMusicOk;
  if (taken && !StartsAsMidi(data, size)) Fail("a file that does not start as MIDI was taken");
  if (taken && !testing::SynthesiserPlays(std::span<const std::uint8_t>(data, size)))
    Fail("a file taken is one the synthesiser refuses");

  const std::string& path = file.Hold(data, size);
  if (CheckMusicFilePath(path) != kMusicOk) Fail("a small regular file was refused by its name");
  std::vector<std::uint8_t> bytes;
  const std::uint32_t result = ReadMusicFile(path, bytes);
  if (result != checked ||
      (checked != kMusicOk && checked != kMusicNotMidi && checked != kMusicTooManyEvents))
    Fail("reading the file answered otherwise than its bytes");
  if (taken ? !std::equal(bytes.begin(), bytes.end(), data, data + size) : !bytes.empty()) {
    Fail("reading the file handed over other bytes");
  }
  return 0;
}
