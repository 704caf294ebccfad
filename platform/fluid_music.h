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
struct _fluid_midi_event_t;

namespace dakto {

class MixerAudio;

// The soundfont the sequencer plays with, the Debian default first, or "" when none is installed.
std::string GeneralMidiSoundFont();

// A soundfont file held open for the synthesiser, which reads it by name (again and again, with
// dynamic sample loading) through /proc/self/fd: so it reads the very file that was checked, and
// nothing ever waits on a FIFO or a device put in its place.
class SoundFontFile {
 public:
  SoundFontFile() = default;
  ~SoundFontFile();
  SoundFontFile(const SoundFontFile&) = delete;
  SoundFontFile& operator=(const SoundFontFile&) = delete;

  // Opens `path` without waiting: kMusicOk; kMusicNoSoundFont when there is no such file;
  // kMusicBadSoundFont for anything but a regular file, or one whose chunks are not a soundfont's
  // (cut short, another kind of RIFF file, its sample or preset list missing).
  std::uint32_t Open(const std::string& path);
  void Close();
  // The name the synthesiser reads it by while it is open.
  std::string Name() const;

 private:
  int fd_ = -1;
  std::string path_;
};

// What the synthesiser says (its warnings, errors and panics) goes to standard error as
// "Dakto: music: ...", at most a few lines a second: a piece that makes it complain on every
// note must not fill a log. Lines beyond the limit are counted and the count is told with the next
// line let through. Its own informational and debugging lines are dropped.
class SynthesiserLogLimit {
 public:
  static constexpr int kBurst = 10;          // lines let through at once
  static constexpr int kLinesPerSecond = 2;  // and then, on average
  // Whether a line at `nowMs` is let through; `dropped` gets the lines held back since the last one.
  bool Allow(std::uint64_t nowMs, std::uint64_t& dropped);

 private:
  double tokens_ = kBurst;
  std::uint64_t lastMs_ = 0;
  bool started_ = false;
  std::uint64_t dropped_ = 0;
};
// Sends the synthesiser's log through one limit for the process; called by FluidMusic.
void RouteSynthesiserLog();

// The real sequencer: FluidSynth's MIDI file player with the General MIDI soundfont, mixed into
// the audio device that the wave sounds use (the mixer's music hook), so waves and music share
// one device and one mixing thread. `notify` is called from the audio thread when a play reaches
// its end.
//
// The soundfont is opened with dynamic sample loading: only the samples of the instruments a
// piece uses are read into memory, a few megabytes instead of the whole soundfont. Open checks
// everything it can at once (the file, its MIDI chunks, the soundfont, the audio device) and
// loads in the background; a play asked for meanwhile starts as soon as the load is done.
//
// A piece can ask more than the synthesiser can give in the time of one buffer (a chord of a
// thousand notes, a million events at the same tick): each buffer starts at most
// kMostNotesPerBuffer notes and passes at most kMostEventsPerBuffer other events besides the
// notes' ends; the rest is dropped, and the first drop of a play is told in the synthesiser's log.
// So one buffer's work is bounded whatever the file, and so is the wait for it when the music stops
// or the program ends.
//
// A soundfont that the synthesiser cannot load after all is told by the play's notification with
// kMusicNotifyFailure (or at once, when no play was asked yet): the next Play answers
// kMusicBadSoundFont.
class FluidMusic : public MusicDevice {
 public:
  static constexpr int kMostNotesPerBuffer = 64;
  static constexpr int kMostEventsPerBuffer = 4096;

  // `soundFont` names the soundfont to play with; "" for the installed General MIDI one.
  FluidMusic(MixerAudio& audio, std::function<void(std::uint32_t code)> notify, std::string soundFont = {});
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
  // The player's events on their way to the synthesiser, within the buffer's bounds.
  static int Forward(void* self, _fluid_midi_event_t* event);
  void ReleaseSynth();

  MixerAudio& audio_;
  std::function<void(std::uint32_t)> notify_;
  std::string soundFontPath_;
  SoundFontFile soundFont_;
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
  std::uint32_t loadError_ = 0;  // why the synthesiser could not be made, once loaded_
  bool playWanted_ = false;
  int notesThisBuffer_ = 0;
  int eventsThisBuffer_ = 0;
  bool toldDropped_ = false;  // this play has said that it leaves events out
  bool playing_ = false;      // a play that has not yet ended, been stopped or closed
  std::atomic<bool> sounding_{false};
  std::vector<std::int16_t> stereo_;  // a render for a device that is not stereo
};

}  // namespace dakto
