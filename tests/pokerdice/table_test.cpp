// The Poker Dice table: the abacus and the bet, the panel, names and coins, and the dice frames.
#include "games/pokerdice/pokerdice_abacus.h"
#include "tests/pokerdice/pokerdice_fixture.h"

namespace dakto::testing {
namespace {

using ::testing::ElementsAre;

// Each case gives a bet, a rod (1 is units, 2 tens, 7 millions) and a bead place, and expects the
// change to the bet. The five-bead is up at place 1 and down at place 2. The four one-beads fill
// places 3 to 7, leaving one gap at place 3 plus the digit's ones. Only the beads next to the gap
// move. For 70, rod 2 shows 7 and its gap is at place 5: place 4 drops for -10 and place 6 rises
// for +10.
TEST(Abacus, EachBeadMovesOnlyTowardsTheBeamOrBackAndDigitsStepWithoutCarry) {
  struct Case {
    std::uint32_t bet;
    int rod;
    int place;
    std::int64_t change;
  };
  const Case beads[] = {
      {0, 1, 1, 5},   // the five-bead comes down
      {5, 1, 1, 0},   // already down
      {5, 1, 2, -5},  // and goes up again
      {0, 1, 4, 1},   // the bead just below the gap goes up
      {0, 1, 7, 0},   // the lowest bead of a 0 cannot move
      {3, 1, 7, 1},   // below the gap at place 6
      {3, 1, 5, -1},  // just above the gap comes down
      {4, 1, 6, -1}, {4, 1, 7, 0}, {70, 2, 2, -50}, {70, 2, 4, -10}, {70, 2, 6, 10}, {9'000'000, 7, 3, 0},
  };
  // The streamed bet, rod and place name the failing case, because the table has no case names.
  for (const Case& c : beads) {
    EXPECT_EQ(pokerdice::BeadChange(c.bet, c.rod, c.place), c.change)
        << "bet " << c.bet << " rod " << c.rod << " place " << c.place;
  }
  // A digit that can neither rise nor fall returns 0 rather than carrying or borrowing: 9 at rod 7
  // cannot go up, and 0 at rod 1 of 90 cannot go down. Rod 3 of 99 shows 0, so raising it adds
  // 100.
  EXPECT_EQ(pokerdice::DigitChange(9'000'000, 7, true), 0);
  EXPECT_EQ(pokerdice::DigitChange(9'000'000, 7, false), -1'000'000);
  EXPECT_EQ(pokerdice::DigitChange(90, 1, false), 0);
  EXPECT_EQ(pokerdice::DigitChange(99, 1, true), 0);
  EXPECT_EQ(pokerdice::DigitChange(99, 3, true), 100);
}

class TableTest : public PokerTest {
 protected:
  // Both purses are far above any bet the tests set, so no raise is refused for want of coins; the
  // next tests but one lowers them on purpose.
  TableTest() {
    shell.prefs.Player1Coins = 50'000'000;
    shell.prefs.Player2Coins = 50'000'000;
  }
  // The places that hold a bead on a rod after the abacus was drawn.
  std::vector<int> BeadPlaces(int rod) {
    // A bead picture counts only if its top-left corner lands exactly on one of the rod's seven
    // places; the places come back in drawing order.
    std::vector<int> places;
    for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Picture)) {
      if (record.picture != "BITMAP_211") continue;
      for (int place = 1; place <= 7; ++place) {
        const Point p = pokerdice::kBeadPlaces[rod][place];
        if (record.target.left == p.x && record.target.top == p.y) places.push_back(place);
      }
    }
    return places;
  }
  // The digit pictures drawn, from the left.
  std::vector<std::string> Digits() {
    std::vector<std::string> digits;
    for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Picture)) {
      // The number after the seven-letter prefix names the digit picture; 173 to 182 give the
      // digits 0 to 9.
      const int n = std::atoi(record.picture.c_str() + 7);
      if (record.picture.rfind("BITMAP_", 0) == 0 && n >= 173 && n <= 182)
        digits.push_back(std::to_string(n - 173));
    }
    return digits;
  }
  void Click(Point p) { game->LeftClick(p); }
  // Points 2 pixels into a digit pick its upper half, which raises it; points 12 pixels in pick
  // the lower half, which lowers it.
  Point DigitPoint(int rod, bool upper) {
    const Point p = pokerdice::kBetDigitPlaces[rod];
    return {p.x + 6, upper ? p.y + 2 : p.y + 12};
  }
  Point BeadPoint(int rod, int place) {
    const Point p = pokerdice::kBeadPlaces[rod][place];
    // The offset lands inside the bead picture drawn at that place, so the click hits that bead.
    return {p.x + 5, p.y + 4};
  }
};

TEST_F(TableTest, TheBetIsShownInDigitsWithoutLeadingZerosAndInBeads) {
  struct Case {
    std::uint32_t bet;
    std::vector<std::string> digits;
  };
  // Each bet rebuilds the game, so the digits come from a fresh first paint. 7,000,070 keeps its
  // inner zeros and drops only the leading ones.
  for (const Case& c : {Case{0, {"0"}}, Case{5000, {"5", "0", "0", "0"}},
                        Case{7'000'070, {"7", "0", "0", "0", "0", "7", "0"}}}) {
    shell.prefs.PokerBet = c.bet;
    StartGame();
    game->Paint();
    EXPECT_EQ(Digits(), c.digits) << c.bet;
    ClearRecords();
  }
  // A rod showing 7: the five-bead down at place 2, two one-beads up against the beam.
  ClearRecords();
  game->DrawAbacus(false);
  EXPECT_THAT(BeadPlaces(2), ElementsAre(2, 3, 4, 6, 7));
  // A 0 keeps its five-bead up at place 1 and all four one-beads down at places 4 to 7.
  EXPECT_THAT(BeadPlaces(1), ElementsAre(1, 4, 5, 6, 7));
}

TEST_F(TableTest, ClicksOnTheDigitsAndBeadsSetTheBetWithAClick) {
  shell.prefs.PokerBet = 9'000'000;
  StartGame();
  // Raising the 9 at rod 7 would need a carry, so the bet stays and no click sounds.
  Click(DigitPoint(7, true));
  EXPECT_EQ(shell.prefs.PokerBet, 9'000'000u);
  EXPECT_TRUE(host.Sounds().empty()) << "nothing moved, nothing clicks";
  Click(DigitPoint(7, false));
  EXPECT_EQ(shell.prefs.PokerBet, 8'000'000u);
  Click(BeadPoint(1, 1));
  EXPECT_EQ(shell.prefs.PokerBet, 8'000'005u);
  Click(BeadPoint(1, 7));  // digit 5: the gap is at place 3, the lowest bead cannot move
  EXPECT_EQ(shell.prefs.PokerBet, 8'000'005u);
  Click(BeadPoint(1, 4));
  EXPECT_EQ(shell.prefs.PokerBet, 8'000'006u);
  std::vector<std::string> clicks;
  for (const SoundRecord& s : host.Sounds()) {
    if (s.kind == SoundRecord::Kind::Play) clicks.push_back(s.name);
  }
  // Only the three clicks that moved something are heard: the raised 9 and the bead at place 7
  // stay silent.
  EXPECT_THAT(clicks, ElementsAre("click.wav", "click.wav", "click.wav"));
}

TEST_F(TableTest, RaisingTheBetBeyondTheCoinsChangesNothingButStillClicks) {
  shell.prefs.Player1Coins = 5000;
  shell.prefs.Player2Coins = 5000;
  shell.prefs.PokerBet = 5000;
  StartGame();
  // Adding 5 would put the bet above the 5,000 coins.
  Click(BeadPoint(1, 1));
  EXPECT_EQ(shell.prefs.PokerBet, 5000u);
  ASSERT_FALSE(host.Sounds().empty());
  EXPECT_EQ(host.Sounds()[0].name, "click.wav");
}

TEST_F(TableTest, TheAbacusIsLiveOnlyWhileABetMayBeSet) {
  shell.prefs.PokerBet = 100;
  StartGame();
  game->StartPlay();
  // After StartPlay the same kind of digit click that changed the bet before play leaves it as it
  // was.
  Click(DigitPoint(3, true));
  EXPECT_EQ(shell.prefs.PokerBet, 100u) << "a hand is being played";
}

TEST_F(TableTest, TheNamesAndCoinsAreCentredAndTheComputersCoinsAreNotShown) {
  shell.prefs.Player1Coins = 1'000'000'000;
  shell.prefs.Player2Coins = 5000;
  StartGame();
  game->Paint();
  std::vector<std::string> texts = TextsDrawn();
  EXPECT_THAT(texts, ::testing::IsSupersetOf({"ANNA", "BERT", "1,000,000,000", "5,000"}));
  // Against the computer, the second name becomes WIZARD and its purse is no longer drawn.
  shell.prefs.PokerVsWizard = 1;
  ClearRecords();
  game->Paint();
  texts = TextsDrawn();
  EXPECT_THAT(texts, ::testing::Contains("WIZARD"));
  EXPECT_THAT(texts, ::testing::Not(::testing::Contains("5,000")));
  // The largest 32-bit count still gets a comma every three digits; under 1,000 no comma is added.
  EXPECT_EQ(FormatCoins(4'294'967'295u), "4,294,967,295");
  EXPECT_EQ(FormatCoins(999), "999");
}

// A panel is written in one size, the usual one unless its widest line needs a smaller one to
// stay on the marble, and then the largest that lets it; every line keeps its usual baseline.
TEST_F(TableTest, APanelIsWrittenInOneSizeTheLargestThatLetsItsWidestLineFit) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool usualSize;
  };
  const Case cases[] = {
      {"a result", {"ANNA WON!", "", "MAKE A BET, THEN", "CLICK AN OPTION BELOW"}, true},
      {"the first level begins", {"APRENTICE IS FIRST THIS TIME.", "", "MAKE A BET, THEN"}, false},
      {"the grant", {"ANNA LOST ALL!", "WIZARDLY GENEROSITY", "GRANTS YOU 5,000 GOLD COINS"}, false},
      {"the widest name", {"WWWWWWWW IS FIRST THIS TIME.", "", "MAKE A BET, THEN", "\"QUIT\""}, false},
  };
  // The usual font gives the baselines that every line must keep, whatever size the panel is
  // written in.
  const Font usual({"Times New Roman", pokerdice::kTextHeight, 0, pokerdice::kTextWeight});
  StartGame();
  for (const Case& c : cases) {
    game->MessageLines = {};
    std::copy(c.lines.begin(), c.lines.end(), game->MessageLines.begin());
    game->MessageLineCount = 10;
    ClearRecords();
    game->DrawPanel();
    const auto texts = host.DrawsOf(DrawRecord::Kind::Text);
    ASSERT_FALSE(texts.empty()) << c.what;
    const FontDescription font = texts.front().font;
    EXPECT_EQ(font.height == pokerdice::kTextHeight, c.usualSize) << c.what;
    const Font used(font);
    // If a font one pixel taller already pushes the widest line past the room, the chosen size is
    // the largest that fits.
    const Font larger({font.face, font.height + 1, font.width, font.weight});
    int widest = 0;
    int widestLarger = 0;
    for (const DrawRecord& record : texts) {
      EXPECT_EQ(record.font, font) << c.what << ": " << record.text;
      const int line =
          static_cast<int>(std::find(c.lines.begin(), c.lines.end(), record.text) - c.lines.begin());
      // Top plus ascent is the baseline; it must equal the one that line's index would have in the
      // usual font.
      EXPECT_EQ(record.target.top + used.Ascent(),
                pokerdice::kPanelFirstLineTop + pokerdice::kPanelLineStep * line + usual.Ascent())
          << c.what << ": " << record.text;
      widest = std::max(widest, record.target.width);
      widestLarger = std::max(widestLarger, larger.TextWidth(record.text));
    }
    EXPECT_LE(widest, pokerdice::kPanelTextRoom) << c.what;
    if (!c.usualSize) {
      EXPECT_GT(widestLarger, pokerdice::kPanelTextRoom) << c.what;
    }
  }
}

TEST_F(TableTest, ARollShowsEachDieInFourFramesAndADiscardFadesItInThree) {
  StartGame();
  game->StartPlay();
  ClearRecords();
  Faces({1, 2, 3, 4, 5});
  game->RollDice();
  // Work pictures are composed off the screen: the screen gets one copy per die and frame.
  int copies = 0;
  for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Picture)) {
    if (record.picture.rfind("work:die", 0) == 0) ++copies;
  }
  // Five dice in four frames each make 20 copies onto the screen, all under a single sound.
  EXPECT_EQ(copies, 20);
  EXPECT_THAT(SoundsPlayed(), ElementsAre("magic.wav"));
  ClearRecords();
  game->DiscardDie(2);
  copies = 0;
  for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Picture)) {
    if (record.picture == "work:die2") ++copies;
  }
  EXPECT_EQ(copies, 3);
  // The three fading frames each wait PokerDelay, which the shell sets to 100 ms.
  EXPECT_THAT(WaitsMs(), ElementsAre(100, 100, 100));
}

TEST_F(TableTest, AWindowLargerThanThePlayAreaIsTiledFromItsCorner) {
  shell.clientSize = {800, 600};
  StartGame();
  game->Paint();
  int tiles = 0;
  for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Picture)) {
    if (record.picture == "BITMAP_147") ++tiles;
  }
  // The last tile in each row and column counts even when the window edge cuts it off.
  EXPECT_EQ(tiles, 8 * 9);  // 800 / 105 -> 8 columns, 600 / 70 -> 9 rows
}

}  // namespace
}  // namespace dakto::testing
