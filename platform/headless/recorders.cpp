/*
 * Stands in for sound and music output in the headless backend: each call is appended to a record
 * the test reads, the virtual clock stands in for playing time, and the platform's queue carries
 * the music device's end notification. The music recorder keeps open and playing flags, so Play,
 * FinishPlay and the failure codes a test injects answer as a device would.
 */
#include "platform/headless/recorders.h"

#include <vector>

#include "platform/headless/headless_platform.h"

namespace dakto {

void RecordingSound::Play(std::span<const std::uint8_t> /*wave*/, std::string_view name) {
  if (platform_.CloseRequested()) return;
  records_.push_back({SoundRecord::Kind::Play, std::string(name)});
}

void RecordingSound::PlayAndWait(std::span<const std::uint8_t> wave, std::string_view name) {
  if (platform_.CloseRequested()) return;
  records_.push_back({SoundRecord::Kind::PlayAndWait, std::string(name)});
  // The end is taken on the virtual clock, and the loop compares the signed difference, so a wrap
  // past 2^32 still waits: ticks 0xFFFFFFF0 and end 5 give 21, which is above 0.
  const std::uint32_t end = platform_.Ticks() + SoundEffectDurationMs(wave);
  // As the real player: a close that arrives while the sound plays ends the wait.
  while (static_cast<std::int32_t>(end - platform_.Ticks()) > 0) {
    platform_.PumpEvents();
    if (platform_.CloseRequested()) return;
    platform_.SleepUntil(end);
  }
}

std::uint32_t RecordingMusic::Open(const std::string& path) {
  open_ = playing_ = false;
  // The file is read and checked as the real sequencer does.
  std::vector<std::uint8_t> bytes;
  std::uint32_t result = ReadMusicFile(path, bytes);
  // An injected failure only replaces a success, so a real read error is still reported; either
  // way the injected code is spent by this one Open.
  if (result == kMusicOk && failOpen_ != 0) result = failOpen_;
  failOpen_ = 0;
  open_ = result == kMusicOk;
  records_.push_back({MusicRecord::Kind::Open, path, result});
  return result;
}

std::uint32_t RecordingMusic::Play() {
  // Without an open device the answer is kMusicNotOpen; otherwise it is the code given to
  // FailNextPlay, or 0 when none was given, which is cleared here.
  std::uint32_t result = open_ ? failPlay_ : kMusicNotOpen;
  failPlay_ = 0;
  playing_ = result == kMusicOk;
  records_.push_back({MusicRecord::Kind::Play, {}, result});
  return result;
}

void RecordingMusic::Stop() {
  playing_ = false;
  records_.push_back({MusicRecord::Kind::Stop, {}, 0});
}

void RecordingMusic::Close() {
  playing_ = false;
  open_ = false;
  records_.push_back({MusicRecord::Kind::Close, {}, 0});
}

bool RecordingMusic::FinishPlay() {
  if (!playing_) return false;
  // Clearing the flag first means a second FinishPlay posts nothing and returns false.
  playing_ = false;
  platform_.Queue().Post({.kind = Message::Kind::MusicNotify, .code = kMusicNotifySuccessful});
  return true;
}

}  // namespace dakto
