// The Shut The Box screen seen from the shell: creating the game, the order of the hit tests,
// the side controls with their limits, keys, quitting and closing.
#include "games/shutbox/shutbox_game.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

// Every test starts on the game screen, with the welcome off so no message box is waiting for an
// answer.
class ShutTheBoxScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    PreferencesBlock block = SettledPreferences();
    block.StbShowWelcome = 0;
    WritePreferences(block);
    Start();
    host_.Click(100, 350);  // the Shut The Box picture
    ASSERT_EQ(window_->ActiveScreen, ScreenKind::ShutTheBoxScreen);
    ASSERT_NE(window_->Game, nullptr);
  }
  ShutTheBoxGame& Game() { return *window_->GameAs<ShutTheBoxGame>(); }
  // Dice on the table showing a throw of `total`, made of two faces.
  void DiceOnTable(int die1, int die2) {
    Game().DiceThrown = true;
    Game().Die1 = die1;
    Game().Die2 = die2;
  }
  std::vector<std::string> PicturesDrawn() {
    std::vector<std::string> names;
    for (const DrawRecord& r : host_.DrawsOf(DrawRecord::Kind::Picture)) names.push_back(r.picture);
    return names;
  }
};

TEST_F(ShutTheBoxScreenTest, CreatingTheGameBuildsItsPaletteAndPaintsTheBoard) {
  EXPECT_EQ(host_.Platform().Reseeds(), 2) << "the window at start and the game, from real entropy";
  const auto source = Bitmap::Load("BITMAP_143");
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(window_->GamePalette.has_value());
  // Entry 5 is sampled to check that the game palette comes from BITMAP_143's colour table.
  EXPECT_EQ(window_->GamePalette->entries[5].color, source->ColorTable()[5]);
  const auto names = PicturesDrawn();
  EXPECT_NE(std::find(names.begin(), names.end(), "BITMAP_1"), names.end()) << "the board";
  EXPECT_NE(std::find(names.begin(), names.end(), "BITMAP_140"), names.end())
      << "tiles outside the play area";
  // Saves the painted board into the working directory for a person to look at; nothing checks the
  // file.
  host_.SaveBmp(host_.WorkDir() + "/board.bmp");
}

TEST_F(ShutTheBoxScreenTest, BoxesAnswerOnTheirEdgesAndNotBetween) {
  // A throw of 12 leaves room for both box 1 and box 2 to shut across the cases.
  DiceOnTable(6, 6);
  struct Case {
    int x;
    int y;
    int box;  // the box that should have shut, 0 for none
  };
  // x 107 is box 1's right edge, 108 and 109 fall in the gap, and 110 starts box 2. y 32 and 159
  // lie just outside the rows 33 to 158.
  const Case cases[] = {{108, 100, 0}, {109, 100, 0}, {107, 100, 1},
                        {110, 158, 2}, {200, 32, 0},  {200, 159, 0}};
  for (const Case& c : cases) {
    // Each case is compared with the boxes as the previous click left them, since boxes shut
    // earlier stay shut.
    const std::array<bool, 10> before = Game().BoxShut;
    host_.Click(c.x, c.y);
    for (int n = 1; n <= 9; ++n) {
      EXPECT_EQ(Game().BoxShut[n], before[n] || n == c.box)
          << "click at " << c.x << ", " << c.y << ", box " << n;
    }
  }
  // A right click on a box acts like a left one: box 2 was shut in this throw, so it re-opens.
  host_.RightClick(140, 60);
  EXPECT_FALSE(Game().BoxShut[2]);
  EXPECT_TRUE(Game().BoxShut[1]);
}

TEST_F(ShutTheBoxScreenTest, TheCupThrowsAndDigitAndSpaceKeysReachTheGame) {
  // 300, 242 falls on the cup, so the click throws as the space bar does.
  host_.Click(300, 242);
  EXPECT_TRUE(Game().DiceThrown);
  DiceOnTable(3, 1);
  // 3 and 1 make 4, so box 4 alone completes the throw.
  host_.Key(U'4');
  EXPECT_TRUE(Game().BoxShut[4]);
  EXPECT_FALSE(Game().DiceThrown) << "the throw is complete and the dice went back to the cup";
  host_.Key(U' ');
  EXPECT_TRUE(Game().DiceThrown);
}

TEST_F(ShutTheBoxScreenTest, SpeedControlsAndKeysStopAtTheirLimits) {
  struct Case {
    std::int32_t start;
    std::function<void()> act;
    std::int32_t expected;
  };
  // Clicks at 95,362 and 114,381 hit the control that lowers the delay by 10, down to no less than
  // 0. Clicks at 133,369 and 152,374 hit the one that raises it by 10, up to no more than 200. +
  // and = step down and - and _ step up, so 5 - 10 clamps to 0 and 195 + 10 clamps to 200.
  const Case cases[] = {
      {130, [&] { host_.Click(95, 362); }, 120},  {0, [&] { host_.Click(114, 381); }, 0},
      {130, [&] { host_.Click(133, 369); }, 140}, {200, [&] { host_.Click(152, 374); }, 200},
      {130, [&] { host_.Key(U'+'); }, 120},       {5, [&] { host_.Key(U'='); }, 0},
      {130, [&] { host_.Key(U'-'); }, 140},       {195, [&] { host_.Key(U'_'); }, 200},
      {130, [&] { host_.Click(133, 368); }, 130},  // just above the slower control
  };
  for (const Case& c : cases) {
    // The start value goes straight into the window's preferences, so each case begins from its
    // own value whatever the last case left.
    window_->Prefs.StbDelay = c.start;
    c.act();
    EXPECT_EQ(window_->Prefs.StbDelay, c.expected) << "from " << c.start;
    // Releasing ends the press the click began, so the next case's click starts a fresh press.
    host_.Release(0, 0);
  }
}

TEST_F(ShutTheBoxScreenTest, APressedControlIsDrawnPressedUntilReleasedOverIt) {
  host_.Platform().ClearRecords();
  // Pressing inside the control at 95,362 captures the mouse and draws the control's pressed
  // picture.
  host_.Click(100, 370);
  EXPECT_TRUE(host_.Platform().MouseCaptured());
  EXPECT_EQ(PicturesDrawn().back(), "BITMAP_11");
  host_.Release(10, 10);  // elsewhere: the control stays pressed
  EXPECT_EQ(PicturesDrawn().back(), "BITMAP_11");
  EXPECT_FALSE(host_.Platform().MouseCaptured());
  host_.Click(100, 370);
  // A press and release over the same control draws it back up.
  host_.Release(100, 370);
  EXPECT_EQ(PicturesDrawn().back(), "BITMAP_10");
}

TEST_F(ShutTheBoxScreenTest, SwitchesHelpGremlinAndNames) {
  host_.Click(250, 370);  // sound effects
  EXPECT_EQ(window_->Prefs.SoundEffectsOn, 0);
  EXPECT_EQ(PicturesDrawn().back(), "BITMAP_18");
  // This point lies further inside the same sound control and switches the sound back on.
  host_.Click(268, 383);
  EXPECT_EQ(window_->Prefs.SoundEffectsOn, 1);
  EXPECT_EQ(PicturesDrawn().back(), "BITMAP_19");

  host_.Click(290, 370);
  ASSERT_FALSE(host_.HelpRequests().empty());
  EXPECT_EQ(host_.HelpRequests().back(), (HelpRequest{HelpCommand::Keyword, "Shut The Box"}));

  DiceOnTable(6, 6);
  host_.Click(359, 360);  // the Gremlin: switched on, and a new game
  EXPECT_EQ(window_->Prefs.GremlinOn, 1);
  EXPECT_FALSE(Game().DiceThrown);

  // Cancel is queued for the dialog that the click at 91, 225 opens; only its template 201 is
  // checked.
  host_.AnswerDialog(DialogAnswer::Cancel());
  host_.Click(91, 225);
  ASSERT_FALSE(host_.Modals().empty());
  EXPECT_EQ(host_.Modals().back().templateId, 201);

  host_.AnswerMessageBox(MessageBoxAnswer::Ok);
  // s opens the top scores. U and p open nothing more, so the count of modals stays the same and
  // no queued answer is left.
  host_.Key(U's');
  EXPECT_EQ(host_.Modals().back().caption, "Top Scores");
  const std::size_t shown = host_.Modals().size();
  host_.Key(U'U');
  host_.Key(U'p');
  EXPECT_EQ(host_.Modals().size(), shown);
  EXPECT_EQ(host_.AnswersLeft(), 0u);
}

TEST_F(ShutTheBoxScreenTest, ASecondPlayerNamedLikeTheFirstBecomesPlayerbWithAWarning) {
  // Two people play, so the second name is one a person types and can clash with the first.
  window_->Prefs.StbVsComputer = 0;
  // Checks 102 and 104 and types playera into 105. The queued OK answers the warning that follows
  // when the name matches the first player's.
  host_.AnswerDialog(DialogAnswer::Ok().Check(102).Check(104).Type(105, "playera"));
  host_.AnswerMessageBox(MessageBoxAnswer::Ok);
  host_.Platform().ClearRecords();
  host_.Click(150, 280);
  EXPECT_EQ(NameText(window_->Prefs.Player2Name), "PLAYERB");
  // There are two modals: the dialog, then the warning.
  ASSERT_EQ(host_.Modals().size(), 2u);
  EXPECT_EQ(host_.Modals()[1].caption, "Warning");
  EXPECT_FALSE(window_->GameAs<ShutTheBoxGame>()->DiceThrown) << "the name change started a new game";
}

TEST_F(ShutTheBoxScreenTest, MusicControlSwitchesTheMusic) {
  // Written first so that switching the music on finds orlo.mid, the file the settled preferences
  // name.
  host_.WriteFile("orlo.mid", TinyMidi());
  host_.Click(180, 370);
  EXPECT_EQ(window_->Prefs.MusicOn, 1);
  EXPECT_TRUE(window_->Music().MusicPlaying());
  EXPECT_EQ(PicturesDrawn().back(), "BITMAP_15");
  host_.Click(180, 370);
  EXPECT_EQ(window_->Prefs.MusicOn, 0);
  // Switching off closes the music device, not only the playing.
  EXPECT_FALSE(window_->Music().MusicDeviceOpen());
  EXPECT_EQ(PicturesDrawn().back(), "BITMAP_14");
}

TEST_F(ShutTheBoxScreenTest, QuittingReturnsToTheFrontScreen) {
  host_.Platform().ClearRecords();
  // 52, 361 is the quit control; after it, the front screen's picture is the last one drawn.
  host_.Click(52, 361);
  EXPECT_EQ(window_->ActiveScreen, ScreenKind::FrontScreen);
  EXPECT_EQ(window_->Game, nullptr);
  const auto names = PicturesDrawn();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), "BITMAP_216");
}

TEST_F(ShutTheBoxScreenTest, ClosingDuringAGameSavesAndEnds) {
  // The delay changed during the game must still be written to the file when the window closes
  // mid-game.
  host_.Click(95, 362);
  EXPECT_TRUE(host_.Close());
  EXPECT_EQ(window_->Game, nullptr);
  EXPECT_EQ(SavedPreferences().StbDelay, 120);
}

}  // namespace
}  // namespace dakto::testing
