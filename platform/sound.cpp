#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/audio.h"
#include "platform/platform.h"

namespace dakto {
namespace {

constexpr std::uint64_t kWaitMarginMs = 500;

std::uint32_t ReadLittle(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

// What a wave file's header says of its sound, as far as the bytes given hold it.
struct WaveShape {
  bool readable = false;  // a RIFF WAVE file with its fmt chunk before a data chunk
  std::uint32_t bytesPerSecond = 0;
  std::uint32_t framesPerSecond = 0;
  std::uint32_t channels = 0;
  std::uint32_t bitsPerSample = 0;
  std::uint32_t blockAlign = 0;      // bytes a frame takes, as the header says (0 says nothing)
  std::uint64_t claimedBytes = 0;    // the data chunk's size as its header gives it
  std::uint64_t availableBytes = 0;  // as much of it as the file holds
  std::uint64_t dataAt = 0;          // where the data chunk's samples begin
};

WaveShape ReadWaveShape(std::span<const std::uint8_t> wave) {
  WaveShape shape;
  if (wave.size() < 12 || ReadLittle(wave, 0, 4) != 0x46464952 || ReadLittle(wave, 8, 4) != 0x45564157) {
    return shape;  // not "RIFF" ... "WAVE"
  }
  bool haveFormat = false;
  std::uint64_t at = 12;
  while (at + 8 <= wave.size()) {
    const std::uint32_t tag = ReadLittle(wave, at, 4);
    const std::uint64_t size = ReadLittle(wave, at + 4, 4);
    // Players differ on which of two fmt chunks counts (the mixer takes the first), so a file with
    // more than one is not read as a wave at all.
    if (tag == 0x20746D66 && haveFormat) return shape;
    // A format is read only from a whole fmt chunk of at least the 16 bytes every format has (the
    // mixer refuses a shorter one), never from the bytes of the chunks after it.
    if (tag == 0x20746D66 && size >= 16 && at + 24 <= wave.size()) {  // "fmt "
      shape.channels = ReadLittle(wave, at + 10, 2);
      shape.framesPerSecond = ReadLittle(wave, at + 12, 4);
      shape.bytesPerSecond = ReadLittle(wave, at + 16, 4);
      shape.blockAlign = ReadLittle(wave, at + 20, 2);
      shape.bitsPerSample = ReadLittle(wave, at + 22, 2);
      haveFormat = true;
    } else if (tag == 0x61746164) {  // "data"
      shape.readable = haveFormat;
      shape.claimedBytes = size;
      shape.availableBytes = std::min<std::uint64_t>(size, wave.size() - at - 8);
      shape.dataAt = at + 8;
      return shape;
    }
    // 64-bit, so that no chunk size can wrap the step to nothing: every step moves on.
    at += 8 + size + (size & 1);
  }
  return shape;
}

// The longest the bytes present can play, by the byte rate and by the frames they decode to at
// most (compressed formats give 4 bits a sample at the least, and a decoder may step by the
// header's block size where that is smaller than its sample size says); 0 when it cannot be told.
std::uint64_t LongestPlayMs(const WaveShape& shape) {
  if (!shape.readable || shape.bytesPerSecond == 0 || shape.framesPerSecond == 0 || shape.channels == 0) {
    return 0;
  }
  std::uint64_t bitsPerFrame = std::max<std::uint64_t>(shape.bitsPerSample, 4) * shape.channels;
  if (shape.blockAlign > 0) bitsPerFrame = std::min<std::uint64_t>(bitsPerFrame, shape.blockAlign * 8ull);
  const std::uint64_t frames = shape.availableBytes * 8 / bitsPerFrame;
  const std::uint64_t byFrames = (frames * 1000 + shape.framesPerSecond - 1) / shape.framesPerSecond;
  const std::uint64_t byRate =
      (shape.availableBytes * 1000 + shape.bytesPerSecond - 1) / shape.bytesPerSecond;
  return std::max(byFrames, byRate);
}

bool IsPlayable(const WaveShape& shape) {
  if (shape.claimedBytes > kMaxSoundEffectBytes || shape.availableBytes > kMaxSoundEffectBytes) return false;
  const std::uint64_t longest = LongestPlayMs(shape);
  return longest > 0 && longest <= kMaxSoundEffectMs;
}

// Reads `bytes.size()` bytes at `at`, going on after an interrupted read; how many it got.
std::size_t ReadAt(int fd, std::uint64_t at, std::span<std::uint8_t> bytes) {
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(at + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

}  // namespace

bool IsPlayableSoundEffect(std::span<const std::uint8_t> wave) {
  return IsPlayable(ReadWaveShape(wave));
}

std::optional<std::vector<std::uint8_t>> ReadSoundEffectFile(const std::string& path) {
  // Non-blocking, and only a regular file: a FIFO or a device under the name holds nothing up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> result;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    const auto size = static_cast<std::uint64_t>(status.st_size);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min(size, kMaxWaveHeadBytes)));
    bytes.resize(ReadAt(fd, 0, bytes));
    // The sound as the whole file would give it: the data as far as the file holds it.
    WaveShape shape = ReadWaveShape(bytes);
    if (shape.readable) shape.availableBytes = std::min(shape.claimedBytes, size - shape.dataAt);
    if (shape.readable && IsPlayable(shape)) {
      const std::uint64_t end = shape.dataAt + shape.availableBytes;
      const std::size_t had = bytes.size();
      bytes.resize(static_cast<std::size_t>(end));
      if (end > had) bytes.resize(had + ReadAt(fd, had, std::span(bytes).subspan(had)));
      result = std::move(bytes);
    }
  }
  ::close(fd);
  return result;
}

std::uint32_t SoundEffectDurationMs(std::span<const std::uint8_t> wave) {
  return IsPlayableSoundEffect(wave) ? WaveDurationMs(wave) : 0;
}

std::uint32_t WaveDurationMs(std::span<const std::uint8_t> wave) {
  const WaveShape shape = ReadWaveShape(wave);
  if (!shape.readable || shape.bytesPerSecond == 0) return 0;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(
      (shape.availableBytes * 1000 + shape.bytesPerSecond - 1) / shape.bytesPerSecond, UINT32_MAX));
}

MixerSound::MixerSound(Platform& platform, MixerAudio& audio) : platform_(platform), audio_(audio) {}

MixerSound::~MixerSound() {
  Stop();
}

bool MixerSound::Start(std::span<const std::uint8_t> wave) {
  // Once the player has asked to close, nothing new is heard.
  if (platform_.CloseRequested()) return false;
  // A wave too long or too big for a sound effect is not loaded at all.
  if (wave.empty() || !IsPlayableSoundEffect(wave) || !audio_.Open()) {
    return false;
  }
  Stop();
  SDL_RWops* stream = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
  if (stream == nullptr) return false;
  chunk_ = Mix_LoadWAV_RW(stream, 1);
  if (chunk_ == nullptr) return false;
  if (Mix_PlayChannel(0, chunk_, 0) < 0) {
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    return false;
  }
  return true;
}

void MixerSound::Play(std::span<const std::uint8_t> wave, std::string_view /*name*/) {
  Start(wave);
}

void MixerSound::PlayAndWait(std::span<const std::uint8_t> wave, std::string_view /*name*/) {
  if (!Start(wave)) return;
  platform_.Present();
  // However the mixer reports it, the wait ends a little after the sound's length.
  const std::uint64_t deadline = SDL_GetTicks64() + LongestPlayMs(ReadWaveShape(wave)) + kWaitMarginMs;
  while (Playing() && SDL_GetTicks64() < deadline) {
    platform_.PumpEvents();
    if (platform_.CloseRequested()) return Stop();
    SDL_Delay(5);
  }
  Stop();
}

void MixerSound::Stop() {
  if (chunk_ == nullptr) return;
  Mix_HaltChannel(0);
  Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

bool MixerSound::Playing() const {
  return chunk_ != nullptr && Mix_Playing(0) != 0;
}

}  // namespace dakto
