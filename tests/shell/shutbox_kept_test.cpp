// A Shut The Box game left by closing the window goes on, drawn as it was, when it is picked
// again in a new window in the same folder, and plays on to its end.
#include <functional>

#include "games/shutbox/shutbox_game.h"
#include "games/shutbox/shutbox_rules.h"
#include "shell/score_tables.h"
#include "tests/shell/kept_fixture.h"

namespace dakto::testing {
namespace {

using nlohmann::json;

// Click points: the game's picture on the front screen, and the one-die control on the game
// screen.
constexpr Point kShutTheBoxPicture{100, 350};
constexpr Point kOneDieControl{325, 370};

class ShutBoxKeptTest : public KeptGameTest {
 public:
  // The welcome is switched off so no message box is pending, and the delay is set to 0 to shorten
  // the animations. The window is then started and the game is picked.
  void Begin(bool vsComputer, bool gremlin = false) {
    PreferencesBlock block = SettledPreferences();
    block.StbShowWelcome = 0;
    block.StbVsComputer = vsComputer ? 1 : 0;
    block.GremlinOn = gremlin ? 1 : 0;
    block.StbDelay = 0;
    WritePreferences(block);
    Start();
    Pick();
  }
  void Pick() { host_.Click(kShutTheBoxPicture.x, kShutTheBoxPicture.y); }
  ShutTheBoxGame& Game() { return *window_->GameAs<ShutTheBoxGame>(); }
  void Faces(std::initializer_list<int> faces) {
    // Queues face - 1 for each face, in order. For example, faces 6 and 5 queue 5 and then 4.
    for (int face : faces) host_.Platform().ScriptRandom(static_cast<std::uint32_t>(face - 1));
  }
  void Throw(int die1, int die2) {
    Faces({die1, die2});
    // With no dice out, the space bar throws and takes the two queued faces.
    host_.Key(U' ');
  }
  void Repaint() {
    host_.Platform().Invalidate();
    host_.Run();
  }
  // The person's turn with only box 1 open against a throw of 12: the space bar ends it.
  void PersonStuck() {
    // Every box is shut and then only index 0 and box 1 are reopened. With 6 and 6 on the table,
    // no open box can make 12, which is what lets the next space end the turn.
    Game().BoxShut.fill(true);
    Game().BoxShut[0] = Game().BoxShut[1] = false;
    Game().BoxInThrow.fill(false);
    Game().DiceThrown = true;
    Game().TwoDice = true;
    Game().Die1 = Game().Die2 = 6;
    Game().TurnScore = {0, 1, 45};
    Game().TotalScore = {0, 50, 60};
    // The fields were set directly, so a repaint brings the screen in line with them before
    // anything is checked.
    Repaint();
  }
  // Every person's throw shuts what the computer would shut; the computer plays its own turns.
  void PlayToTheEnd() {
    // This answer is queued before the loop because the top-scores box comes up inside it, when
    // the game ends.
    host_.AnswerMessageBox(MessageBoxAnswer::Ok);  // the top scores at the end
    const bool vsComputer = window_->Prefs.StbVsComputer != 0;
    // The 300-step cap keeps a game that never ends from hanging the test; the loop also stops as
    // soon as GameOver is set.
    for (int step = 0; step < 300 && !Game().GameOver; ++step) {
      // Against the computer, each key is expected to carry the computer's whole turn through, so
      // the loop should only see the person to move.
      ASSERT_TRUE(Game().Player1ToMove || !vsComputer) << "the computer's turn did not finish";
      if (!Game().DiceThrown) {
        host_.Key(U' ');
        continue;
      }
      shutbox::BoxSet open{};
      for (int n = 1; n <= 9; ++n) open[n] = !Game().BoxShut[n];
      int total = Game().TwoDice ? Game().Die1 + Game().Die2 : Game().Die1;
      // The total still to shut is the throw minus the boxes already shut in it. For example, a
      // throw of 6 and 5 with box 9 already in it leaves 11 - 9 = 2.
      for (int n = 1; n <= 9; ++n) total -= Game().BoxInThrow[n] ? n : 0;
      const std::vector<int> boxes = shutbox::ChooseBoxes(open, total);
      // When ChooseBoxes finds nothing, the space ends the turn; otherwise each chosen box is
      // typed as its digit key.
      if (boxes.empty()) host_.Key(U' ');
      for (int box : boxes) host_.Key(static_cast<char32_t>(U'0' + box));
    }
    EXPECT_TRUE(Game().GameOver) << "the game did not reach its end";
  }
};

// One parametrised case: a name, the options to start with, and the steps that bring the game to
// the moment of closing.
struct Moment {
  const char* name;
  bool vsComputer;
  bool gremlin;
  std::function<void(ShutBoxKeptTest&)> reach;
};

// Prints a case by its name, because the std::function member has no printer of its own.
void PrintTo(const Moment& moment, std::ostream* out) {
  *out << moment.name;
}

class ShutBoxMoments : public ShutBoxKeptTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(ShutBoxMoments, GoOnDrawnAsTheyWereAndPlayToTheEnd) {
  const Moment& moment = GetParam();
  Begin(moment.vsComputer, moment.gremlin);
  moment.reach(*this);
  const Look left = CloseAndKeep("shutbox");
  ASSERT_TRUE(left.state.is_object());

  // This is a new window in the same folder, so picking the game should bring back the kept state
  // rather than start afresh.
  Restart();
  const Look shown = PickAndLook(kShutTheBoxPicture, ScreenKind::ShutTheBoxScreen);
  EXPECT_EQ(shown.state, left.state);
  EXPECT_TRUE(shown.picture == left.picture) << "the picture differs from the one left";
  EXPECT_FALSE(Kept("shutbox")) << "taken out of the file once picked";
  PlayToTheEnd();
  // Unlike the first close, a close after the end must leave nothing under shutbox.
  ASSERT_TRUE(host_.Close());
  EXPECT_FALSE(Kept("shutbox")) << "an ended game is not kept";
}

const Moment kMoments[] = {
    {"BeforeTheFirstThrow", true, false, [](ShutBoxKeptTest&) {}},
    {"AfterAThrow", false, false, [](ShutBoxKeptTest& t) { t.Throw(6, 5); }},
    {"HalfAThrowShut", true, false,
     [](ShutBoxKeptTest& t) {
       t.Throw(6, 5);
       // Shuts box 9 of the 11, leaving 2 still to shut when the window closes.
       t.Host().Key(U'9');
     }},
    {"AThrowCompletedWithTheGremlinAbout", false, true,
     [](ShutBoxKeptTest& t) {
       // 4 and 3 make 7, so typing 7 completes the throw with one box.
       t.Throw(4, 3);
       t.Host().Platform().ScriptRandom(1);  // the Gremlin stays away
       t.Host().Key(U'7');
     }},
    {"OneDie", false, false,
     [](ShutBoxKeptTest& t) {
       // With 7, 8 and 9 shut and the screen repainted, the click on the one-die control is
       // expected to switch TwoDice off.
       for (int n : {7, 8, 9}) t.Game().BoxShut[n] = true;
       t.Repaint();
       t.Host().Click(kOneDieControl.x, kOneDieControl.y);
       ASSERT_FALSE(t.Game().TwoDice);
     }},
    {"DuringAComputerTurn", true, false,
     [](ShutBoxKeptTest& t) {
       t.PersonStuck();
       // 2500 here, against 1 in the next case, times the close well into the computer's turn that
       // the space starts, rather than before that turn's first throw.
       t.CloseIn(2500);
       t.Host().Key(U' ');
     }},
    {"BeforeTheComputersFirstThrow", true, false,
     [](ShutBoxKeptTest& t) {
       t.PersonStuck();
       t.CloseIn(1);
       t.Host().Key(U' ');
     }},
    {"AtTheEndOfARound", true, false,
     [](ShutBoxKeptTest& t) {
       t.PersonStuck();
       t.Host().Key(U' ');
       // With no close scheduled, the computer's turn runs out, and the round ends with the person
       // to move again.
       ASSERT_TRUE(t.Game().Player1ToMove);
     }},
};

INSTANTIATE_TEST_SUITE_P(Close, ShutBoxMoments, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

// Between runs, GremlinOn is turned on in the saved file. The kept game no longer matches the
// options, so picking starts a fresh game and the kept copy is dropped.
TEST_F(ShutBoxKeptTest, AChangedOptionDropsTheKeptGame) {
  Begin(false);
  Throw(6, 5);
  ASSERT_TRUE(host_.Close());
  ASSERT_TRUE(Kept("shutbox"));
  PreferencesBlock prefs = SavedPreferences();
  prefs.GremlinOn = 1;
  WritePreferences(prefs);
  Restart();
  Pick();
  EXPECT_FALSE(Game().DiceThrown) << "a fresh game";
  EXPECT_FALSE(Kept("shutbox"));
}

}  // namespace
}  // namespace dakto::testing
