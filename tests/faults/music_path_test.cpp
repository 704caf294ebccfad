// Music files a player can put in the play folder or type in the chooser: a FIFO, a file far too
// big for MIDI, and a path too long for the preferences. None holds up the window, and what is
// saved names a file that exists.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/background_music.h"
#include "platform/audio.h"
#include "platform/fluid_music.h"
#include "platform/music.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

namespace fs = std::filesystem;

class MusicPathTest : public ShellTest {
 protected:
  std::string Path(const std::string& name) const { return host_.WorkDir() + "/" + name; }
  void StartWithMusicFile(const std::string& name) {
    PreferencesBlock block = SettledPreferences();
    block.MusicOn = 1;
    SetMusicFile(block, name);
    WritePreferences(block);
    Start();
  }
  // A file of `size` bytes that starts as MIDI and takes no room on the disk.
  void WriteSparseMidi(const std::string& name, off_t size) {
    host_.WriteFile(name, TinyMidi());
    ASSERT_EQ(truncate(Path(name).c_str(), size), 0);
  }
};

// Each is refused by the sequencer itself, at once, with its own error.
TEST_F(MusicPathTest, TheSequencerRefusesAFifoAndAHugeFileAtOnce) {
  ASSERT_EQ(mkfifo(Path("pipe.mid").c_str(), 0600), 0);
  WriteSparseMidi("huge.mid", off_t{3} << 30);
  WriteSparseMidi("just too big.mid", static_cast<off_t>(kMaxMusicFileBytes) + 1);
  MixerAudio audio;
  FluidMusic music(audio, [](std::uint32_t) {});
  const struct {
    const char* name;
    std::uint32_t error;
  } cases[] = {{"pipe.mid", kMusicFileNotFound},
               {"huge.mid", kMusicFileTooLarge},
               {"just too big.mid", kMusicFileTooLarge}};
  for (const auto& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(music.Open(Path(c.name)), c.error) << c.name;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.name;
    EXPECT_FALSE(music.IsOpen());
    EXPECT_EQ(CheckMusicFilePath(Path(c.name)), c.error) << c.name;
  }
  EXPECT_LE(MusicErrorText(kMusicFileTooLarge).size(), 99u);
}

// The saved name is missing and the player types a FIFO's name in the chooser, or names a
// huge file: the device error says so, and nothing waits on the FIFO.
TEST_F(MusicPathTest, AFifoOrAHugeFileTypedInTheChooserIsReportedNotOpened) {
  ASSERT_EQ(mkfifo(Path("pipe.mid").c_str(), 0600), 0);
  WriteSparseMidi("huge.mid", off_t{3} << 30);
  for (const auto& [name, error] :
       {std::pair{"pipe.mid", kMusicFileNotFound}, std::pair{"huge.mid", kMusicFileTooLarge}}) {
    SCOPED_TRACE(name);
    window_.reset();
    host_.AnswerMessageBox(MessageBoxAnswer::Yes);
    host_.ChooseFile(Path(name));
    host_.AnswerMessageBox(MessageBoxAnswer::Ok);
    const std::size_t before = host_.Modals().size();
    StartWithMusicFile("gone.mid");
    ASSERT_EQ(host_.Modals().size(), before + 3);
    const ModalRecord& box = host_.Modals().back();
    EXPECT_EQ(box.caption, "MCI Error");
    EXPECT_EQ(box.text, MusicErrorText(error));
    EXPECT_FALSE(window_->Music().MusicDeviceOpen());
  }
}

// A chosen path longer than the preferences hold plays for this run, is never cut, and the
// player is told once that it will not be remembered.
TEST_F(MusicPathTest, APathTooLongToSaveIsKeptForTheRunAndNotCut) {
  host_.WriteFile("orlo.mid", TinyMidi());
  // Two folders of about 150 bytes each, named in two-byte characters.
  std::string level = "deep-";
  while (level.size() < 150) level += "é";
  const std::string folder = level + "/" + level;
  fs::create_directories(Path(folder));
  const std::string longPath = Path(folder + "/tune.mid");
  host_.WriteFile(folder + "/tune.mid", TinyMidi());
  StartWithMusicFile("orlo.mid");
  host_.ChooseFile(longPath);
  host_.AnswerMessageBox(MessageBoxAnswer::Ok);
  window_->Music().ChooseMusicFile();
  ASSERT_FALSE(host_.Music().empty());
  EXPECT_EQ(window_->Music().CurrentMusicFile(), longPath);
  EXPECT_TRUE(window_->Music().MusicPlaying());
  EXPECT_EQ(MusicFileText(window_->Prefs), "orlo.mid") << "nothing new is stored";
  ASSERT_EQ(ModalsOf(ModalRecord::Kind::MessageBox).size(), 1u);
  EXPECT_EQ(ModalsOf(ModalRecord::Kind::MessageBox)[0].caption, std::string(kMusicNotRememberedCaption));
  // Off and on again: the same long path, and no second message.
  window_->Music().StopMusic();
  window_->Music().StartMusic();
  EXPECT_EQ(host_.Music().back().kind, MusicRecord::Kind::Play);
  EXPECT_EQ(window_->Music().CurrentMusicFile(), longPath);
  host_.ChooseFile(longPath);
  window_->Music().ChooseMusicFile();
  EXPECT_EQ(ModalsOf(ModalRecord::Kind::MessageBox).size(), 1u) << "told once";
  EXPECT_TRUE(host_.Close());
  EXPECT_EQ(MusicFileText(SavedPreferences()), "orlo.mid");
}

}  // namespace
}  // namespace dakto::testing
