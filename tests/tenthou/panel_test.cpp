// The message panel of 10,000: its texts, the answers to each kind of panel by left click,
// right click and key, the end-of-game options, and the options dialog behind them.
#include "tests/tenthou/tenthou_fixture.h"

namespace dakto::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using namespace tenthou;

// A click at kOnAPane lands on none of the three options, so the opening and end panels stay up
// after it ("a click off the options"), while every other panel takes it as a dismissal.
constexpr Point kOnAPane{190, 60};  // the Straight pane, under any panel
constexpr Point kPlay{196, 131};    // corners of the three options, edges included
constexpr Point kResetPlayers{385, 141};
constexpr Point kQuit{447, 144};

// Dialog control ids of the 10,000 options.
constexpr int kVsApprentice = 101;
constexpr int kVsMage = 102;
constexpr int kVsPlayer2 = 104;
// kChangeFirst or kChangeSecond picks whose name the text typed into kNewName replaces; a ticked
// name button with nothing typed leaves the name as it was.
constexpr int kChangeFirst = 105;
constexpr int kChangeSecond = 106;
constexpr int kNewName = 107;

// Each test starts with TenThouDelay at 0 and fixed names, so panel lines such as "ARTHUR IS FIRST
// NEXT GAME." can be matched word for word.
class PanelTest : public TenThouTest {
 protected:
  void SetUp() override {
    shell.prefs.TenThouDelay = 0;
    SetName(shell.prefs.Player1Name, "MERLIN");
    SetName(shell.prefs.Player2Name, "ARTHUR");
  }

  // Each kind of panel, brought up as play brings it.
  enum class Kind { Opening, Announced, Disaster, MustRollAgain, Win, Tie, EndAfterUnchangedDialog };
  // Opening returns as soon as the game opens; every later kind first dismisses the opening panel
  // with a key and then plays until its panel appears. ClearRecords at the end leaves only what
  // the answer itself draws or shows.
  void ShowPanelOfKind(Kind kind) {
    OpenGame();
    if (kind == Kind::Opening) return;
    if (kind == Kind::Announced) {
      // The dialog answer and the scripted draw are queued before the click that needs them; the
      // new name makes Reset Players draw the starting player again and announce it.
      host.AnswerDialog(DialogAnswer::Ok().Check(kChangeSecond).Type(kNewName, "gawain"));
      Script({0, 0, kPlayer1Begins});
      game->LeftClick(kResetPlayers);
      ClearRecords();
      return;
    }
    game->DismissPanel(PanelAnswer::Key);
    if (kind == Kind::Disaster) {
      Roll({2, 2, 2, 2, 1, 5});
    } else if (kind == Kind::MustRollAgain) {
      Roll({1, 2, 3, 4, 5, 6});
      game->TakeCombination(kStraight);
      game->PassTurn();
    } else {
      // Player 1 begins at 10,000 and busts on a roll with no 1, 5 or triple; player 2 then takes
      // a single 5 and passes. For a tie that is 9,950 + 50 = 10,000, matching player 1; for a win
      // it is 100 + 50, short of it.
      game->TotalScore[1] = 10000;
      game->TotalScore[2] = kind == Kind::Tie ? 9950 : 100;
      Roll({2, 3, 3, 4, 4, 6});
      game->PassTurn();
      Roll({5, 2, 3, 4, 6, 6});
      game->TakeCombination(kSingle5);
      game->PassTurn();
      // Cancelling the dialog from the end panel changes nothing, so the end panel is shown again,
      // now reached by way of the dialog.
      if (kind == Kind::EndAfterUnchangedDialog) {
        host.AnswerDialog(DialogAnswer::Cancel());
        game->LeftClick(kResetPlayers);
      }
    }
    // Every kind must leave a panel up, or the answers below would be tested against the board.
    ASSERT_TRUE(game->PanelShown);
    ClearRecords();
  }
  // A key answer is always 'p', and Key must report it as handled; the default point is the one
  // off the options.
  void Answer(PanelAnswer how, Point point = kOnAPane) {
    switch (how) {
      case PanelAnswer::LeftClick:
        game->LeftClick(point);
        break;
      case PanelAnswer::RightClick:
        game->RightClick(point);
        break;
      case PanelAnswer::Key:
        EXPECT_TRUE(game->Key(U'p'));
        break;
    }
  }
};

TEST_F(PanelTest, TheOpeningPanelNamesWhoBeginsAndOffersTheOptions) {
  shell.prefs.TenThouVsApprentice = 1;
  OpenGame(kSecondSeatBegins);
  EXPECT_THAT(Panel(),
              ElementsAre("APPRENTICE IS FIRST THIS TIME.", "", "", "CLICK AN OPTION ON THE NEXT LINE", "",
                          "\"PLAY\"   \"RESET PLAYERS\"   \"QUIT\""));
  EXPECT_TRUE(game->OpeningOptionsLive);
  EXPECT_FALSE(game->Player1First);
  // A repaint draws the board over the panel; the same panel comes back, no new draw.
  game->Paint();
  EXPECT_TRUE(game->PanelShown);
  EXPECT_EQ(Panel()[0], "APPRENTICE IS FIRST THIS TIME.");
  // Lines centred on the frosted window, 15 pixels apart from y = 55.
  const std::vector<DrawRecord> texts = host.DrawsOf(DrawRecord::Kind::Text);
  const auto line = std::find_if(texts.begin(), texts.end(), [](const DrawRecord& r) {
    return r.text == "CLICK AN OPTION ON THE NEXT LINE";
  });
  ASSERT_NE(line, texts.end());
  EXPECT_EQ(line->target.top, 55 + 3 * 15);
  EXPECT_EQ(line->target.left, 147 + (351 - line->target.width) / 2);
  EXPECT_EQ(line->font, (FontDescription{"Times New Roman", 15, 6, 800}));
}

// The kind is held as an int because Kind is a protected member of PanelTest and cannot be named
// from this namespace-scope struct.
struct AnswerCase {
  const char* what;
  int kind;
  PanelAnswer how;
  bool dismissed;
  bool topScores;
  bool newGame;
};

TEST_F(PanelTest, EveryKindOfPanelAnsweredEveryWay) {
  using K = Kind;
  constexpr auto L = PanelAnswer::LeftClick;
  constexpr auto R = PanelAnswer::RightClick;
  constexpr auto Y = PanelAnswer::Key;
  const AnswerCase cases[] = {
      {"opening, a click off the options", int(K::Opening), L, false, false, false},
      {"opening, right click", int(K::Opening), R, true, false, false},
      {"opening, a key (P does not pass)", int(K::Opening), Y, true, false, false},
      {"announced, left", int(K::Announced), L, true, false, false},
      {"announced, right", int(K::Announced), R, true, false, false},
      {"announced, key", int(K::Announced), Y, true, false, false},
      {"disaster, left", int(K::Disaster), L, true, false, false},
      {"disaster, right", int(K::Disaster), R, true, false, false},
      {"disaster, key", int(K::Disaster), Y, true, false, false},
      {"must roll again, left", int(K::MustRollAgain), L, true, false, false},
      {"must roll again, right", int(K::MustRollAgain), R, true, false, false},
      {"must roll again, key", int(K::MustRollAgain), Y, true, false, false},
      {"win, a click off the options", int(K::Win), L, false, false, false},
      {"win, right", int(K::Win), R, true, true, true},
      {"win, key", int(K::Win), Y, true, true, true},
      {"tie, left", int(K::Tie), L, true, true, true},
      {"tie, right", int(K::Tie), R, true, true, true},
      {"tie, key", int(K::Tie), Y, true, true, true},
      {"end after an unchanged dialog, left", int(K::EndAfterUnchangedDialog), L, true, false, true},
      {"end after an unchanged dialog, right", int(K::EndAfterUnchangedDialog), R, true, true, true},
      {"end after an unchanged dialog, key", int(K::EndAfterUnchangedDialog), Y, true, true, true},
  };
  // All cases share one fixture, so each builds its panel afresh; a Top Scores box is answered in
  // advance only where one is expected.
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.what);
    ShowPanelOfKind(static_cast<Kind>(c.kind));
    const int mover = game->Current();
    const std::int32_t total = game->TotalScore[1];
    if (c.topScores) host.AnswerMessageBox(MessageBoxAnswer::Ok);
    Answer(c.how);
    EXPECT_EQ(game->PanelShown, !c.dismissed);
    EXPECT_EQ(MessageCaptions() == std::vector<std::string>{"Top Scores"}, c.topScores);
    // A new game shows as player 1's total falling from non-zero to 0, which only the win and tie
    // kinds (player 1 at 10,000) can show.
    EXPECT_EQ(game->TotalScore[1] == 0 && total != 0, c.newGame);
    // Nothing was taken or rolled by the answer.
    EXPECT_THAT(PicturesDrawn(), Not(Contains("BITMAP_116")));
    if (static_cast<Kind>(c.kind) == Kind::Disaster) {
      // After the disaster the turn passes, and 3 - mover maps seat 1 to 2 and 2 to 1; after "must
      // roll again" the same player keeps the turn.
      EXPECT_EQ(game->Current(), 3 - mover);
    }
    if (static_cast<Kind>(c.kind) == Kind::MustRollAgain) {
      EXPECT_EQ(game->Current(), mover);
    }
    // Every queued answer must have been used, so a Top Scores box that was expected but never
    // shown fails here.
    EXPECT_EQ(host.AnswersLeft(), 0u);
  }
}

// Player 1 began this game, so the end panel names player 2 as first next game, and Play starts
// that game with player 2 to move.
TEST_F(PanelTest, PlayAfterAWinShowsTheTopScoresAndTheOtherBegins) {
  ShowPanelOfKind(Kind::Win);
  EXPECT_EQ(Panel()[1], "ARTHUR IS FIRST NEXT GAME.");
  host.AnswerMessageBox(MessageBoxAnswer::Ok);
  game->LeftClick(kPlay);
  EXPECT_FALSE(game->PanelShown);
  EXPECT_THAT(MessageCaptions(), ElementsAre("Top Scores"));
  EXPECT_EQ(game->Current(), 2);
  EXPECT_FALSE(game->Player1First);
  EXPECT_EQ(game->TotalScore[1], 0);
}

TEST_F(PanelTest, QuitEndsTheGameFromTheOpeningOrTheEnd) {
  for (Kind kind : {Kind::Opening, Kind::Win}) {
    // The loop runs twice on one fixture, so the count of ended games is reset before each pass.
    shell.gamesEnded = 0;
    ShowPanelOfKind(kind);
    game->LeftClick(kQuit);
    EXPECT_EQ(shell.gamesEnded, 1);
    EXPECT_FALSE(game->PanelShown);
  }
}

// With OK and nothing changed, the opening panel and its live options stay as they were and
// nothing is saved.
TEST_F(PanelTest, ResetPlayersAtTheOpeningWithoutAChangeKeepsTheOptionsLive) {
  ShowPanelOfKind(Kind::Opening);
  host.AnswerDialog(DialogAnswer::Ok());
  game->LeftClick(kResetPlayers);
  EXPECT_TRUE(game->PanelShown);
  EXPECT_TRUE(game->OpeningOptionsLive);
  EXPECT_EQ(Panel()[0], "MERLIN IS FIRST THIS TIME.");
  EXPECT_EQ(shell.saves, 0);
}

// A new name for player 2 at the opening: the starting player is drawn anew, announced, and
// really begins.
TEST_F(PanelTest, ANewNameAnnouncesTheStartingPlayerWhoThenBegins) {
  // The opponent is a person, so player 2 is named from the prefs; the panel then offers only
  // "continue", and the save count shows the new name was stored.
  shell.prefs.TenThouVsApprentice = 0;
  ShowPanelOfKind(Kind::Opening);
  host.AnswerDialog(DialogAnswer::Ok().Check(kChangeSecond).Type(kNewName, "gawain"));
  Script({0, 0, kSecondSeatBegins});
  game->LeftClick(kResetPlayers);
  EXPECT_EQ(NameText(shell.prefs.Player2Name), "GAWAIN");
  EXPECT_THAT(Panel(),
              ElementsAre("GAWAIN IS FIRST THIS TIME.", "", "PRESS A KEY OR CLICK MOUSE TO CONTINUE"));
  EXPECT_FALSE(game->OpeningOptionsLive);
  EXPECT_EQ(shell.saves, 1);
  game->LeftClick(kOnAPane);
  EXPECT_FALSE(game->PanelShown);
  EXPECT_EQ(game->Current(), 2);
  EXPECT_FALSE(game->Player1First);
}

// The panel line spells the seat "APRENTICE"; SeatName gives "APPRENTICE" only when its second
// argument is true, and the WIZARD's name is the same either way.
TEST_F(PanelTest, TheApprenticeIsSpelledTwoWays) {
  shell.prefs.TenThouVsApprentice = 1;
  OpenGame(kSecondSeatBegins);
  host.AnswerDialog(DialogAnswer::Ok().Check(kChangeFirst).Type(kNewName, "nimue"));
  Script({0, 0, kSecondSeatBegins});
  game->LeftClick(kResetPlayers);
  EXPECT_EQ(Panel()[0], "APRENTICE IS FIRST THIS TIME.");
  EXPECT_EQ(game->SeatName(2, true), "APPRENTICE");
  EXPECT_EQ(game->SeatName(2, false), "APRENTICE");
  shell.prefs.TenThouVsApprentice = 0;
  shell.prefs.TenThouVsWizard = 1;
  EXPECT_EQ(game->SeatName(2, false), "WIZARD");
}

struct OptionsCase {
  const char* what;
  DialogAnswer answer;
  // Each restart uses one scripted draw of three values, so "a person and a name" queues two, and
  // ScriptedRandomLeft being 0 shows exactly that many were drawn.
  int restarts;  // each change restarts: a starting player drawn (three values) and a new game
  std::uint8_t apprentice, mage, wizard;
  const char* player2;
};

TEST_F(PanelTest, TheOptionsDialogAndItsRestarts) {
  const OptionsCase cases[] = {
      {"cancelled", DialogAnswer::Cancel().Check(kVsMage), 0, 1, 0, 0, "ARTHUR"},
      {"OK without a change", DialogAnswer::Ok(), 0, 1, 0, 0, "ARTHUR"},
      {"the MAGE", DialogAnswer::Ok().Check(kVsMage), 1, 0, 1, 0, "ARTHUR"},
      {"a person", DialogAnswer::Ok().Check(kVsPlayer2), 1, 0, 0, 0, "ARTHUR"},
      {"the name button with no name", DialogAnswer::Ok().Check(kChangeSecond), 0, 1, 0, 0, "ARTHUR"},
      {"a person and a name", DialogAnswer::Ok().Check(kVsPlayer2).Check(kChangeSecond).Type(kNewName, "kay"),
       2, 0, 0, 0, "KAY"},
      {"the same seat again", DialogAnswer::Ok().Check(kVsApprentice), 0, 1, 0, 0, "ARTHUR"},
  };
  for (const OptionsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from the APPRENTICE seat with player 2 named ARTHUR and player 1 at 300,
    // so a restart shows as that total going back to 0 with a new opening panel.
    shell.prefs.TenThouVsApprentice = 1;
    shell.prefs.TenThouVsMage = shell.prefs.TenThouVsWizard = 0;
    SetName(shell.prefs.Player2Name, "ARTHUR");
    StartGame();
    game->TotalScore[1] = 300;
    host.AnswerDialog(c.answer);
    for (int i = 0; i < c.restarts; ++i) Script({0, 0, kPlayer1Begins});
    game->LeftClick({300, 322});  // player 1's name plate
    EXPECT_EQ(host.Platform().ScriptedRandomLeft(), 0u);
    EXPECT_EQ(game->TotalScore[1] == 0, c.restarts > 0);
    EXPECT_EQ(game->PanelShown, c.restarts > 0);
    EXPECT_EQ(shell.prefs.TenThouVsApprentice, c.apprentice);
    EXPECT_EQ(shell.prefs.TenThouVsMage, c.mage);
    EXPECT_EQ(shell.prefs.TenThouVsWizard, c.wizard);
    EXPECT_EQ(NameText(shell.prefs.Player2Name), c.player2);
  }
}

// The OK for the welcome box and the draw of the starting player are queued before the game is
// built; the first Paint shows the welcome and clears the pref, so the second Paint brings up no
// second box.
TEST_F(PanelTest, TheWelcomeComesOnceOverTheFinishedRoom) {
  shell.prefs.TenThouShowWelcome = 1;
  host.AnswerMessageBox(MessageBoxAnswer::Ok);
  Script({0, 0, kPlayer1Begins});
  game = std::make_unique<TenThouGame>(shell);
  game->Paint();
  ASSERT_EQ(host.Modals().size(), 1u);
  EXPECT_EQ(host.Modals()[0].caption, "Welcome to 10,000!");
  EXPECT_EQ(host.Modals()[0].text,
            "  o   Obtain 10,000 coins\n  o   Touch a window pane\n  o   Re-roll extra dice, if you wish!\n"
            "  o   Beware of disaster and seek extra coins\n  o   Touch \"?\" to seek further aid");
  EXPECT_EQ(shell.prefs.TenThouShowWelcome, 0);
  game->Paint();
  EXPECT_EQ(host.Modals().size(), 1u);
}

}  // namespace
}  // namespace dakto::testing
