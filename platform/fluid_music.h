#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/music.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace dakto {

class MixerAudio;

// The soundfont the sequencer plays with, the Debian default first, or "" when none is installed.
std::string GeneralMidiSoundFont();

// The real sequencer: FluidSynth's MIDI file player with the General MIDI soundfont, mixed into
// the audio device that the wave sounds use (the mixer's music hook), so waves and music share
// one device and one mixing thread. `notify` is called from the audio thread when a play reaches
// its end.
//
// The soundfont is opened with dynamic sample loading: only the samples of the instruments a
// piece uses are read into memory, a few megabytes instead of the whole soundfont. Open checks
// everything it can at once (the file, its MIDI chunks, the soundfont, the audio device) and
// loads in the background; a play asked for meanwhile starts as soon as the load is done.
class FluidMusic : public MusicDevice {
 public:
  FluidMusic(MixerAudio& audio, std::function<void(std::uint32_t code)> notify);
  ~FluidMusic() override;
  FluidMusic(const FluidMusic&) = delete;
  FluidMusic& operator=(const FluidMusic&) = delete;

  std::uint32_t Open(const std::string& path) override;
  std::uint32_t Play() override;
  void Stop() override;
  void Close() override;
  bool IsOpen() const override { return open_; }
  std::uint32_t DeviceId() const override { return IsOpen() ? deviceId_ : 0; }

  // Waits for the background load of the open file; true when the synthesiser is ready.
  bool WaitUntilLoaded();
  // Whether the current play has sent a sound to the device yet (its first note is heard).
  bool Sounding() const { return sounding_; }

 private:
  // The mixer's music hook: fills the device's buffer with the synthesiser's output.
  static void Mix(void* self, std::uint8_t* stream, int length);
  void Render(std::uint8_t* stream, int length);
  // Starts a fresh player on the open file; called with mutex_ held.
  std::uint32_t StartLoaded();
  void ReleaseSynth();

  MixerAudio& audio_;
  std::function<void(std::uint32_t)> notify_;
  bool open_ = false;
  std::uint32_t deviceId_ = 0;
  std::thread loader_;
  std::vector<std::uint8_t> bytes_;  // the open file, which the player plays from
  int channels_ = 2;                 // of the device

  std::mutex mutex_;  // guards what the audio thread and the loader share with the window's
  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  _fluid_player_t* player_ = nullptr;
  bool loaded_ = false;
  bool playWanted_ = false;
  bool playing_ = false;              // a play that has not yet ended, been stopped or closed
  std::atomic<bool> sounding_{false};
  std::vector<std::int16_t> stereo_;  // a render for a device that is not stereo
};

}  // namespace dakto
