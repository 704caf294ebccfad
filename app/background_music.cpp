/*
 * Keeps one MIDI file open on the platform's music device and playing, and tracks whether the
 * device is open, whether it is playing and its id. StartMusic and ChooseMusicFile set MusicOn to
 * 1, open the current file and play it; StopMusic sets it to 0 and closes the device. When
 * OpenMusic cannot find its file, it asks whether to search and runs the chooser; a refusal or a
 * cancel turns the music off. The current file is a path kept for this run only when there is one,
 * otherwise the name saved in the preferences.
 */
#include "app/background_music.h"

#include "platform/file_chooser.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/music.h"

namespace dakto {

BackgroundMusic::BackgroundMusic(Platform& platform, PreferencesBlock& prefs, std::string startupDirectory,
                                 std::string startupMusicFile)
    : platform_(platform),
      prefs_(prefs),
      startupDirectory_(std::move(startupDirectory)),
      startupMusicFile_(std::move(startupMusicFile)) {}

std::optional<std::string> BackgroundMusic::ChooseMidiFile() {
  FileChooserRequest request;
  request.filter = "Midi files (*.MID)|*.MID|";
  request.folderMustExist = true;
  std::optional<std::string> chosen = ChooseOpenFile(platform_, request);
  ChangeDirectory(startupDirectory_);
  return chosen;
}

bool BackgroundMusic::OpenMusic(std::string path) {
  // An open device returns true at once, even for another path, so ChooseMusicFile closes it first
  // to switch files.
  if (musicDeviceOpen_) return true;
  musicPlaying_ = false;
  musicDeviceOpen_ = false;
  musicDeviceId_ = 0;
  if (!FindFile(path)) {
    const MessageBoxAnswer answer =
        ShowMessageBox(platform_, "Music file " + path + " does not exist, search for a new one?",
                       "File does not exist", MessageBoxButtons::YesNo);
    if (answer != MessageBoxAnswer::Yes) {
      // Both ways out set MusicOn to 0, so the preferences record that the music is off.
      prefs_.MusicOn = 0;
      CloseMusic();
      return false;
    }
    const std::optional<std::string> chosen = ChooseMidiFile();
    if (!chosen) {
      prefs_.MusicOn = 0;
      CloseMusic();
      ShowMessageBox(platform_, "Cannot find file.  Turning music off.", "Music Off");
      return false;
    }
    // The chosen path is remembered before the device tries it, so CurrentMusicFile names it even
    // when opening fails.
    RememberMusicFile(*chosen);
    path = *chosen;
  }
  // A chosen or typed path gets the same look as the saved name before the device opens it: a
  // FIFO or a huge file named as the music must not hold up the window.
  std::uint32_t error = CheckMusicFilePath(path);
  MusicDevice& device = platform_.Music();
  // Zero means success; a failed check skips Open and is shown like a device error.
  if (error == 0) error = device.Open(path);
  if (error != 0) {
    ShowMciError(error);
    return false;
  }
  musicDeviceId_ = device.DeviceId();
  musicDeviceOpen_ = true;
  return true;
}

void BackgroundMusic::CloseMusic() {
  if (!musicDeviceOpen_) return;
  MusicDevice& device = platform_.Music();
  if (musicPlaying_) device.Stop();
  device.Close();
  musicPlaying_ = false;
  musicDeviceOpen_ = false;
  musicDeviceId_ = 0;
}

bool BackgroundMusic::PlayMusic() {
  // With no open device nothing plays and no error is shown, which is why StartMusic can ignore a
  // failed open.
  if (!musicDeviceOpen_) return false;
  const std::uint32_t error = platform_.Music().Play();
  if (error != 0) {
    ShowMciError(error);
    return false;
  }
  musicPlaying_ = true;
  return true;
}

void BackgroundMusic::StartMusic() {
  prefs_.MusicOn = 1;
  OpenMusic(CurrentMusicFile());
  PlayMusic();
}

void BackgroundMusic::StopMusic() {
  prefs_.MusicOn = 0;
  CloseMusic();
}

void BackgroundMusic::ChooseMusicFile() {
  CloseMusic();
  prefs_.MusicOn = 1;
  const std::optional<std::string> chosen = ChooseMidiFile();
  // A cancelled chooser falls back to the file named at start-up, so the music goes on rather than
  // stopping.
  RememberMusicFile(chosen ? *chosen : startupMusicFile_);
  OpenMusic(CurrentMusicFile());
  PlayMusic();
  ChangeDirectory(startupDirectory_);
}

std::string BackgroundMusic::CurrentMusicFile() const {
  return unsavedMusicFile_.empty() ? MusicFileText(prefs_) : unsavedMusicFile_;
}

void BackgroundMusic::RememberMusicFile(const std::string& path) {
  // The path must be strictly shorter than the field, so it never fills the field completely. With
  // a field size of 80, a 79-character path is saved but an 80-character one is not. Clearing the
  // unsaved path makes CurrentMusicFile read the preferences again.
  if (path.size() < prefs_.MusicFile.size()) {
    SetMusicFile(prefs_, path);
    unsavedMusicFile_.clear();
    return;
  }
  // Cutting the path would name another file, or cut a character in two: the saved name stays.
  unsavedMusicFile_ = path;
  // The flag lasts as long as the object, so however many long paths are chosen, the message
  // appears once.
  if (toldNotRemembered_) return;
  toldNotRemembered_ = true;
  ShowMessageBox(platform_, kMusicNotRememberedText, kMusicNotRememberedCaption, MessageBoxButtons::Ok, true);
}

void BackgroundMusic::ShowMciError(std::uint32_t code) {
  std::string text = MusicErrorText(code);
  // Long device error text is cut to its first 99 bytes before it is shown.
  if (text.size() > 99) text.resize(99);
  ShowMessageBox(platform_, text, "MCI Error", MessageBoxButtons::Ok, true);
}

}  // namespace dakto
