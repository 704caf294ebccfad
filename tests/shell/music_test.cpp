// The background music: the missing file, the chooser, the loop and the switches.
#include <filesystem>

#include "platform/files.h"
#include "tests/music/odd_midi_files.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

using Kind = MusicRecord::Kind;

// Starts the window with music switched on for a chosen file; each test scripts its message-box
// and chooser answers before starting, because the missing-file question comes up during the
// start.
class MusicTest : public ShellTest {
 protected:
  // Writes settled preferences with MusicOn set to 1 and the file name, then starts, so the first
  // paint opens and plays that file.
  void StartWithMusic(const std::string& file = "orlo.mid") {
    PreferencesBlock block = SettledPreferences();
    block.MusicOn = 1;
    SetMusicFile(block, file);
    WritePreferences(block);
    Start();
  }
  // Keeps only the kind of each music record, so tests compare the order of open, play, stop and
  // close without the paths.
  std::vector<Kind> MusicKinds() {
    std::vector<Kind> kinds;
    for (const MusicRecord& r : host_.Music()) kinds.push_back(r.kind);
    return kinds;
  }
};

TEST_F(MusicTest, AFileThatExistsOpensAndPlaysAtTheFirstPaintAndLoops) {
  host_.WriteFile("orlo.mid", TinyMidi());
  StartWithMusic();
  EXPECT_EQ(MusicKinds(), (std::vector<Kind>{Kind::Open, Kind::Play}));
  EXPECT_TRUE(window_->Music().MusicPlaying());
  // Ending the play reports true and must bring a second Play with no new Open: the piece loops on
  // the same open device.
  EXPECT_TRUE(host_.FinishMusic());
  EXPECT_EQ(MusicKinds(), (std::vector<Kind>{Kind::Open, Kind::Play, Kind::Play})) << "it starts again";
  EXPECT_TRUE(host_.Modals().empty());
}

TEST_F(MusicTest, StoppingEndsThePlayAndALateNotificationDoesNothing) {
  host_.WriteFile("orlo.mid", TinyMidi());
  StartWithMusic();
  // Stopping also sets MusicOn to 0, so the switch reads off after a stop.
  window_->Music().StopMusic();
  EXPECT_EQ(window_->Prefs.MusicOn, 0);
  EXPECT_FALSE(window_->Music().MusicDeviceOpen());
  // A notification posted after the stop finds the device closed; the log below ends at Close,
  // with no Play added by it.
  host_.Post({.kind = Message::Kind::MusicNotify, .code = 1});
  host_.Run();
  EXPECT_EQ(MusicKinds(), (std::vector<Kind>{Kind::Open, Kind::Play, Kind::Stop, Kind::Close}));
  // Starting again plays at once and turns the preference back to 1.
  window_->Music().StartMusic();
  EXPECT_TRUE(window_->Music().MusicPlaying());
  EXPECT_EQ(window_->Prefs.MusicOn, 1);
}

TEST_F(MusicTest, AMissingFileAnsweredNoTurnsTheMusicOffQuietly) {
  // No is scripted before the start; the question is the only modal, and the music is switched off
  // rather than retried.
  host_.AnswerMessageBox(MessageBoxAnswer::No);
  StartWithMusic();
  ASSERT_EQ(host_.Modals().size(), 1u);
  EXPECT_EQ(host_.Modals()[0].caption, "File does not exist");
  EXPECT_EQ(host_.Modals()[0].text, "Music file orlo.mid does not exist, search for a new one?");
  EXPECT_EQ(host_.Modals()[0].buttons, MessageBoxButtons::YesNo);
  EXPECT_EQ(window_->Prefs.MusicOn, 0);
  // Closing saves the preferences, so the switched-off music is what the next start reads.
  EXPECT_TRUE(host_.Close());
  EXPECT_EQ(SavedPreferences().MusicOn, 0) << "the next start does not ask again";
}

TEST_F(MusicTest, AMissingFileAnsweredYesThenAChosenFile) {
  // The chosen file lies in a subfolder given as a full path; afterwards the working directory
  // must be the start-up one again.
  std::filesystem::create_directory(host_.WorkDir() + "/songs");
  host_.WriteFile("songs/tune.mid", TinyMidi());
  const std::string chosen = host_.WorkDir() + "/songs/tune.mid";
  host_.AnswerMessageBox(MessageBoxAnswer::Yes);
  host_.ChooseFile(chosen);
  StartWithMusic();
  EXPECT_EQ(MusicFileText(window_->Prefs), chosen);
  ASSERT_FALSE(host_.Music().empty());
  EXPECT_EQ(host_.Music()[0].path, chosen);
  EXPECT_TRUE(window_->Music().MusicPlaying());
  EXPECT_EQ(CurrentDirectory(), host_.WorkDir()) << "the working directory is the start-up one again";
}

TEST_F(MusicTest, AMissingFileAnsweredYesThenCancelled) {
  host_.AnswerMessageBox(MessageBoxAnswer::Yes);
  // Yes, then a cancelled chooser, then Ok for the notice: the third modal is the Music Off
  // notice, and the device stays closed.
  host_.CancelFileChooser();
  host_.AnswerMessageBox(MessageBoxAnswer::Ok);
  StartWithMusic();
  const auto& modals = host_.Modals();
  ASSERT_EQ(modals.size(), 3u);
  EXPECT_EQ(modals[2].caption, "Music Off");
  EXPECT_EQ(modals[2].text, "Cannot find file.  Turning music off.");
  EXPECT_EQ(window_->Prefs.MusicOn, 0);
  EXPECT_FALSE(window_->Music().MusicDeviceOpen());
}

TEST_F(MusicTest, AFileThatIsNotMidiShowsTheDeviceError) {
  host_.WriteFile("orlo.mid", {'n', 'o', 't', ' ', 'm', 'i', 'd', 'i'});
  host_.AnswerMessageBox(MessageBoxAnswer::Ok);
  StartWithMusic();
  ASSERT_EQ(host_.Modals().size(), 1u);
  EXPECT_EQ(host_.Modals()[0].caption, "MCI Error");
  EXPECT_TRUE(host_.Modals()[0].exclamation);
  EXPECT_FALSE(host_.Modals()[0].text.empty());
  // A device error leaves MusicOn at 1, unlike the missing-file answers.
  EXPECT_EQ(window_->Prefs.MusicOn, 1) << "a device error leaves the switch as it was";
}

// Files whose header looks right but that the synthesiser would refuse while playing (it would
// fall silent and end each play at once), and one of more events than a piece may hold: refused at
// the open, told once, never played.
std::vector<OddMidi> RefusedMusic() {
  std::vector<OddMidi> files = MidiFilesTheSynthesiserRefuses();
  // Appended after the files the synthesiser refuses; the test below tells it apart by its name,
  // not by its index.
  files.push_back({"too many events", TooManyEvents(static_cast<int>(kMaxMusicEvents))});
  return files;
}

// The parameter is an index into RefusedMusic(), which each test builds again.
class RefusedMusicTest : public MusicTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(RefusedMusicTest, IsAnErrorAtOpenNotALoop) {
  const OddMidi odd = RefusedMusic()[GetParam()];
  SCOPED_TRACE(odd.name);
  host_.WriteFile("odd.mid", odd.bytes);
  host_.AnswerMessageBox(MessageBoxAnswer::Ok);
  StartWithMusic("odd.mid");
  ASSERT_EQ(host_.Modals().size(), 1u);
  EXPECT_EQ(host_.Modals()[0].caption, "MCI Error");
  // The expected text depends on the case: the event-count error for the appended file and the
  // not-MIDI error for the rest.
  EXPECT_EQ(host_.Modals()[0].text,
            MusicErrorText(odd.name == "too many events" ? kMusicTooManyEvents : kMusicNotMidi));
  EXPECT_EQ(MusicKinds(), (std::vector<Kind>{Kind::Open})) << "nothing is played";
  EXPECT_FALSE(window_->Music().MusicDeviceOpen());
  // With nothing played, finishing reports false and no second modal follows.
  EXPECT_FALSE(host_.FinishMusic()) << "no play to end, so none to start again";
  EXPECT_EQ(host_.Modals().size(), 1u);
}

// The range is taken from the list's size, so each file added to RefusedMusic() adds a case.
INSTANTIATE_TEST_SUITE_P(OddFiles, RefusedMusicTest, ::testing::Range<std::size_t>(0, RefusedMusic().size()));

TEST_F(MusicTest, ChoosingAFileAndCancellingGoesBackToTheStartupFile) {
  host_.WriteFile("orlo.mid", TinyMidi());
  host_.WriteFile("other.mid", TinyMidi());
  StartWithMusic();
  host_.ChooseFile(host_.WorkDir() + "/other.mid");
  window_->Music().ChooseMusicFile();
  EXPECT_EQ(MusicFileText(window_->Prefs), host_.WorkDir() + "/other.mid");
  host_.CancelFileChooser();
  // A cancelled chooser restores the name the program started with, not the last one chosen, and
  // the music keeps playing.
  window_->Music().ChooseMusicFile();
  EXPECT_EQ(MusicFileText(window_->Prefs), "orlo.mid") << "the name it had when the program started";
  EXPECT_TRUE(window_->Music().MusicPlaying());
  EXPECT_EQ(CurrentDirectory(), host_.WorkDir());
}

}  // namespace
}  // namespace dakto::testing
