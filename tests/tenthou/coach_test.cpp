// The coach: its advice in situations worked out by hand, the chances it gives, and the coach at
// the table: "H" and "C", what refuses them, and what the shell hears as the game goes on.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "games/tenthou/tenthou_coach.h"
#include "tests/tenthou/tenthou_fixture.h"

namespace dakto::testing {
namespace {

using namespace tenthou;
using ::testing::ElementsAre;
using Kind = TurnMove::Kind;

// Seat `seat` to move after a roll: these faces on the table, the other dice set aside, with
// `turnScore` in the turn and the totals given.
TenThouState Situation(int seat, std::vector<int> faces, std::int32_t turnScore, std::int32_t own,
                       std::int32_t other, bool moverBegan) {
  TenThouState state = AfterRoll(std::move(faces), turnScore);
  state.Player1ToMove = seat == 1;
  state.Player1First = moverBegan == (seat == 1);
  state.TurnScore = {0, 0, 0};
  state.TurnScore[seat] = turnScore;
  state.TotalScore[seat] = own;
  state.TotalScore[3 - seat] = other;
  return state;
}

// The same after a take: the dice given were set aside since the roll and nothing is on the table.
TenThouState AfterTakes(TenThouState state, std::initializer_list<int> panes) {
  for (int pane : panes) state.TakeHistory.Record(pane);
  state.ScoredSinceRoll[state.Current()] = true;
  return state;
}

const CoachOption* Find(const std::vector<CoachOption>& options, std::vector<int> panes, Kind finish) {
  for (const CoachOption& option : options) {
    if (option.panes == panes && option.finish == finish) return &option;
  }
  return nullptr;
}

class CoachAdviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (BuiltInWizardTable() == nullptr) GTEST_SKIP() << "the program has no WIZARD table";
  }
  TenThouCoach coach;
};

// Each situation's best move is plain by hand, and so is the chance of some options.
TEST_F(CoachAdviceTest, HandMadeSituations) {
  struct Case {
    const char* what;
    TenThouState state;
    std::vector<int> bestPanes;
    Kind bestFinish;
    // An option with a chance known by hand (negative: not checked).
    std::vector<int> knownPanes;
    Kind knownFinish;
    double knownChance;
  };
  const Case cases[] = {
      // The last turn, 10,000 against 9,600: more than 400 wins, 400 ties.
      {"last turn needing 400 more, 111 rolled: take it and pass, a sure win",
       Situation(2, {1, 1, 1, 2, 3, 4}, 0, 9600, 10000, false),
       {kTriple1},
       Kind::Pass,
       {kTriple1},
       Kind::Pass,
       1.0},
      {"last turn needing 400 more, a lone 5: take it and roll, passing loses",
       Situation(2, {5, 2, 3, 4, 6, 6}, 0, 9600, 10000, false),
       {kSingle5},
       Kind::Roll,
       {kSingle5},
       Kind::Pass,
       0.0},
      {"last turn needing 400 more with 350 in hand and a 5 rolled: the 5 ties, the roll must go on",
       Situation(2, {5, 3}, 350, 9600, 10000, false),
       {kSingle5},
       Kind::Roll,
       {kSingle5},
       Kind::Pass,
       0.5},
      {"last turn needing 400 more with 400 in hand and a 5 rolled: the 5 wins",
       Situation(2, {5, 3}, 400, 9600, 10000, false),
       {kSingle5},
       Kind::Pass,
       {kSingle5},
       Kind::Pass,
       1.0},
      // A single die left with 2,900 in the turn at 0 to 0: four times in nine it busts.
      {"one die left, 2,900 in the turn: pass",
       AfterTakes(Situation(1, {}, 2900, 0, 0, true), {kSingle5}),
       {},
       Kind::Pass,
       {},
       Kind::Pass,
       -1},
      // The last turn 2,900 behind with 2,500 in hand and one die left: only a roll can win.
      {"last turn 2,900 behind, 2,500 in hand, one die left: roll",
       AfterTakes(Situation(2, {}, 2500, 7100, 10000, false), {kSingle1}),
       {},
       Kind::Roll,
       {},
       Kind::Pass,
       0.0},
      {"a straight: take it, which forces the roll",
       Situation(1, {1, 2, 3, 4, 5, 6}, 0, 0, 0, true),
       {kStraight},
       Kind::Roll,
       {},
       Kind::Roll,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TenThouState state = c.state;
    // A single die left: one die in play and lying on the table after its take.
    if (c.bestPanes.empty()) {
      state.InPlay = {false, true, false, false, false, false, false};
      state.OnTable = {};
    }
    const std::vector<CoachOption> options = coach.Options(state);
    ASSERT_FALSE(options.empty());
    EXPECT_EQ(options.front().panes, c.bestPanes);
    EXPECT_EQ(options.front().finish, c.bestFinish);
    for (std::size_t i = 1; i < options.size(); ++i) EXPECT_LE(options[i].chance, options[i - 1].chance);
    if (c.knownChance >= 0) {
      const CoachOption* known = Find(options, c.knownPanes, c.knownFinish);
      ASSERT_NE(known, nullptr);
      EXPECT_NEAR(known->chance, c.knownChance, 1e-9);
    }
  }
}

// The pass with 2,900 in the turn is worth what the table says of the next turn; the roll of the
// single die risks it all four times in nine for at most 600 more.
TEST_F(CoachAdviceTest, PassingBanksWhatTheTableHoldsForTheOther) {
  TenThouState state = AfterTakes(Situation(1, {}, 2900, 0, 0, true), {kSingle5});
  state.InPlay = {false, true, false, false, false, false, false};
  state.OnTable = {};
  const std::vector<CoachOption> options = coach.Options(state);
  const CoachOption* pass = Find(options, {}, Kind::Pass);
  const CoachOption* roll = Find(options, {}, Kind::Roll);
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(roll, nullptr);
  EXPECT_NEAR(pass->chance, 1 - BuiltInWizardTable()->Second(0, 2900 / kPointStep), 1e-6);
  EXPECT_LT(roll->chance, pass->chance);
  EXPECT_EQ(OptionWords(options.front()), "PASS");
}

// The advice: the best, the same takes finished the other way, then the best of other takes.
TEST_F(CoachAdviceTest, AdviceShowsTheBestAndTheMainAlternatives) {
  const CoachAdvice advice = coach.Advise(Situation(2, {5, 2, 3, 4, 6, 6}, 0, 9600, 10000, false));
  ASSERT_EQ(advice.options.size(), 2u);  // a lone 5: take it and roll, or take it and pass
  EXPECT_EQ(OptionWords(advice.options[0]), "5, ROLL");
  EXPECT_EQ(OptionWords(advice.options[1]), "5, PASS");
  const CoachAdvice many = coach.Advise(Situation(1, {1, 1, 1, 5, 2, 3}, 0, 4000, 3000, true));
  ASSERT_EQ(many.options.size(), 3u);
  EXPECT_EQ(many.options[1].panes, many.options[0].panes);
  EXPECT_NE(many.options[1].finish, many.options[0].finish);
  EXPECT_NE(many.options[2].panes, many.options[0].panes);
  EXPECT_GE(many.options[0].chance, many.options[2].chance);
}

// Both chances add up to 1 with the tie wherever the turn stands, and the mover's is the best
// option's.
TEST_F(CoachAdviceTest, ChancesAddUpToOne) {
  TenThouState start;
  start.Player1First = true;
  const TenThouState states[] = {
      start,
      Situation(1, {1, 5, 2, 3, 3, 4}, 0, 2500, 6000, true),
      Situation(2, {1, 5, 2}, 600, 9000, 9950, true),
      Situation(2, {2, 2, 2, 2, 3, 6}, 0, 5000, 3000, false),
      AfterTakes(Situation(1, {3, 4}, 1200, 8000, 9000, false), {kTriple1}),
      Situation(2, {3, 4}, 800, 9000, 10200, false),
  };
  for (const TenThouState& state : states) {
    const CoachChances chances = coach.ChancesNow(state, 3);
    EXPECT_EQ(chances.game, CoachGame::TenThou);
    EXPECT_EQ(chances.turn, 3);
    EXPECT_GE(chances.first, 0.0);
    EXPECT_GE(chances.second, 0.0);
    EXPECT_NEAR(chances.first + chances.second + chances.tie, 1.0, 1e-12);
    const double mover = state.Current() == 1 ? chances.first : chances.second;
    EXPECT_NEAR(mover, coach.Options(state).front().chance, 1e-12);
  }
  // At a game's first roll the chance is the table's own.
  const CoachChances opening = coach.ChancesNow(start, 1);
  EXPECT_NEAR(opening.first, BuiltInWizardTable()->Began(0, 0), 1e-9);
  // Four 2s: the mover's total is gone and he can only pass.
  const std::vector<CoachOption> disaster = coach.Options(states[3]);
  ASSERT_EQ(disaster.size(), 1u);
  EXPECT_EQ(disaster.front().finish, Kind::Pass);
}

TEST(CoachWithoutTableTest, SaysNothing) {
  TenThouCoach coach(nullptr);
  EXPECT_FALSE(coach.HasTable());
  EXPECT_TRUE(coach.Advise(TenThouState{}).options.empty());
  EXPECT_FALSE(coach.MadeChance(Situation(1, {3, 4}, 0, 0, 0, true), TurnMove::Pass()).has_value());
}

// The shell as the coach reports to it: every chance and judged decision kept.
class CoachShell : public TenThouShell {
 public:
  using TenThouShell::TenThouShell;
  void CoachChancesNow(const CoachChances& chances) override { reported.push_back(chances); }
  void CoachJudgedDecision(const CoachDecision& decision) override { judged.push_back(decision); }
  std::vector<CoachChances> reported;
  std::vector<CoachDecision> judged;
};

class CoachAtTableTest : public TenThouTest {
 protected:
  CoachAtTableTest() : coachShell(host) {
    coachShell.clientSize = shell.clientSize;
    coachShell.prefs = shell.prefs;
  }
  void SetUp() override {
    if (BuiltInWizardTable() == nullptr) GTEST_SKIP() << "the program has no WIZARD table";
  }
  void Open(int level) {
    coachShell.prefs.TenThouVsApprentice = level == 1;
    coachShell.prefs.TenThouVsWizard = level == 3;
    Script({0, 0, kPlayer1Begins});
    game = std::make_unique<TenThouGame>(coachShell);
    coachShell.game = game.get();
    game->Paint();
    game->DismissPanel(PanelAnswer::Key);
    ClearRecords();
    coachShell.reported.clear();
    coachShell.judged.clear();
  }
  // Texts drawn in the slate's and the sill's fonts since the records were cleared.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Text)) texts.push_back(record.text);
    return texts;
  }
  bool Drew(const std::string& text) {
    const std::vector<std::string> texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  Bitmap Snapshot() {
    Bitmap copy(host.Screen().Width(), host.Screen().Height(), "snapshot");
    Painter(copy).Copy({0, 0}, host.Screen());
    return copy;
  }
  static bool Same(const Bitmap& a, const Bitmap& b) {
    return std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin(), b.Pixels().end());
  }
  // The sill's line of chances, written since the records were cleared.
  bool DrewChances() {
    for (const std::string& text : Texts()) {
      if (text.rfind("PLAYERA  ", 0) == 0) return true;
    }
    return false;
  }

  CoachShell coachShell;
};

// "H" after a roll: the best move's panes numbered in order, Roll or Pass last, and the slate of
// chances; "H" again leaves the room as it was, and so does any move after it.
TEST_F(CoachAtTableTest, HintShowsAndHides) {
  Open(3);
  Roll({1, 2, 3, 3, 4, 6});
  const Bitmap before = Snapshot();
  ClearRecords();
  game->Key(U'h');
  EXPECT_TRUE(game->HintShown);
  ASSERT_FALSE(game->Hint.options.empty());
  EXPECT_EQ(game->Hint.options.front().panes, std::vector<int>{kSingle1});
  EXPECT_TRUE(Drew("1"));  // the seal on the 1 pane
  EXPECT_TRUE(Drew("2"));  // the seal on Roll or Pass
  EXPECT_TRUE(Drew(OptionWords(game->Hint.options.front())));
  EXPECT_FALSE(Same(before, Snapshot()));
  game->Key(U'H');
  EXPECT_FALSE(game->HintShown);
  EXPECT_TRUE(Same(before, Snapshot()));

  // A move hides it first: a click on the 1 pane takes the 1.
  game->Key(U'H');
  game->LeftClick({180, 160});
  EXPECT_FALSE(game->HintShown);
  EXPECT_EQ(game->TurnScore[1], 100);

  // The last turn, 150 behind: both 1s and a pass win. The 1 pane holds two seals, one above
  // the other, and hiding them leaves it as it was.
  Open(3);
  game->TotalScore = {0, 9850, 10000};
  game->Player1First = false;
  Roll({1, 1, 2, 3, 4, 6});
  const Bitmap rolled = Snapshot();
  ClearRecords();
  game->Key(U'h');
  ASSERT_FALSE(game->Hint.options.empty());
  EXPECT_EQ(game->Hint.options.front().panes, (std::vector<int>{kSingle1, kSingle1}));
  for (const char* seal : {"1", "2", "3"}) EXPECT_TRUE(Drew(seal)) << seal;
  game->Key(U'h');
  EXPECT_TRUE(Same(rolled, Snapshot()));
}

// Refused while a panel is up (the key puts the panel away as any key does) and while the
// computer's seat is to move; a second person is advised as the first.
TEST_F(CoachAtTableTest, HintRefusedUnderAPanelAndOnTheComputersTurn) {
  Open(3);
  game->PassTurn();  // before the first roll: refused, no panel
  Roll({1, 2, 3, 4, 5, 6});
  game->TakeCombination(kStraight);
  game->PassTurn();  // the must-roll-again panel
  ASSERT_TRUE(game->PanelShown);
  game->Key(U'H');
  EXPECT_FALSE(game->HintShown);
  EXPECT_FALSE(game->PanelShown);
  game->Player1ToMove = false;  // as during the computer's turn
  ClearRecords();
  game->Key(U'H');
  game->Key(U'C');
  EXPECT_FALSE(game->HintShown);
  EXPECT_FALSE(coachShell.ChancesShown());
  EXPECT_TRUE(host.Draws().empty());

  Open(0);
  game->Player1ToMove = false;
  Roll({5, 2, 3, 4, 6, 6});
  game->Key(U'H');
  EXPECT_TRUE(game->HintShown);
}

// "C" switches the sill's chances on and off through the shell, which remembers it; a game made
// while it is on shows them as soon as play begins, and keeps them up to date.
TEST_F(CoachAtTableTest, ChancesToggledAndRemembered) {
  Open(3);
  game->Key(U'c');
  EXPECT_TRUE(coachShell.ChancesShown());
  const std::string opening =
      "PLAYERA  " + std::to_string(std::lround(100 * BuiltInWizardTable()->Began(0, 0)));
  const std::vector<std::string> texts = Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().rfind(opening, 0), 0u) << texts.back();
  ClearRecords();
  Roll({1, 1, 1, 2, 3, 4});
  EXPECT_EQ(Texts().size(), 1u);  // the sill, written anew
  game->Key(U'C');
  EXPECT_FALSE(coachShell.ChancesShown());
  ClearRecords();
  game->TakeCombination(kTriple1);
  EXPECT_FALSE(DrewChances());

  coachShell.SetChancesShown(true);
  Open(3);
  game->Paint();
  EXPECT_TRUE(DrewChances());
}

// The shell hears the chances after every roll and take and at each turn's start, the
// computer's turn included, and one judged decision for each roll or pass a seat decides.
TEST_F(CoachAtTableTest, ChancesAndDecisionsReachTheShell) {
  Open(1);
  Roll({5, 2, 3, 4, 6, 6});         // a chance
  game->TakeCombination(kSingle5);  // a chance
  ASSERT_EQ(coachShell.reported.size(), 2u);
  EXPECT_TRUE(coachShell.judged.empty());  // the turn's first roll is no decision
  // Pass with 50: judged, then the APPRENTICE's turn: 2 2 3 4 6 6 scores nothing, it busts.
  Faces({2, 2, 3, 4, 6, 6});
  game->PassTurn();
  ASSERT_EQ(coachShell.judged.size(), 2u);
  EXPECT_EQ(coachShell.judged[0].seat, 1);
  EXPECT_EQ(coachShell.judged[0].what, "turn 1: taking 5, passing at 50");
  EXPECT_LE(coachShell.judged[0].madeChance, coachShell.judged[0].bestChance);
  EXPECT_EQ(coachShell.judged[1].seat, 2);
  EXPECT_EQ(coachShell.judged[1].what, "turn 2: passing after a roll that scored nothing");
  EXPECT_DOUBLE_EQ(coachShell.judged[1].madeChance, coachShell.judged[1].bestChance);
  // Turn 2 starts, the computer rolls, turn 3 starts.
  std::vector<int> turns;
  for (const CoachChances& c : coachShell.reported) turns.push_back(c.turn);
  EXPECT_THAT(turns, ElementsAre(1, 1, 2, 2, 3));
  for (const CoachChances& c : coachShell.reported) EXPECT_NEAR(c.first + c.second + c.tie, 1, 1e-12);
  // Player 1 gave up a roll with 50 in hand against the APPRENTICE: the coach saw the loss.
  EXPECT_LT(coachShell.judged[0].madeChance, coachShell.judged[0].bestChance);
}

}  // namespace
}  // namespace dakto::testing
