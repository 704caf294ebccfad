// The coach on the Shut The Box screen: "H" marks the advice on the boxes and writes what it is
// worth, "C" writes both players' chances, and every throw, shut and turn is reported to the shell.
#include <algorithm>
#include <cstdlib>

#include "games/shutbox/shutbox_areas.h"
#include "tests/shutbox/shutbox_fixture.h"

namespace dakto::testing {
namespace {

using ::testing::HasSubstr;

// A shell that keeps what the coach tells it.
class CoachShell : public TestShell {
 public:
  using TestShell::TestShell;
  void CoachChancesNow(const CoachChances& chances) override { chances_.push_back(chances); }
  void CoachJudgedDecision(const CoachDecision& decision) override { decisions_.push_back(decision); }

  std::vector<CoachChances> chances_;
  std::vector<CoachDecision> decisions_;
};

class CoachScreenTest : public ::testing::Test {
 protected:
  CoachScreenTest() : host({632, 428}), shell(host) { CopyWaveFiles(host); }

  void StartGame(bool vsComputer) {
    shell.prefs.StbVsComputer = vsComputer ? 1 : 0;
    shell.prefs.StbDelay = 0;
    Script({0, 0, 0, 0, 0});
    game = std::make_unique<ShutTheBoxGame>(shell);
    shell.game = game.get();
    game->Paint();
    host.Platform().ClearRecords();
  }
  void Script(std::initializer_list<std::uint32_t> values) {
    for (std::uint32_t value : values) host.Platform().ScriptRandom(value);
  }
  void Faces(std::initializer_list<int> faces) {
    for (int face : faces) host.Platform().ScriptRandom(static_cast<std::uint32_t>(face - 1));
  }
  void Throw(int die1, int die2) {
    Faces({die1, die2});
    game->ThrowOrEndTurn();
  }
  void OpenOnly(std::initializer_list<int> open) {
    game->BoxShut.fill(true);
    game->BoxShut[0] = false;
    for (int n : open) game->BoxShut[n] = false;
  }
  std::vector<std::string> TextsDrawn() {
    std::vector<std::string> texts;
    for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Text)) texts.push_back(record.text);
    return texts;
  }
  // The boxes a frame was drawn on, by the frame's top-left corner.
  std::vector<int> FramedBoxes() {
    std::vector<int> boxes;
    for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Fill)) {
      for (int n = 1; n <= 9; ++n) {
        const Rect box = shutbox::BoxRect(n);
        if (record.target.left == box.left && record.target.top == box.top && record.target.height == 5 &&
            std::find(boxes.begin(), boxes.end(), n) == boxes.end())
          boxes.push_back(n);
      }
    }
    return boxes;
  }
  std::vector<DrawRecord> PicturesOf(const std::string& name) {
    std::vector<DrawRecord> found;
    for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Picture)) {
      if (record.picture == name) found.push_back(record);
    }
    return found;
  }
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("DAKTO_SHUTBOX_SHOTS"))
      host.SaveBmp(std::string(folder) + "/" + name);
  }

  TestHost host;
  CoachShell shell;
  std::unique_ptr<ShutTheBoxGame> game;
};

TEST_F(CoachScreenTest, HintMarksTheBoxesToShutAndAnyMoveHidesIt) {
  StartGame(true);
  Throw(1, 1);
  OpenOnly({1, 2, 3});
  game->Die1 = 1;
  game->Die2 = 2;
  game->Paint();
  host.Platform().ClearRecords();
  game->Key(U'H');
  ASSERT_TRUE(game->HintShown());
  EXPECT_THAT(FramedBoxes(), ::testing::ElementsAre(3));
  const std::vector<std::string> texts = TextsDrawn();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[1], "SHUT 3");  // each line is written twice: its shadow, then the chalk
  EXPECT_THAT(texts[3], HasSubstr("LEAVES 1.9"));
  EXPECT_THAT(texts[5], HasSubstr("OR 2+1"));
  Shot("hint_shut.bmp");

  // "H" again hides it; the box comes back as it was.
  host.Platform().ClearRecords();
  game->Key(U'h');
  EXPECT_FALSE(game->HintShown());
  EXPECT_THAT(PicturesOf("save:box3"), ::testing::SizeIs(1));

  // Any move hides it too.
  game->Key(U'H');
  ASSERT_TRUE(game->HintShown());
  game->ToggleBox(3);
  EXPECT_FALSE(game->HintShown());
  EXPECT_TRUE(game->BoxShut[3]);
}

TEST_F(CoachScreenTest, HintAdvisesOneDieOnTheControl) {
  StartGame(false);
  OpenOnly({1});
  game->Paint();
  host.Platform().ClearRecords();
  game->Key(U'H');
  ASSERT_TRUE(game->HintShown());
  EXPECT_EQ(TextsDrawn()[1], "THROW ONE DIE");
  Shot("hint_one_die.bmp");
  game->UseOneDie();
  EXPECT_FALSE(game->HintShown());
  EXPECT_FALSE(game->TwoDice);
}

TEST_F(CoachScreenTest, HintIsRefusedWhenNoPersonIsToMove) {
  StartGame(true);
  // The computer's turn: its seat is not the person's.
  game->Player1ToMove = false;
  game->Key(U'H');
  EXPECT_FALSE(game->HintShown());
  EXPECT_TRUE(TextsDrawn().empty());
  // A finished game.
  game->Player1ToMove = true;
  game->GameOver = true;
  game->Key(U'H');
  EXPECT_FALSE(game->HintShown());
  // Two people: the second seat gets advice of its own.
  shell.prefs.StbVsComputer = 0;
  game->GameOver = false;
  game->Player1ToMove = false;
  game->Key(U'H');
  EXPECT_TRUE(game->HintShown());
}

TEST_F(CoachScreenTest, ChancesKeySwitchesTheDisplayAndItFollowsTheComputersTurn) {
  StartGame(true);
  game->Key(U'C');
  EXPECT_TRUE(shell.ChancesShown());
  ASSERT_FALSE(TextsDrawn().empty());
  EXPECT_THAT(TextsDrawn().back(), HasSubstr("PLAYERA "));
  EXPECT_THAT(TextsDrawn().back(), HasSubstr("COMPUTER "));
  Shot("chances.bmp");

  // The first player's turn ends with nothing to shut, and the computer plays its whole turn:
  // the display follows its start, its throws and its shuts.
  host.Platform().ClearRecords();
  OpenOnly({1});
  Throw(6, 6);
  game->ThrowOrEndTurn();
  std::size_t chanceLines = 0;
  for (const std::string& text : TextsDrawn()) chanceLines += text.find("COMPUTER") != std::string::npos;
  EXPECT_GE(chanceLines, 2u * 4);  // shadow and chalk, at least four times

  host.Platform().ClearRecords();
  game->Key(U'c');
  EXPECT_FALSE(shell.ChancesShown());
  EXPECT_THAT(PicturesOf("save:chances"), ::testing::SizeIs(1));
}

TEST_F(CoachScreenTest, EveryThrowShutAndTurnIsReportedAndEachDecisionJudged) {
  StartGame(true);
  // The first paint reports the first turn's start, as the table has it (to a float's precision).
  ASSERT_EQ(shell.chances_.size(), 1u);
  EXPECT_EQ(shell.chances_[0].game, CoachGame::ShutTheBox);
  EXPECT_EQ(shell.chances_[0].turn, 1);
  EXPECT_NEAR(shell.chances_[0].first,
              shutbox::BuiltInCoachTable()->RoundStart(shutbox::Opponent::Computer, 0, 0).first, 1e-6);
  Throw(6, 6);
  ASSERT_EQ(shell.chances_.size(), 2u);
  game->ToggleBox(9);
  game->ToggleBox(3);
  ASSERT_EQ(shell.chances_.size(), 3u);
  ASSERT_EQ(shell.decisions_.size(), 1u);
  EXPECT_EQ(shell.decisions_[0].seat, 1);
  EXPECT_EQ(shell.decisions_[0].what, "turn 1: shutting 9 and 3 on a throw of 12");
  EXPECT_GE(shell.decisions_[0].bestChance, shell.decisions_[0].madeChance);

  // Box 1 alone: the turn ends at the next throw that cannot use it, and the computer plays.
  OpenOnly({1});
  Faces({3, 3});
  game->ThrowOrEndTurn();
  game->ThrowOrEndTurn();
  bool computerJudged = false;
  bool secondTurnReported = false;
  for (const CoachDecision& decision : shell.decisions_) {
    computerJudged |= decision.seat == 2 && decision.what.rfind("turn 2: shutting ", 0) == 0;
    EXPECT_GE(decision.bestChance, decision.madeChance);
  }
  for (const CoachChances& chances : shell.chances_) {
    secondTurnReported |= chances.turn == 2;
    EXPECT_NEAR(chances.first + chances.second + chances.tie, 1.0, 1e-9);
  }
  EXPECT_TRUE(computerJudged);
  EXPECT_TRUE(secondTurnReported);
  // The first player threw two dice with only box 1 open, where one die was better.
  bool diceJudged = false;
  for (const CoachDecision& decision : shell.decisions_) {
    if (decision.what == "turn 1: throwing two dice with 1 left") {
      diceJudged = true;
      EXPECT_GT(decision.bestChance, decision.madeChance);
    }
  }
  EXPECT_TRUE(diceJudged);
}

}  // namespace
}  // namespace dakto::testing
