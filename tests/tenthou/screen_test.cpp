// The 10,000 screen in the real window: opening it from the front screen, the input map on the
// edges of its areas, and the order in which the window hands clicks and keys to the panel, the
// game and the shell.
#include <gmock/gmock.h>

#include "games/tenthou/tenthou_game.h"
#include "shell/score_tables.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using namespace tenthou;

class TenThouScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    PreferencesBlock block = SettledPreferences();
    block.TenThouShowWelcome = 0;
    block.TenThouVsApprentice = 0;
    block.TenThouDelay = 0;
    WritePreferences(block);
    Start();
    OpenTenThou();
  }
  void OpenTenThou() {
    for (std::uint32_t r : {0u, 0u, 3u}) host_.Platform().ScriptRandom(r);  // player 1 begins
    host_.Click(100, 75);                                                   // the 10,000 picture
    ASSERT_EQ(window_->ActiveScreen, ScreenKind::TenThouScreen);
    ASSERT_NE(window_->GameAs<TenThouGame>(), nullptr);
  }
  TenThouGame& Game() { return *window_->GameAs<TenThouGame>(); }
  void Faces(std::initializer_list<int> faces) {
    for (int face : faces) host_.Platform().ScriptRandom(static_cast<std::uint32_t>(face - 1));
  }
  std::vector<std::string> PicturesDrawn() {
    std::vector<std::string> names;
    for (const DrawRecord& r : host_.DrawsOf(DrawRecord::Kind::Picture)) names.push_back(r.picture);
    return names;
  }
  // Puts the opening panel away and rolls these faces with the space bar.
  void PlayAndRoll(std::initializer_list<int> faces) {
    host_.Key(U'x');
    Faces(faces);
    host_.Key(U' ');
  }
};

TEST_F(TenThouScreenTest, OpeningTheGameBuildsItsPaletteAndShowsTheOpeningPanel) {
  const auto source = Bitmap::Load("BITMAP_144");
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(window_->GamePalette.has_value());
  EXPECT_EQ(window_->GamePalette->entries[7].color, source->ColorTable()[7]);
  const auto names = PicturesDrawn();
  EXPECT_THAT(names, Contains("BITMAP_66"));
  EXPECT_THAT(names, Contains("BITMAP_141")) << "tiles outside the play area";
  EXPECT_THAT(names, Contains("BITMAP_142")) << "the panel";
  EXPECT_TRUE(Game().OpeningOptionsLive);
  EXPECT_EQ(Game().PanelLines[0], "PLAYERA IS FIRST THIS TIME.");
  EXPECT_GE(host_.Platform().Reseeds(), 2) << "the window at start and the game, from real entropy";
  host_.SaveBmp(host_.WorkDir() + "/tenthou.bmp");
}

// A shown panel takes every key, even the shell's; without one, the shell's keys work.
TEST_F(TenThouScreenTest, APanelTakesEveryKeyFirst) {
  const std::int32_t delay = window_->Prefs.TenThouDelay;
  host_.Key(U'-');
  EXPECT_FALSE(Game().PanelShown);
  EXPECT_EQ(window_->Prefs.TenThouDelay, delay);
  host_.Key(U'-');
  EXPECT_EQ(window_->Prefs.TenThouDelay, delay + 10);
  host_.AnswerMessageBox(MessageBoxAnswer::Ok);
  host_.Key(U'S');
  ASSERT_EQ(ModalsOf(ModalRecord::Kind::MessageBox).size(), 1u);
  EXPECT_EQ(ModalsOf(ModalRecord::Kind::MessageBox)[0].caption, "Top Scores");
  host_.Key(U'u');  // not a key of this screen
  EXPECT_TRUE(Game().FirstRollOfTurn);
}

TEST_F(TenThouScreenTest, SpaceRollsPPassesAndClicksTakeAndGiveBack) {
  PlayAndRoll({1, 1, 1, 2, 3, 4});
  EXPECT_FALSE(Game().FirstRollOfTurn);
  host_.RightClick(350, 150);  // the Roll pane ignores the right button
  EXPECT_EQ(host_.Platform().ScriptedRandomLeft(), 0u);
  host_.Click(385, 55);  // 111
  EXPECT_EQ(Game().TurnScore[1], 1000);
  host_.RightClick(385, 55);  // given back
  EXPECT_EQ(Game().TurnScore[1], 0);
  host_.Click(180, 160);  // 1
  EXPECT_EQ(Game().TurnScore[1], 100);
  host_.Key(U'P');
  EXPECT_EQ(Game().TotalScore[1], 100);
  EXPECT_EQ(Game().Current(), 2);
}

struct PointCase {
  const char* what;
  Point point;
  int pane;  // 0: no pane
};

// Polygons hold their left and top edges and the pixels inside; the first region in order wins.
TEST_F(TenThouScreenTest, PanesAnswerInsideTheirOutlines) {
  const PointCase cases[] = {
      {"Straight, its top-left corner", {151, 38}, 15},
      {"left of Straight", {150, 40}, 0},
      {"3 Pairs", {300, 50}, 16},
      {"between the first row and the second", {240, 86}, 0},
      {"111", {400, 50}, 17},
      {"666", {470, 60}, 18},
      {"555", {190, 110}, 19},
      {"444", {280, 100}, 20},
      {"333", {360, 100}, 21},
      {"222", {450, 100}, 22},
      {"1", {180, 160}, 23},
      {"5", {250, 160}, 24},
      {"Roll", {350, 150}, 26},
      {"Pass", {450, 150}, 27},
      {"below the window", {350, 180}, 0},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Game().PaneAt(c.point, kLastPaneRegion), c.pane);
  }
}

struct ClickCase {
  const char* what;
  Point point;
  bool dialog;  // the player options open
};

TEST_F(TenThouScreenTest, NamePlatesAnswerOnTheirEdges) {
  host_.Key(U'x');
  const ClickCase cases[] = {
      {"player 1's plate, top-left", {299, 321}, true},
      {"player 1's plate, bottom-right", {396, 354}, true},
      {"right of player 1's plate", {397, 340}, false},
      {"the second plate, top-left", {447, 373}, true},
      {"the second plate, bottom-right", {550, 409}, true},
      {"below the second plate", {500, 410}, false},
      {"a cauldron", {340, 250}, false},
      {"a die's rest place", {210, 250}, false},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = ModalsOf(ModalRecord::Kind::Dialog).size();
    if (c.dialog) host_.AnswerDialog(DialogAnswer::Cancel());
    host_.Click(c.point.x, c.point.y);
    EXPECT_EQ(ModalsOf(ModalRecord::Kind::Dialog).size() - before, c.dialog ? 1u : 0u);
  }
}

TEST_F(TenThouScreenTest, TheOpeningOptionsAnswerOnTheirEdges) {
  host_.Click(195, 136);  // just left of PLAY: nothing
  EXPECT_TRUE(Game().PanelShown);
  host_.AnswerDialog(DialogAnswer::Cancel());
  host_.Click(261, 131);  // RESET PLAYERS, its corner
  ASSERT_EQ(ModalsOf(ModalRecord::Kind::Dialog).size(), 1u);
  EXPECT_EQ(ModalsOf(ModalRecord::Kind::Dialog)[0].templateId, 203);
  host_.Click(248, 141);  // PLAY, its far corner
  EXPECT_FALSE(Game().PanelShown);
}

TEST_F(TenThouScreenTest, QuitFromThePanelOrTheSideControlSavesAndReturnsToTheFront) {
  host_.Click(447, 144);  // QUIT, its far corner
  EXPECT_EQ(window_->ActiveScreen, ScreenKind::FrontScreen);
  EXPECT_EQ(window_->Game, nullptr);
  OpenTenThou();
  host_.Key(U'x');
  host_.Click(35, 175);  // the return control, its far corner
  EXPECT_EQ(window_->ActiveScreen, ScreenKind::FrontScreen);
}

TEST_F(TenThouScreenTest, SideControlsComeAfterThePanesAndOnlyWithoutAPanel) {
  const std::int32_t delay = window_->Prefs.TenThouDelay;
  host_.Click(10, 200);  // faster, under the panel's rule: the panel is shown but does not cover it
  EXPECT_EQ(window_->Prefs.TenThouDelay, delay) << "while a panel is shown the whole click is the panel's";
  host_.Key(U'x');
  window_->Prefs.TenThouDelay = 50;
  host_.Click(10, 200);
  EXPECT_EQ(window_->Prefs.TenThouDelay, 40);
  host_.Platform().ClearRecords();
  host_.Release(10, 200);
  EXPECT_THAT(PicturesDrawn(), ElementsAre("BITMAP_103"));
  host_.Click(10, 380);  // help
  ASSERT_EQ(host_.HelpRequests().size(), 1u);
}

TEST_F(TenThouScreenTest, ARepaintDrawsThePanelInForceAgainAndItTakesTheNextKey) {
  host_.Key(U'x');
  PlayAndRoll({2, 2, 2, 2, 3, 4});
  ASSERT_TRUE(Game().DisasterPending);
  host_.Platform().ClearRecords();
  host_.Resize(800, 600);
  EXPECT_THAT(PicturesDrawn(), Contains("BITMAP_142"));
  EXPECT_TRUE(Game().PanelShown);
  host_.Key(U'x');
  EXPECT_FALSE(Game().PanelShown);
  EXPECT_EQ(Game().Current(), 2);
}

}  // namespace
}  // namespace dakto::testing
