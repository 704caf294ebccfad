// The wave checks on their own: the input as a wave file read from the program's folder, through
// what is read of its header before it reaches the mixer (its length, and whether it is a sound
// effect we play at all), then, when it is one, through the mixer's own loader on a silent device.
//
// The input is also read as a file of its own, the way a game reads its waves (no further than
// could ever play).
//
// Stops when a refused wave still has a sound-effect length; when an accepted one would play
// longer than a sound effect may, or its header gives no length; when the mixer turns an accepted
// wave into more sound than that length allows; when reading the file hands over a refused wave,
// other bytes than the file's first ones, or a sound that plays otherwise than the whole file, or
// nothing of a playable file no longer than a wave's head; and on any sanitizer report.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "platform/sound.h"
#include "tests/fuzz/memory_file.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "wave fuzzer: %s\n", what);
  std::abort();
}

// The most bytes the mixer may make of a sound effect: its longest play, and a second to spare
// for the rounding of the rate conversion, at the device's rate and frame size.
std::uint64_t deviceBytesLimit = 0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Fail("no silent audio device");
  }
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) Fail("the audio device has no format");
  const std::uint64_t frameBytes = static_cast<std::uint64_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
  deviceBytesLimit = (dakto::kMaxSoundEffectMs + 1000) * static_cast<std::uint64_t>(rate) / 1000 * frameBytes;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dakto;
  const std::span<const std::uint8_t> wave(data, size);
  const std::uint32_t length = WaveDurationMs(wave);
  const bool playable = IsPlayableSoundEffect(wave);
  const std::uint32_t effectLength = SoundEffectDurationMs(wave);

  static fuzzing::MemoryFile file("sound.wav");
  const std::optional<std::vector<std::uint8_t>> read = ReadSoundEffectFile(file.Hold(data, size));
  if (read) {
    if (!playable) Fail("a refused wave was read as a sound effect");
    if (read->size() > size || !std::equal(read->begin(), read->end(), data))
      Fail("reading handed over other bytes");
    if (!IsPlayableSoundEffect(*read) || SoundEffectDurationMs(*read) != effectLength) {
      Fail("what was read plays otherwise than the whole file");
    }
  } else if (playable && size <= kMaxWaveHeadBytes) {
    Fail("a playable wave was not read");
  }

  if (!playable) {
    if (effectLength != 0) Fail("a refused wave has a sound-effect length");
    return 0;
  }
  if (effectLength != length) Fail("an accepted wave's length differs from its header's");
  if (length == 0 || length > kMaxSoundEffectMs) Fail("an accepted wave plays for no time or too long");

  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (stream == nullptr) Fail("no stream over the bytes");
  Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
  if (chunk == nullptr) return 0;  // the mixer refuses it: silence, as for a missing sound
  const std::uint64_t made = chunk->alen;
  Mix_FreeChunk(chunk);
  if (made > deviceBytesLimit) {
    std::fprintf(stderr, "%llu bytes of sound from a wave of %u ms\n", static_cast<unsigned long long>(made),
                 length);
    Fail("the mixer made more sound than a sound effect may be");
  }
  return 0;
}
