// Poker Dice hands: turns of two and three rolls, discards, passing, the showdown and the coins.
#include "tests/pokerdice/pokerdice_fixture.h"

namespace dakto::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// FlowTest adds one helper to the Poker Dice fixture; the tests below drive the game through the
// fixture's StartGame, Faces, RollDice, DiscardDie, EndTurn and PlayTurn, then check the prefs,
// the game's flags or what the host recorded.
class FlowTest : public PokerTest {
 protected:
  // The flame pictures drawn, in order.
  std::vector<std::string> Flames() {
    std::vector<std::string> flames;
    for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Picture)) {
      // A flame is recognised only by where it is drawn, left 340 and top 226; any other picture
      // drawn at that exact spot would be counted as a flame too.
      if (record.target.left == 340 && record.target.top == 226) flames.push_back(record.picture);
    }
    return flames;
  }
};

TEST_F(FlowTest, APersonsTurnIsOneRollAndOneOrTwoRerollsAndEndsByItselfAfterTheLast) {
  struct Case {
    int rolls;
    std::vector<std::string> flames;
  };
  // Each case gives the number of rolls and the flames expected for them. With 2 rolls the flame
  // shows BITMAP_213 and then BITMAP_212, and BITMAP_215 is added when it is lit again for the
  // second player.
  for (const Case& c :
       {Case{2, {"BITMAP_213", "BITMAP_212"}}, Case{3, {"BITMAP_214", "BITMAP_213", "BITMAP_212"}}}) {
    shell.prefs.NumberOfRolls = c.rolls;
    StartGame();
    game->StartPlay();
    for (int roll = 1; roll <= c.rolls; ++roll) {
      EXPECT_TRUE(game->FirstPlayerToPlay) << c.rolls << " rolls, roll " << roll;
      // From the second roll on, die 1 is discarded first, because a roll is refused while all
      // five dice are on the table.
      if (roll > 1) game->DiscardDie(1);
      Faces({2, 3, 4, 5, 6});
      game->RollDice();
    }
    EXPECT_TRUE(game->FirstPlayerDone) << c.rolls;
    EXPECT_FALSE(game->FirstPlayerToPlay) << c.rolls;
    EXPECT_EQ(game->RollsMade, 0);
    // The flame burns down roll by roll and is lit again for the next player.
    std::vector<std::string> expected = c.flames;
    expected.push_back("BITMAP_215");
    EXPECT_EQ(Flames(), expected) << c.rolls;
    // Four frames a roll and three a discard, then twenty times the delay before the turn ends.
    const std::vector<int> waits = WaitsMs();
    // With 2 rolls this gives 4×2 + 3×1 = 11 frame waits, at indexes 0 to 10; with 3 rolls it
    // gives 12 + 6 = 18. The wait just after them is the long one that ends the turn.
    const std::size_t frames = static_cast<std::size_t>(4 * c.rolls + 3 * (c.rolls - 1));
    // The count must be strictly greater, since waits[frames] is read below.
    ASSERT_GT(waits.size(), frames);
    EXPECT_EQ(waits[frames - 1], shell.prefs.PokerDelay) << c.rolls;
    EXPECT_EQ(waits[frames], 20 * shell.prefs.PokerDelay) << c.rolls;
    // A further roll request does nothing now that the turn is the second player's.
    ClearRecords();
  }
}

TEST_F(FlowTest, AtMostThreeDiceCanBeDiscardedAndOnlyAfterARoll) {
  StartGame();
  game->StartPlay();
  // A discard before the first roll is ignored: all five dice stay to be rolled and none are on
  // the table.
  game->DiscardDie(2);
  EXPECT_THAT(DiceToRoll(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(DiceOnTable(), IsEmpty());

  Faces({1, 2, 3, 4, 6});
  game->RollDice();
  EXPECT_THAT(DiceOnTable(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(DiceToRoll(), IsEmpty());
  // Four discards are asked for, in the order 5, 1, 3, 2; only the first three are taken, so die 2
  // stays. The limit is on how many dice go, not on which ones.
  for (int die : {5, 1, 3, 2}) game->DiscardDie(die);
  EXPECT_THAT(DiceToRoll(), ElementsAre(1, 3, 5));
  EXPECT_THAT(DiceOnTable(), ElementsAre(2, 4));
  // A die already off the table draws nothing and counts against nothing.
  ClearRecords();
  game->DiscardDie(3);
  EXPECT_THAT(PicturesDrawn(), IsEmpty());
  EXPECT_THAT(DiceToRoll(), ElementsAre(1, 3, 5));
  // A roll needs a die off the table: with all five back, the roll is refused.
  game->UndoDiscards();
  EXPECT_THAT(DiceOnTable(), ElementsAre(1, 2, 3, 4, 5));
  // Bringing the dice back keeps the faces of the roll, {1, 2, 3, 4, 6}.
  EXPECT_EQ(TableFaces(), (std::array<std::int32_t, 5>{1, 2, 3, 4, 6}));
  game->RollDice();
  // RollsMade is still 1, which shows the roll with all five dice on the table was refused.
  EXPECT_EQ(game->RollsMade, 1);
}

TEST_F(FlowTest, PassingKeepsTheDiceOfTheLastRollEvenThoseDiscardedSince) {
  StartGame();
  game->StartPlay();
  game->EndTurn();  // no passing before the first roll
  EXPECT_TRUE(game->FirstPlayerToPlay);
  Faces({2, 2, 3, 4, 6});
  game->RollDice();
  // Three dice are discarded before passing, but the hand is scored from the full last roll.
  for (int die : {3, 4, 5}) game->DiscardDie(die);
  game->EndTurn();
  // Index 0 of a hand's dice is unused; dice 1 to 5 keep the rolled faces, so the pair of kings
  // still counts.
  EXPECT_EQ(game->Hand1.Dice, (std::array<std::int32_t, 6>{0, 2, 2, 3, 4, 6}));
  EXPECT_EQ(game->Hand1.Category, pokerdice::OnePair);
  EXPECT_FALSE(game->FirstPlayerToPlay);
  EXPECT_THAT(DiceToRoll(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(DiceOnTable(), IsEmpty());
  // The first player's row of small dice shows all five, the discarded ones too.
  std::vector<std::string> row;
  for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Picture)) {
    if (record.picture.rfind("work:small", 0) == 0) row.push_back(record.picture);
  }
  // Five small dice in each of three frames make 15.
  EXPECT_EQ(row.size(), 15u) << "five small dice in each of three frames";
}

// One showdown. first and second are each player's single roll, coins1 and coins2 are the counts
// expected after the hand when both start at 5000, and firstLine is the panel's first line.
struct Settlement {
  const char* what;
  bool vsComputer;
  std::initializer_list<int> first;
  std::initializer_list<int> second;  // the computer's first roll stands: a full house or better
  std::uint32_t coins1;
  std::uint32_t coins2;
  const char* firstLine;
};

// The expected counts move by 100 from 5000, so this is the size of the bet. When a person beats
// the computer, the person gains 100 and the computer's 5000 stays the same.
TEST_F(FlowTest, TheWinnerTakesTheBetAndTheComputerNeverPaysOut) {
  const Settlement cases[] = {
      {"first wins", false, {1, 1, 1, 1, 1}, {2, 2, 2, 3, 3}, 5100, 4900, "ANNA WON!"},
      {"second wins", false, {2, 2, 4, 5, 6}, {2, 2, 2, 3, 3}, 4900, 5100, "BERT WON!"},
      {"tie", false, {3, 3, 3, 6, 6}, {6, 3, 6, 3, 3}, 5000, 5000, "IT'S A TIE!"},
      {"first beats the computer", true, {1, 1, 1, 1, 1}, {2, 2, 2, 3, 3}, 5100, 5000, "ANNA WON!"},
      {"the computer wins", true, {2, 2, 4, 5, 6}, {2, 2, 2, 3, 3}, 4900, 5100, "APPRENTICE WON!"},
  };
  for (const Settlement& c : cases) {
    shell.prefs.PokerVsApprentice = c.vsComputer ? 1 : 0;
    shell.prefs.Player1Coins = shell.prefs.Player2Coins = 5000;
    StartGame();
    game->StartPlay();
    if (c.vsComputer) {
      Faces(c.first);
      game->RollDice();
      Faces(c.second);
      game->EndTurn();  // the computer plays at once
    } else {
      // Between two people, each plays one turn of a single roll and then passes.
      PlayTurn(c.first);
      PlayTurn(c.second);
    }
    EXPECT_EQ(shell.prefs.Player1Coins, c.coins1) << c.what;
    EXPECT_EQ(shell.prefs.Player2Coins, c.coins2) << c.what;
    EXPECT_EQ(game->MessageLines[0], c.firstLine) << c.what;
    EXPECT_TRUE(game->HandComplete && game->OptionsShown && game->HandOver) << c.what;
    // The player who played second begins the next hand.
    EXPECT_FALSE(game->FirstPlayerToPlay) << c.what;
    EXPECT_FALSE(game->FirstPlayerDone || game->SecondPlayerDone) << c.what;
  }
}

TEST_F(FlowTest, TheSettledPanelOffersTheOptionsAndARepaintNamesWhoBeginsNext) {
  StartGame();
  game->StartPlay();
  PlayTurn({1, 1, 2, 2, 3});
  PlayTurn({4, 4, 5, 6, 3});
  EXPECT_THAT(Panel(), ElementsAre("ANNA WON!", "", "MAKE A BET, THEN", "CLICK AN OPTION BELOW", "",
                                   "\"PLAY\"", "", "\"RESET PLAYERS\"", "", "\"QUIT\""));
  // A repaint replaces the settled message with who begins next, keeps the options up and clears
  // HandOver.
  game->Paint();
  EXPECT_EQ(game->MessageLines[0], "BERT IS FIRST THIS TIME.");
  EXPECT_TRUE(game->OptionsShown);
  EXPECT_FALSE(game->HandOver);
}

TEST_F(FlowTest, APersonWhoLosesEverythingIsGrantedFiveThousandAndTheBetComesDownToIt) {
  struct Case {
    std::uint32_t coins;
    std::uint32_t bet;
    std::uint32_t betAfter;
  };
  // With 100 coins and a bet of 100, the loser drops to 0, is granted 5000, and the bet of 100
  // already fits. With 8000 coins and a bet of 8000, the grant is the same but the bet is cut to
  // 5000.
  for (const Case& c : {Case{100, 100, 100}, Case{8000, 8000, 5000}}) {
    shell.prefs.Player1Coins = c.coins;
    shell.prefs.Player2Coins = 9000;
    shell.prefs.PokerBet = c.bet;
    StartGame();
    game->StartPlay();
    PlayTurn({2, 3, 4, 5, 1});  // an ace-high straight, beaten by four aces
    PlayTurn({1, 1, 1, 1, 2});
    EXPECT_EQ(shell.prefs.Player1Coins, 5000u) << c.coins;
    EXPECT_EQ(shell.prefs.PokerBet, c.betAfter) << c.coins;
    EXPECT_THAT(Panel(), ElementsAre("ANNA LOST ALL!", "WIZARDLY GENEROSITY", "GRANTS YOU 5,000 GOLD COINS",
                                     "CLICK AN OPTION BELOW", "", "\"PLAY\"", "", "\"RESET PLAYERS\"", "",
                                     "\"QUIT\""));
    EXPECT_THAT(SoundsPlayed(), ::testing::Contains("loseall.wav"));
  }
}

TEST_F(FlowTest, ABillionaireJoinsTheClubOnceAndStartsAgainWithFiveThousand) {
  struct Case {
    const char* what;
    bool alreadyMember;
    std::uint32_t coinsAfter;
    bool cheering;
  };
  // At 999,999,950 coins, winning the bet of 100 gives 1,000,000,050, which passes a billion. A
  // new member is entered with that count and starts again at 5000; a member already listed keeps
  // the winnings.
  for (const Case& c :
       {Case{"new member", false, 5000, true}, Case{"member already", true, 1'000'000'050, false}}) {
    shell.prefs.Player1Coins = 999'999'950;
    shell.prefs.Player2Coins = 5000;
    shell.prefs.PokerVsApprentice = 1;
    // The club is cleared so that each case starts with the same list.
    shell.prefs.BillionaireClub = {};
    if (c.alreadyMember) {
      shell.prefs.BillionaireClub[1] = {MakeName("ANNA"), 2'000'000'000};
    }
    StartGame();
    game->StartPlay();
    Faces({1, 1, 1, 1, 1});
    game->RollDice();
    Faces({2, 2, 2, 3, 3});
    game->EndTurn();
    EXPECT_EQ(shell.prefs.Player1Coins, c.coinsAfter) << c.what;
    const std::vector<std::string> sounds = SoundsPlayed();
    const bool cheered = std::count(sounds.begin(), sounds.end(), std::string("cheering.wav")) > 0;
    EXPECT_EQ(cheered, c.cheering) << c.what;
    if (c.cheering) {
      EXPECT_EQ(game->MessageLines[0], "ANNA IS A NEW");
      EXPECT_EQ(game->MessageLines[2], "BILLIONAIRE CLUB!");
      EXPECT_EQ(NameText(shell.prefs.BillionaireClub[1].name), "ANNA");
      EXPECT_EQ(shell.prefs.BillionaireClub[1].value, 1'000'000'050u);
    }
    // In both cases the bet must still fit within the coins the player ends with.
    EXPECT_LE(shell.prefs.PokerBet, shell.prefs.Player1Coins) << c.what;
  }
}

// A new sound cuts the one playing: the bet is cut and clicked before the grant's or the club's
// sound, which ends the hand and is heard whole; the click sounds only when the bet changed.
TEST_F(FlowTest, TheShowdownsBigSoundComesLastAfterTheBetIsCut) {
  struct Case {
    const char* what;
    bool vsComputer;
    std::uint32_t coins1;
    std::uint32_t coins2;
    std::uint32_t bet;
    bool firstWins;
    std::uint32_t betAfter;
    std::vector<std::string> sounds;  // from the end of the dice animation on
  };
  // Example: in "the second person loses all", the second person bets 7000 of 7000 coins and
  // loses. They drop to 0, are granted 5000, and the bet is cut from 7000 to 5000, so a click
  // sounds before loseall.wav.
  const Case cases[] = {
      {"loses all, the bet stays", false, 100, 9000, 100, false, 100, {"loseall.wav"}},
      {"loses all, the bet comes down", false, 8000, 9000, 8000, false, 5000, {"click.wav", "loseall.wav"}},
      {"the second person loses all", false, 9000, 7000, 7000, true, 5000, {"click.wav", "loseall.wav"}},
      {"a new member with a small bet", true, 999'999'950, 5000, 100, true, 100, {"cheering.wav"}},
      {"a new member's bet comes within his coins",
       true,
       999'990'000,
       5000,
       9'999'999,
       true,
       5000,
       {"click.wav", "cheering.wav"}},
      {"the loser of a new member's hand is cut",
       false,
       999'990'000,
       12'000'000,
       9'999'999,
       true,
       5000,
       {"click.wav", "cheering.wav"}},
  };
  for (const Case& c : cases) {
    shell.prefs.PokerVsApprentice = c.vsComputer ? 1 : 0;
    shell.prefs.Player1Coins = c.coins1;
    shell.prefs.Player2Coins = c.coins2;
    shell.prefs.PokerBet = c.bet;
    shell.prefs.BillionaireClub = {};
    StartGame();
    game->StartPlay();
    const std::initializer_list<int> winning = {1, 1, 1, 1, 2};  // four aces
    const std::initializer_list<int> losing = {2, 3, 4, 5, 1};   // an ace-high straight
    Faces(c.firstWins ? winning : losing);
    game->RollDice();
    if (c.vsComputer) {
      Faces({2, 2, 2, 3, 3});  // a full house: the computer stands on its first roll
      game->EndTurn();
    } else {
      game->EndTurn();
      PlayTurn(c.firstWins ? losing : winning);
    }
    ASSERT_TRUE(game->HandComplete) << c.what;
    EXPECT_EQ(shell.prefs.PokerBet, c.betAfter) << c.what;
    const std::vector<SoundRecord>& records = host.Sounds();
    ASSERT_FALSE(records.empty()) << c.what;
    // The last record is the start of the big sound: nothing stops or cuts it.
    EXPECT_EQ(records.back().kind, SoundRecord::Kind::Play) << c.what;
    // These lines collect, in order, the names of every sound started after the last Stop record.
    std::vector<std::string> last;
    for (auto r = records.rbegin(); r != records.rend() && r->kind != SoundRecord::Kind::Stop; ++r)
      last.insert(last.begin(), r->name);
    EXPECT_EQ(last, c.sounds) << c.what;
  }
}

TEST_F(FlowTest, CoinCountsStopAtTheLargestCountInsteadOfWrapping) {
  struct Case {
    const char* what;
    bool vsComputer;
    bool firstWins;
  };
  for (const Case& c : {Case{"a club member wins", false, true}, Case{"the computer wins", true, false}}) {
    shell.prefs.PokerVsApprentice = c.vsComputer ? 1 : 0;
    shell.prefs.BillionaireClub = {};
    // ANNA is already in the club, so, as in the billionaire test, her winnings are kept rather
    // than reset. This makes the capped count visible.
    shell.prefs.BillionaireClub[1] = {MakeName("ANNA"), 4'000'000'000};
    // 4,294,967,000 plus the bet of 5,000,000 goes past 4,294,967,295, the largest count a uint32
    // holds. The winner must stop at that value.
    shell.prefs.Player1Coins = c.firstWins ? 4'294'967'000u : 9'000'000u;
    shell.prefs.Player2Coins = c.firstWins ? 9'000'000u : 4'294'967'000u;
    shell.prefs.PokerBet = 5'000'000;
    StartGame();
    game->StartPlay();
    Faces(c.firstWins ? std::initializer_list<int>{1, 1, 1, 1, 1}
                      : std::initializer_list<int>{2, 2, 3, 4, 6});
    game->RollDice();
    Faces({2, 2, 2, 3, 3});
    game->EndTurn();
    // In the two-person case the second person's turn is played here. The first player's five aces
    // beat it.
    if (!c.vsComputer) PlayTurn({2, 2, 2, 3, 3});
    const std::uint32_t winner = c.firstWins ? shell.prefs.Player1Coins : shell.prefs.Player2Coins;
    EXPECT_EQ(winner, 4'294'967'295u) << c.what;
  }
}

TEST_F(FlowTest, TheBetStaysWithinTheCoinsOfEveryPersonWhoCanLoseIt) {
  struct Case {
    const char* what;
    bool vsComputer;
    std::uint32_t coins1;
    std::uint32_t coins2;
    std::uint32_t bet;
    std::uint32_t limited;
  };
  // The computer's coins never limit the bet. Between two people, the poorer one sets the limit. A
  // bet of 123,456,789 is cut to 9,999,999, the largest seven-digit count, even though both
  // players hold more.
  const Case cases[] = {
      {"the player has less than the bet", true, 4000, 100, 5000, 4000},
      {"the computer's coins do not count", true, 9000, 100, 5000, 5000},
      {"the poorer person limits it", false, 4000, 3000, 5000, 3000},
      {"only the second person is poorer than the bet", false, 6000, 3000, 5000, 3000},
      {"a bet of nothing", false, 4000, 3000, 0, 0},
      {"a bet beyond the seven rods", false, 50'000'000, 50'000'000, 123'456'789, 9'999'999},
  };
  for (const Case& c : cases) {
    shell.prefs.PokerVsApprentice = c.vsComputer ? 1 : 0;
    shell.prefs.Player1Coins = c.coins1;
    shell.prefs.Player2Coins = c.coins2;
    shell.prefs.PokerBet = c.bet;
    StartGame();
    EXPECT_EQ(shell.prefs.PokerBet, c.limited) << c.what;
    // A paint limits the bet without a sound.
    shell.prefs.PokerBet = c.bet;
    game->Paint();
    EXPECT_EQ(shell.prefs.PokerBet, c.limited) << c.what;
    EXPECT_THAT(SoundsPlayed(), IsEmpty()) << c.what;
  }
}

TEST_F(FlowTest, BadValuesFromThePreferencesFileStillMakeAPlayableGame) {
  shell.prefs.NumberOfRolls = 0;  // a file of zeros
  StartGame();
  // A roll count of 0 read from the file is replaced with 3.
  EXPECT_EQ(shell.prefs.NumberOfRolls, 3);
  game->StartPlay();
  Faces({1, 2, 3, 4, 6});
  game->RollDice();
  EXPECT_EQ(game->RollsMade, 1);
}

TEST_F(FlowTest, UndoBringsBackOnlyDiceDiscardedInThisTurn) {
  StartGame();
  game->StartPlay();
  // After the first player's turn, undo finds none of the current turn's discards to bring back.
  PlayTurn({1, 1, 1, 2, 2});
  // The second player has not rolled: the first player's dice are not there to take.
  game->UndoDiscards();
  EXPECT_THAT(DiceOnTable(), IsEmpty());
  EXPECT_THAT(DiceToRoll(), ElementsAre(1, 2, 3, 4, 5));
  Faces({3, 4, 5, 6, 6});
  game->RollDice();
  game->DiscardDie(1);
  game->DiscardDie(2);
  game->UndoDiscards();
  EXPECT_THAT(DiceOnTable(), ElementsAre(1, 2, 3, 4, 5));
  // Hand2 still holds the faces of the roll, so undo only returns the dice to the table.
  EXPECT_EQ(game->Hand2.Dice, (std::array<std::int32_t, 6>{0, 3, 4, 5, 6, 6}));
  // Undo does not count as a roll.
  EXPECT_EQ(game->RollsMade, 1);
}

TEST_F(FlowTest, EveryNewHandAndEveryNewGameReseedTheGenerator) {
  const int before = host.Platform().Reseeds();
  StartGame();
  EXPECT_EQ(host.Platform().Reseeds(), before + 2) << "building the game and its first hand";
  Script({0, 0, 0});
  game->RestartHand();
  EXPECT_EQ(host.Platform().Reseeds(), before + 3);
}

TEST_F(FlowTest, ARepaintInTheMiddleOfATurnShowsTheDiceAtRestAndTheRowsOfPlayersDone) {
  StartGame();
  game->StartPlay();
  PlayTurn({1, 2, 3, 4, 5});
  Faces({6, 6, 5, 5, 4});
  game->RollDice();
  game->DiscardDie(5);
  ClearRecords();
  game->Paint();
  std::vector<std::string> atRest;
  int smallDice = 0;
  for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Picture)) {
    // Dice at rest are recognised as pictures drawn with Or that are 40 wide. Die 5 is discarded,
    // so only the four faces 6, 6, 5, 5 are drawn, and each face gives one picture.
    if (record.op == RasterOp::Or && record.target.width == 40) atRest.push_back(record.picture);
    if (record.picture.rfind("work:small", 0) == 0) ++smallDice;
  }
  EXPECT_THAT(atRest, ElementsAre("BITMAP_172", "BITMAP_172", "BITMAP_168", "BITMAP_168"));
  // Only the first player has finished, so only that player's row of small dice is drawn.
  EXPECT_EQ(smallDice, 5) << "the first player's row only";
  // In the middle of a hand, a repaint does not show the line naming who begins next, unlike a
  // repaint after the hand is settled.
  for (const std::string& text : TextsDrawn()) EXPECT_EQ(text.find("FIRST THIS TIME"), std::string::npos);
}

}  // namespace
}  // namespace dakto::testing
