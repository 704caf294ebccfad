// The APPRENTICE: what it throws again for each hand, and its whole turn on the table.
#include <deque>
#include <map>
#include <sstream>

#include "tests/pokerdice/pokerdice_fixture.h"

namespace dakto::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::array<std::int32_t, 6> Dice(const std::string& faces) {
  static const std::map<std::string, int> kValue = {{"A", 1}, {"K", 2},  {"Q", 3},
                                                    {"J", 4}, {"10", 5}, {"9", 6}};
  std::array<std::int32_t, 6> dice{};
  std::istringstream in(faces);
  std::string face;
  for (int i = 1; i <= 5 && in >> face; ++i) dice[i] = kValue.at(face);
  return dice;
}

struct DecisionCase {
  const char* dice;
  bool wild;
  int chance;  // the number 1 to 20 drawn, 0 when none may be drawn
  std::vector<int> discard;
};

TEST(Apprentice, KeepsWhatItHasMadeAndThrowsTheRestWithALittleChance) {
  const DecisionCase cases[] = {
      {"K K K K K", false, 0, {}},         {"A A A A K", true, 0, {}},  // five kings
      {"Q Q Q 9 9", false, 0, {}},                                      // a full house stands
      {"A K Q J 10", false, 0, {}},        // so does a straight with aces not wild
      {"A A A K Q", true, 0, {5}},         // four kings: the queen goes
      {"A A A A K", false, 0, {5}},        // four aces: the king goes
      {"K A K K K", false, 0, {2}},        // four kings: the ace goes
      {"A K Q J 9", true, 11, {}},         // a wild straight kept
      {"A K Q J 9", true, 10, {3, 4, 5}},  // or broken: the nine, the jack and the queen
      {"9 J A Q K", true, 1, {1, 2, 4}},   {"Q Q Q A 9", false, 0, {4, 5}},  // three queens
      {"A K K Q J", true, 0, {4, 5}},       // three kings with a wild ace: the ace stays
      {"K K 9 9 Q", false, 0, {5}},         // two pairs: the fifth die
      {"K Q K J 9", false, 0, {2, 4, 5}},   // a pair: the three others
      {"A K Q J 9", false, 17, {5}},        // nothing: the worst die
      {"A K Q J 9", false, 18, {3, 4, 5}},  // or the three worst
  };
  for (const DecisionCase& c : cases) {
    std::deque<std::uint32_t> draws;
    if (c.chance != 0) draws.push_back(static_cast<std::uint32_t>(c.chance - 1 + 20));
    int drawn = 0;
    const pokerdice::RandomDraw random = [&] {
      ++drawn;
      if (draws.empty()) return 0u;
      const std::uint32_t r = draws.front();
      draws.pop_front();
      return r;
    };
    pokerdice::TurnView view;
    view.dice = Dice(c.dice);
    view.rollsLeft = 2;
    view.acesWild = c.wild;
    const pokerdice::Decision decision = pokerdice::ApprenticeStrategy().Decide(view, random);
    std::vector<int> discarded;
    for (int i = 1; i <= 5; ++i) {
      if (decision.discard[i]) discarded.push_back(i);
    }
    EXPECT_EQ(discarded, c.discard) << c.dice << (c.wild ? " wild" : "") << " chance " << c.chance;
    EXPECT_EQ(drawn, c.chance != 0 ? 1 : 0) << c.dice;
  }
}

class ComputerTurnTest : public PokerTest {
 protected:
  ComputerTurnTest() { shell.prefs.PokerVsApprentice = 1; }
};

TEST_F(ComputerTurnTest, AFullHouseOnTheFirstRollEndsTheTurnWithThatRoll) {
  StartGame(true);
  Faces({3, 3, 6, 6, 3});
  game->StartPlay();
  EXPECT_EQ(game->Hand2.Category, pokerdice::FullHouse);
  EXPECT_TRUE(game->SecondPlayerDone);
  EXPECT_TRUE(game->FirstPlayerToPlay);
  EXPECT_EQ(host.Platform().ScriptedRandomLeft(), 0u);
  // The turn: the hourglass, four frames, a look at the dice, a last look, the arrow again.
  const int d = shell.prefs.PokerDelay;
  std::vector<int> waits = WaitsMs();
  ASSERT_GE(waits.size(), 6u);
  EXPECT_THAT(std::vector<int>(waits.begin(), waits.begin() + 6), ElementsAre(d, d, d, d, 20 * d, 20 * d));
  EXPECT_THAT(host.Platform().Cursors(), ElementsAre(Cursor::Wait, Cursor::Arrow));
}

TEST_F(ComputerTurnTest, WithAPairAfterEveryRollItThrowsTheOtherThreeTwice) {
  StartGame(true);
  Faces({2, 2, 3, 4, 6});  // a pair of kings
  Faces({5, 6, 3});        // still only the pair
  Faces({4, 5, 6});
  game->StartPlay();
  EXPECT_EQ(host.Platform().ScriptedRandomLeft(), 0u);
  EXPECT_EQ(game->Hand2.Dice, (std::array<std::int32_t, 6>{0, 2, 2, 4, 5, 6}));
  EXPECT_TRUE(game->SecondPlayerDone);
  const int d = shell.prefs.PokerDelay;
  // Roll, look, discard three, wait, roll; look, discard, wait, roll; last look.
  const std::vector<int> frames4(4, d);
  const std::vector<int> frames3(3, d);
  std::vector<int> expected = frames4;
  for (int reroll = 0; reroll < 2; ++reroll) {
    expected.push_back(20 * d);
    expected.insert(expected.end(), frames3.begin(), frames3.end());
    expected.push_back(5 * d);
    expected.insert(expected.end(), frames4.begin(), frames4.end());
  }
  expected.push_back(20 * d);
  std::vector<int> waits = WaitsMs();
  ASSERT_GE(waits.size(), expected.size());
  EXPECT_THAT(std::vector<int>(waits.begin(), waits.begin() + static_cast<long>(expected.size())),
              ElementsAreArray(expected));
}

TEST_F(ComputerTurnTest, ItPlaysRightAfterTheFirstPlayersTurnAndTheHandIsSettled) {
  StartGame();
  game->StartPlay();
  Faces({1, 1, 2, 3, 4});
  game->RollDice();
  Faces({6, 6, 6, 6, 5});  // four nines: the ten goes
  Faces({6});              // five nines
  game->EndTurn();
  EXPECT_EQ(game->Hand2.Category, pokerdice::FiveOfAKind);
  EXPECT_EQ(game->MessageLines[0], "APPRENTICE WON!");
  EXPECT_TRUE(game->HandComplete);
  // The computer played second, so it begins the next hand.
  EXPECT_FALSE(game->FirstPlayerToPlay);
  EXPECT_EQ(shell.prefs.Player2Coins, 5100u);
}

TEST_F(ComputerTurnTest, TheMageAndTheWizardAreNamedAndPlayTheirTurns) {
  for (int level : {2, 3}) {
    shell.prefs.PokerVsApprentice = 0;
    shell.prefs.PokerVsMage = level == 2 ? 1 : 0;
    shell.prefs.PokerVsWizard = level == 3 ? 1 : 0;
    StartGame(true);
    EXPECT_EQ(game->SecondPlayerName(), level == 2 ? "MAGE" : "WIZARD");
    Faces({3, 3, 6, 6, 3});
    game->StartPlay();
    EXPECT_TRUE(game->SecondPlayerDone) << level;
  }
}

}  // namespace
}  // namespace dakto::testing
