/*
 * The main window's statistics keeping is exercised through the shell test host. The tests check
 * that a finished game is on disk at once, and that a damaged, future-version or oversized file is
 * set aside once with a message while a fresh record begins. They check that the preferences file
 * is never written, and that an unwritable folder still lets play go on. They check that T opens
 * the view and that clearing a player asks first. They also check how the command line's
 * --statistics options are parsed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/statistics_view.h"
#include "shell/statistics_file.h"
#include "shell/statistics_json.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

namespace fs = std::filesystem;

class StatisticsWindowTest : public ShellTest {
 protected:
  void SetUp() override { WritePreferences(SettledPreferences()); }
  // The statistics file lives in the host's work folder.
  std::string Path() const { return host_.WorkDir() + "/" + kStatisticsFile; }
  void WriteText(const std::string& name, const std::string& text) {
    host_.WriteFile(name, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  // Reads the file from disk and fails the test unless it reads cleanly.
  Statistics Saved() {
    const StatisticsFileRead read = ReadStatisticsFile(Path());
    EXPECT_EQ(read.status, StatisticsFileRead::Status::Read);
    return read.statistics;
  }
  // A finished Shut The Box game as the game reports it.
  void PlayedStbGame() {
    // No seats are passed: the window files the game under the names seated by the preferences.
    window_->TurnPlayed({.game = CoachGame::ShutTheBox, .seat = 1, .points = 5});
    window_->GameFinished({CoachGame::ShutTheBox, 100, 104, 1});
  }
};

TEST_F(StatisticsWindowTest, AFinishedGameIsOnDiskAtOnceUnderTheSeatedNames) {
  Start();
  PlayedStbGame();
  const Statistics saved = Saved();
  EXPECT_EQ(saved.players.at("PLAYERA").games[0].at("COMPUTER").won, 1);
  EXPECT_EQ(saved.players.at("COMPUTER").games[0].at("PLAYERA").lost, 1);
  // A game begun and left by closing the window is started, not finished.
  window_->TurnPlayed({.game = CoachGame::ShutTheBox, .seat = 1, .points = 9});
  // Closing the window leaves the unfinished game, which is saved as started.
  EXPECT_TRUE(host_.Close());
  const GameTally after = Saved().players.at("PLAYERA").games[0].at("COMPUTER");
  EXPECT_EQ(after.started, 2);
  EXPECT_EQ(after.finished, 1);
}

class SetAsideTest : public StatisticsWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SetAsideTest, IsOnceWithAMessageAndAFreshRecordBegins) {
  const std::string text = GetParam();
  WriteText(kStatisticsFile, text);
  // The answer is queued before Start, so the set-aside message box is answered when it appears.
  host_.AnswerMessageBox(MessageBoxAnswer::Ok);
  Start();
  const auto boxes = ModalsOf(ModalRecord::Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Statistics");
  EXPECT_THAT(boxes[0].text, ::testing::HasSubstr("statistics.json.bad"));
  // The .bad file keeps the original bytes unchanged.
  EXPECT_EQ(host_.ReadFile("statistics.json.bad"), std::vector<std::uint8_t>(text.begin(), text.end()));
  PlayedStbGame();
  EXPECT_TRUE(host_.Close());
  EXPECT_EQ(Saved().players.at("PLAYERA").games[0].at("COMPUTER").finished, 1);
  // The next start finds the fresh record and says nothing.
  window_.reset();
  // Recreating the window reads the fresh record, and the modal count stays at the one box from
  // before.
  window_ = std::make_unique<TDaktoWindow>(host_.Platform());
  EXPECT_EQ(host_.Modals().size(), 1u);
  EXPECT_EQ(window_->Record.players.at("PLAYERA").games[0].at("COMPUTER").won, 1);
}

INSTANTIATE_TEST_SUITE_P(DamagedOrFuture, SetAsideTest,
                         ::testing::Values("{\"version\": 1, \"players\": [}",
                                           "{\"version\": 99, \"players\": {}}"));

TEST_F(StatisticsWindowTest, AHugeFileIsRefusedTheSameWay) {
  // One byte over the limit.
  WriteText(kStatisticsFile, std::string(kMaxStatisticsBytes + 1, ' '));
  host_.AnswerMessageBox(MessageBoxAnswer::Ok);
  Start();
  EXPECT_TRUE(fs::exists(Path() + ".bad"));
  EXPECT_EQ(ModalsOf(ModalRecord::Kind::MessageBox).size(), 1u);
  EXPECT_TRUE(host_.Close());
  // Nothing was played, so no fresh file was needed.
  EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(StatisticsWindowTest, TheRecordNeverTouchesThePreferencesFile) {
  Start();
  const auto before = host_.ReadFile("dakto.prf");
  PlayedStbGame();
  EXPECT_EQ(host_.ReadFile("dakto.prf"), before);
}

// In a folder the player may not write to (as an ordinary user when the tests run as root, in a
// child), games are still recorded in memory, nothing is written and dakto.prf is kept.
TEST_F(StatisticsWindowTest, AnUnwritableFolderLetsTheGameGoOn) {
  const auto before = host_.ReadFile("dakto.prf");
  // The preferences file and the folder are made read-only; a child that runs as root drops to
  // another user so the permissions apply.
  chmod((host_.WorkDir() + "/dakto.prf").c_str(), 0444);
  chmod(host_.WorkDir().c_str(), 0555);
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  // Each check in the child exits with its own code, so the exit code shows which step failed. 3
  // means the user could not be changed, and 4 that the folder is still writable.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(3);
        if (access(host_.WorkDir().c_str(), W_OK) == 0) std::_Exit(4);
        Start();
        PlayedStbGame();
        if (window_->Record.players.at("PLAYERA").games[0].at("COMPUTER").won != 1) std::_Exit(5);
        if (!host_.Close()) std::_Exit(6);
        if (!host_.ModalFaults().empty()) std::_Exit(7);
        if (host_.ReadFile("dakto.prf") != before) std::_Exit(8);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  // Write access is given back so the parent can look in the folder and it can be cleaned up.
  chmod(host_.WorkDir().c_str(), 0700);
  EXPECT_FALSE(fs::exists(Path()));
  EXPECT_EQ(host_.ReadFile("dakto.prf"), before);
}

TEST_F(StatisticsWindowTest, TOnAGameScreenOpensTheViewAndClearingAPlayerAsksFirst) {
  Start();
  PlayedStbGame();
  window_->TurnPlayed({.game = CoachGame::TenThou, .seat = 1, .points = 50});
  host_.AnswerMessageBox(MessageBoxAnswer::Ok);  // the welcome
  host_.Click(100, 300);                         // Shut The Box
  ASSERT_EQ(window_->ActiveScreen, ScreenKind::ShutTheBoxScreen);
  // Real modals are used, so the view and the clear question run from the posted messages below.
  host_.UseRealModals();
  // A view built apart from the window, over the same record and seats, shows where the window's
  // Clear button lies.
  StatisticsView layout(window_->Record, CoachGame::ShutTheBox, {"PLAYERA", "COMPUTER"});
  layout.Layout(host_.Platform().ClientSize());
  const Rect clear = layout.ClearButton();
  const Point at{clear.left + 5, clear.top + 5};
  const auto key = [&](Key k) { host_.Post({.kind = Message::Kind::KeyDown, .key = k}); };
  // Opened and closed; then opened, Clear, "No", and closed: nothing is cleared.
  host_.Post({.kind = Message::Kind::Char, .character = U't'});
  key(Key::Escape);
  host_.Post({.kind = Message::Kind::Char, .character = U'T'});
  host_.Post({.kind = Message::Kind::LeftDown, .point = at});
  host_.Post({.kind = Message::Kind::LeftUp, .point = at});
  host_.Post({.kind = Message::Kind::Char, .character = U'n'});
  key(Key::Escape);
  host_.Run();
  EXPECT_TRUE(host_.ModalFaults().empty());
  EXPECT_TRUE(window_->Record.players.contains("PLAYERA"));
  // "Yes" clears the player in every game, and the file with it.
  host_.Post({.kind = Message::Kind::Char, .character = U'T'});
  host_.Post({.kind = Message::Kind::LeftDown, .point = at});
  host_.Post({.kind = Message::Kind::LeftUp, .point = at});
  host_.Post({.kind = Message::Kind::Char, .character = U'y'});
  key(Key::Enter);
  host_.Run();
  EXPECT_TRUE(host_.ModalFaults().empty());
  EXPECT_FALSE(window_->Record.players.contains("PLAYERA"));
  EXPECT_TRUE(window_->Record.players.contains("COMPUTER"));
  // Clearing is written to the file at once, not only held in memory.
  EXPECT_FALSE(Saved().players.contains("PLAYERA"));
}

TEST(StatisticsCommandLine, AsksForTablesOrJsonAndRefusesAnythingElse) {
  const auto read = [](std::vector<std::string> args) { return ReadCommandLine(args, "/play", "1"); };
  EXPECT_EQ(read({"--statistics"}).statistics, CommandLineAnswer::Statistics::Table);
  EXPECT_EQ(read({"--statistics=json"}).statistics, CommandLineAnswer::Statistics::Json);
  EXPECT_EQ(read({}).statistics, CommandLineAnswer::Statistics::None);
  const CommandLineAnswer wrong = read({"--statistics=xml"});
  EXPECT_FALSE(wrong.play);
  // An unknown format stops play with status 2.
  EXPECT_EQ(wrong.status, 2);
  // The help text lists the JSON option.
  EXPECT_THAT(read({"--help"}).out, ::testing::HasSubstr("--statistics=json"));
}

}  // namespace
}  // namespace dakto::testing
