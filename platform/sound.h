#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace dakto {

class MixerAudio;
class Platform;

// Plays one wave sound at a time from a whole wave file held in memory. `name` says which
// sound it is (the file it came from), for the records of the test backend.
// A corrupt or empty image plays nothing; without an audio device every call does nothing.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the sound and returns at once; a sound already playing is cut off.
  virtual void Play(std::span<const std::uint8_t> wave, std::string_view name) = 0;
  // Plays the sound and returns when it has ended. The system's input is moved into the queue
  // meanwhile without being handled, as during a timed wait. A close request cuts the sound off
  // and returns at once; after one, neither play starts anything.
  virtual void PlayAndWait(std::span<const std::uint8_t> wave, std::string_view name) = 0;
  virtual void Stop() = 0;
};

// How long a wave image plays, from its header; 0 when it is not a wave file we can read.
std::uint32_t WaveDurationMs(std::span<const std::uint8_t> wave);

// The most a sound effect may be: anything longer or bigger is refused, as silently as a missing
// sound, before the mixer converts it (a few kilobytes declaring 1 Hz would take gigabytes).
inline constexpr std::uint64_t kMaxSoundEffectMs = 30'000;
inline constexpr std::uint64_t kMaxSoundEffectBytes = 16u << 20;
// Whether a wave image is a sound effect the players hear: a wave file within those limits, by its
// byte rate and by its frames, for the bytes present and for what the header claims.
bool IsPlayableSoundEffect(std::span<const std::uint8_t> wave);
// How long a sound effect plays: WaveDurationMs, or 0 for one that is refused.
std::uint32_t SoundEffectDurationMs(std::span<const std::uint8_t> wave);

// A wave file's chunks before its sound data must lie within this much of its start.
inline constexpr std::uint64_t kMaxWaveHeadBytes = 64u << 10;
// Reads a wave file for a sound effect, no more of it than could ever play: its head, then the
// chunks up to the end of its sound data (what follows is never read). A file whose head shows a
// sound that would be refused (IsPlayableSoundEffect), or that is not a regular file (a FIFO is
// never waited on), gives nothing, as a missing one does.
std::optional<std::vector<std::uint8_t>> ReadSoundEffectFile(const std::string& path);

// The real player, over SDL2_mixer on one channel.
class MixerSound : public SoundPlayer {
 public:
  MixerSound(Platform& platform, MixerAudio& audio);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  void Play(std::span<const std::uint8_t> wave, std::string_view name) override;
  void PlayAndWait(std::span<const std::uint8_t> wave, std::string_view name) override;
  void Stop() override;
  // True while a sound plays.
  bool Playing() const;

 private:
  bool Start(std::span<const std::uint8_t> wave);

  Platform& platform_;
  MixerAudio& audio_;
  ::Mix_Chunk* chunk_ = nullptr;
};

}  // namespace dakto
