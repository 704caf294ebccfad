// Closing the real window while the computer plays Shut The Box: the turn stops at once without
// waiting, the keys typed meanwhile are not handled, and the game is kept; picked again in a new
// window, the computer's turn goes on and the game reaches its end as if the player had watched.
#include <filesystem>

#include "games/shutbox/shutbox_game.h"
#include "shell/preferences_file.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

// The real window on a fresh headless host, in the Shut The Box screen against the computer.
// Two of them start from the same dice.
class ComputerTurnScene {
 public:
  ComputerTurnScene() {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(fs::path(DAKTO_SOURCE_DIR) / "assets")) {
      if (entry.path().extension() == ".wav") {
        fs::copy_file(entry.path(), fs::path(host_.WorkDir()) / entry.path().filename());
      }
    }
    PreferencesBlock block = SettledPreferences();
    block.StbShowWelcome = 0;
    block.StbVsComputer = 1;
    host_.WriteFile("dakto.prf", Bytes(block));
    Open();
  }

  // A window in the scene's folder, in the Shut The Box screen.
  void Open() {
    window_.reset();
    window_ = std::make_unique<TDaktoWindow>(host_.Platform());
    host_.Attach(*window_, [this] { return window_->PlayOrigin; });
    host_.Platform().ShowWindow();
    host_.Platform().Invalidate();
    host_.Run();
    host_.Click(100, 350);  // the Shut The Box picture
  }

  // The person's last turn of a game they win: only box 1 is open against a throw of 12, so the
  // space bar ends the turn; the computer, far behind, then plays the round's second turn.
  void PersonEndsTheLastRound() {
    ShutTheBoxGame& game = *window_->GameAs<ShutTheBoxGame>();
    game.BoxShut.fill(true);
    game.BoxShut[0] = false;
    game.BoxShut[1] = false;
    game.BoxInThrow.fill(false);
    game.DiceThrown = true;
    game.TwoDice = true;
    game.Die1 = game.Die2 = 6;
    game.Player1ToMove = true;
    game.TurnScore = {0, 1, 0};
    game.TotalScore = {0, 99, 150};
    host_.Platform().ClearRecords();
    start_ = host_.Platform().Ticks();
    host_.Post({.kind = Message::Kind::Char, .character = U' '});
  }

  std::vector<std::uint8_t> Saved() {
    return host_.ReadFile("dakto.prf").value_or(std::vector<std::uint8_t>{});
  }

  TestHost host_{{800, 600}};
  std::unique_ptr<TDaktoWindow> window_;
  std::uint32_t start_ = 0;
};

TEST(ShutTheBoxClose, DuringTheComputersTurnStopsItWithoutWaitingAndKeepsTheGameToGoOn) {
  // Watched to the end: the computer's turn, the winner and the top scores, then the close box.
  ComputerTurnScene watched;
  ASSERT_NE(watched.window_->GameAs<ShutTheBoxGame>(), nullptr);
  watched.PersonEndsTheLastRound();
  watched.host_.AnswerMessageBox(MessageBoxAnswer::Ok);  // the top scores after the game
  watched.host_.Run();
  ASSERT_GT(watched.host_.Platform().TotalWaited(), 3000u) << "the computer's turn takes seconds";
  ASSERT_TRUE(watched.host_.Close());
  const PreferencesFileRead read = ReadPreferencesFile(watched.host_.WorkDir() + "/dakto.prf");
  ASSERT_EQ(read.status, PreferencesFileRead::Status::Read);
  ASSERT_EQ(NameText(read.block.StbTopScores[1].name), "PLAYERA") << "the person won and was entered";

  // From the same start, with keys typed behind the space bar and a close 1.5 s into the turn.
  ComputerTurnScene closed;
  closed.PersonEndsTheLastRound();
  for (char32_t key : {U'+', U'+', U' ', U'5', U'4'}) {
    closed.host_.Post({.kind = Message::Kind::Char, .character = key});
  }
  closed.host_.Platform().ScheduleClose(closed.start_ + 1500);
  EXPECT_FALSE(closed.host_.Run()) << "the window closed";
  EXPECT_EQ(closed.host_.Platform().Ticks(), closed.start_ + 1500) << "no wait after the close";
  EXPECT_EQ(closed.host_.Platform().TotalWaited(), 1500u);
  EXPECT_TRUE(closed.host_.Modals().empty()) << "no top scores shown to a player who left";
  const PreferencesFileRead left = ReadPreferencesFile(closed.host_.WorkDir() + "/dakto.prf");
  ASSERT_EQ(left.status, PreferencesFileRead::Status::Read);
  EXPECT_EQ(left.block.StbDelay, read.block.StbDelay) << "the keys typed meanwhile not handled";
  EXPECT_EQ(NameText(left.block.StbTopScores[1].name), "") << "the game is not over yet";
  const auto kept = closed.host_.ReadFile("games.json");
  ASSERT_TRUE(kept.has_value());
  EXPECT_NE(std::string(kept->begin(), kept->end()).find("\"shutbox\""), std::string::npos);

  // Picked again, the computer finishes its turn and the person wins.
  closed.host_.AnswerMessageBox(MessageBoxAnswer::Ok);  // the top scores after the game
  closed.Open();
  closed.host_.Run();
  EXPECT_TRUE(closed.window_->GameAs<ShutTheBoxGame>()->GameOver);
  ASSERT_TRUE(closed.host_.Close());
  const PreferencesFileRead ended = ReadPreferencesFile(closed.host_.WorkDir() + "/dakto.prf");
  ASSERT_EQ(ended.status, PreferencesFileRead::Status::Read);
  EXPECT_EQ(NameText(ended.block.StbTopScores[1].name), "PLAYERA") << "the person won and was entered";
}

}  // namespace
}  // namespace dakto::testing
