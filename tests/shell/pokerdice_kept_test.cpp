// A Poker Dice game left by closing the window goes on, drawn as it was, when it is picked again
// in a new window in the same folder, and plays on to the end of a hand.
#include <functional>

#include "games/pokerdice/pokerdice_game.h"
#include "platform/headless/scripted_modals.h"
#include "shell/score_tables.h"
#include "tests/shell/kept_fixture.h"

namespace dakto::testing {
namespace {

using nlohmann::json;

constexpr Point kPokerDicePicture{100, 190};

class PokerKeptTest : public KeptGameTest {
 public:
  // Player 1 begins, against the APPRENTICE or a person, at this animation delay.
  void Begin(bool apprentice, std::int32_t delay = 0) {
    PreferencesBlock block = SettledPreferences();
    block.PokerShowWelcome = 0;
    block.PokerVsApprentice = apprentice ? 1 : 0;
    block.PokerDelay = delay;
    WritePreferences(block);
    Start();
    for (std::uint32_t r : {0u, 0u, 3u}) host_.Platform().ScriptRandom(r);
    Pick();
    ASSERT_TRUE(Game().FirstPlayerToPlay);
  }
  void Pick() { host_.Click(kPokerDicePicture.x, kPokerDicePicture.y); }
  PokerDiceGame& Game() { return *window_->GameAs<PokerDiceGame>(); }
  void Faces(std::initializer_list<int> faces) {
    for (int face : faces) host_.Platform().ScriptRandom(static_cast<std::uint32_t>(face - 1));
  }
  void Roll(std::initializer_list<int> faces) {
    Faces(faces);
    host_.Key(U' ');
  }
  // Rolls and passes for whoever is to move until the next hand is settled.
  void PlayToTheEndOfAHand() {
    for (int step = 0; step < 40; ++step) {
      const bool settledBefore = Game().HandOver;
      if (Game().OptionsShown || Game().RollsMade == 0) {
        host_.Key(U' ');
      } else {
        host_.Key(U'p');
      }
      if (!settledBefore && Game().HandOver) return;
    }
    ADD_FAILURE() << "no hand was settled";
  }
};

struct Moment {
  const char* name;
  bool apprentice;
  std::int32_t delay;
  std::function<void(PokerKeptTest&)> reach;
};

void PrintTo(const Moment& moment, std::ostream* out) {
  *out << moment.name;
}

class PokerMoments : public PokerKeptTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(PokerMoments, GoOnDrawnAsTheyWereAndPlayToTheEndOfAHand) {
  const Moment& moment = GetParam();
  Begin(moment.apprentice, moment.delay);
  moment.reach(*this);
  const Look left = CloseAndKeep("pokerdice");
  ASSERT_TRUE(left.state.is_object());
  EXPECT_EQ(left.state["computerStopped"] == true, closesDuringInput) << "the computer stopped by the close";

  Restart();
  const std::size_t drawsLeft = host_.Platform().ScriptedRandomLeft();
  const Look shown = PickAndLook(kPokerDicePicture, ScreenKind::PokerDiceScreen);
  if (left.state["computerStopped"] != true) {
    EXPECT_EQ(host_.Platform().ScriptedRandomLeft(), drawsLeft) << "nothing drawn anew";
  }
  EXPECT_EQ(shown.state, left.state);
  EXPECT_TRUE(shown.picture == left.picture) << "the picture differs from the one left";
  EXPECT_FALSE(Kept("pokerdice")) << "taken out of the file once picked";
  PlayToTheEndOfAHand();
}

const Moment kMoments[] = {
    {"TheFirstAnnouncement", true, 0, [](PokerKeptTest&) {}},
    {"AfterTheFirstRoll", true, 0,
     [](PokerKeptTest& t) {
       t.Roll({1, 1, 4, 5, 6});
     }},
    {"AfterDiscards", true, 0,
     [](PokerKeptTest& t) {
       t.Roll({1, 1, 4, 5, 6});
       t.Game().DiscardDie(4);
       t.Game().DiscardDie(5);
     }},
    {"TheFirstTurnDone", false, 0,
     [](PokerKeptTest& t) {
       t.Roll({1, 1, 4, 5, 6});
       t.Host().Key(U'p');
       ASSERT_TRUE(t.Game().FirstPlayerDone);
     }},
    {"AHandSettled", false, 0,
     [](PokerKeptTest& t) {
       t.Roll({1, 1, 4, 5, 6});
       t.Host().Key(U'p');
       t.Roll({2, 2, 3, 4, 6});
       t.Host().Key(U'p');
       ASSERT_TRUE(t.Game().HandOver);
     }},
    // The pass hands the turn to the APPRENTICE, which rolls and thinks a second over each choice.
    {"DuringAComputerTurn", true, 50,
     [](PokerKeptTest& t) {
       t.Roll({1, 1, 4, 5, 6});
       t.CloseIn(1500);
       t.Host().Key(U'p');
     }},
    {"BeforeTheComputersFirstRoll", true, 50,
     [](PokerKeptTest& t) {
       t.Roll({1, 1, 4, 5, 6});
       t.CloseIn(1);
       t.Host().Key(U'p');
     }},
};

INSTANTIATE_TEST_SUITE_P(Close, PokerMoments, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

// Options hidden by RESET PLAYERS and a cancelled dialog, the APPRENTICE to begin: nothing moves
// until the next roll, kept or not.
TEST_F(PokerKeptTest, AComputerWaitingForRollStillWaitsWhenTakenUpAgain) {
  PreferencesBlock block = SettledPreferences();
  block.PokerShowWelcome = 0;
  block.PokerDelay = 0;
  WritePreferences(block);
  Start();
  for (std::uint32_t r : {0u, 0u, 13u}) host_.Platform().ScriptRandom(r);  // the APPRENTICE begins
  Pick();
  ASSERT_FALSE(Game().FirstPlayerToPlay);
  host_.AnswerDialog(DialogAnswer::Cancel());
  host_.Key(U'r');
  ASSERT_FALSE(Game().OptionsShown);
  ASSERT_EQ(Game().RollsMade, 0);
  ASSERT_TRUE(host_.Close());
  Restart();
  const std::size_t drawsLeft = host_.Platform().ScriptedRandomLeft();
  Pick();
  EXPECT_EQ(Game().RollsMade, 0) << "the computer waits";
  EXPECT_FALSE(Game().OptionsShown);
  EXPECT_EQ(host_.Platform().ScriptedRandomLeft(), drawsLeft);
  host_.Key(U' ');
  EXPECT_EQ(Game().RollsMade, 1) << "the roll is made for the player whose turn it is";
}

TEST_F(PokerKeptTest, CoinsThatNoLongerAgreeDropTheKeptGame) {
  Begin(true);
  Roll({1, 1, 4, 5, 6});
  ASSERT_TRUE(host_.Close());
  ASSERT_TRUE(Kept("pokerdice"));
  PreferencesBlock prefs = SavedPreferences();
  prefs.Player1Coins += 100;
  WritePreferences(prefs);
  Restart();
  for (std::uint32_t r : {0u, 0u, 3u}) host_.Platform().ScriptRandom(r);
  Pick();
  EXPECT_TRUE(Game().OptionsShown) << "a fresh hand";
  EXPECT_EQ(Game().RollsMade, 0);
  EXPECT_FALSE(Kept("pokerdice"));
}

}  // namespace
}  // namespace dakto::testing
