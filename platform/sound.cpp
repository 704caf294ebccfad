#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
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
  std::uint32_t blockAlign = 0;      // bytes a frame takes, as the header says; 0 when absent
  std::uint64_t claimedBytes = 0;    // the data chunk's size as its header gives it
  std::uint64_t availableBytes = 0;  // as much of it as the file holds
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
    if (tag == 0x20746D66 && at + 20 <= wave.size()) {  // "fmt ", as far as its byte rate
      shape.channels = ReadLittle(wave, at + 10, 2);
      shape.framesPerSecond = ReadLittle(wave, at + 12, 4);
      shape.bytesPerSecond = ReadLittle(wave, at + 16, 4);
      shape.blockAlign = at + 22 <= wave.size() ? ReadLittle(wave, at + 20, 2) : 0;
      shape.bitsPerSample = at + 24 <= wave.size() ? ReadLittle(wave, at + 22, 2) : 0;
      haveFormat = true;
    } else if (tag == 0x61746164) {  // "data"
      shape.readable = haveFormat;
      shape.claimedBytes = size;
      shape.availableBytes = std::min<std::uint64_t>(size, wave.size() - at - 8);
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

}  // namespace

bool IsPlayableSoundEffect(std::span<const std::uint8_t> wave) {
  const WaveShape shape = ReadWaveShape(wave);
  if (shape.claimedBytes > kMaxSoundEffectBytes || shape.availableBytes > kMaxSoundEffectBytes) return false;
  const std::uint64_t longest = LongestPlayMs(shape);
  return longest > 0 && longest <= kMaxSoundEffectMs;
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
