#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "shell/preferences.h"

namespace dakto {

// Said once a run when a chosen music file's path is too long for the preferences.
inline constexpr char kMusicNotRememberedCaption[] = "Music";
inline constexpr char kMusicNotRememberedText[] =
    "The path of this music file is too long to be remembered.\n"
    "It plays now, but the next start will use the music file saved before.";

// The MIDI file that plays in a loop behind every screen while the player wants music.
// The device reports the end of each play and the file starts again from its beginning.
class BackgroundMusic {
 public:
  BackgroundMusic(Platform& platform, PreferencesBlock& prefs, std::string startupDirectory,
                  std::string startupMusicFile);

  bool OpenMusic(std::string path);
  void CloseMusic();
  bool PlayMusic();
  void StartMusic();
  void StopMusic();
  void ChooseMusicFile();
  void ShowMciError(std::uint32_t code);
  // The music file of this run: the saved name, or a chosen path too long to save.
  std::string CurrentMusicFile() const;
  // The device finished a play.
  void Notified() { PlayMusic(); }

  std::uint32_t MusicDeviceId() const { return musicDeviceId_; }
  bool MusicDeviceOpen() const { return musicDeviceOpen_; }
  bool MusicPlaying() const { return musicPlaying_; }

 private:
  // Runs the file chooser for MIDI files; the working directory is the start-up one afterwards.
  std::optional<std::string> ChooseMidiFile();
  // Saves a chosen path in the preferences when it fits whole; otherwise keeps it for this run
  // only and says so, once.
  void RememberMusicFile(const std::string& path);

  Platform& platform_;
  PreferencesBlock& prefs_;
  std::string startupDirectory_;
  std::string startupMusicFile_;
  std::uint32_t musicDeviceId_ = 0;
  bool musicDeviceOpen_ = false;
  bool musicPlaying_ = false;
  std::string unsavedMusicFile_;
  bool toldNotRemembered_ = false;
};

}  // namespace dakto
