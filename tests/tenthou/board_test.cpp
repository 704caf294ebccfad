// The 10,000 room as it is painted: tiles round the board, a repaint in the middle of a turn,
// and the dice's frames whatever the delay.
#include "tests/tenthou/tenthou_fixture.h"

namespace dakto::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

class LargeClientTest : public TenThouTest {
 protected:
  LargeClientTest() : TenThouTest({700, 500}) {}
};

TEST_F(LargeClientTest, TilesCoverTheClientAreaCutAtItsEdges) {
  OpenGame();
  game->Paint();
  std::vector<DrawRecord> tiles;
  for (const DrawRecord& r : host.DrawsOf(DrawRecord::Kind::Picture)) {
    if (r.picture == "BITMAP_141") tiles.push_back(r);
  }
  ASSERT_EQ(tiles.size(), 7u * 6u);
  EXPECT_EQ(tiles.back().target, (Rect{690, 450, 10, 50}));
  EXPECT_EQ(tiles[6].target, (Rect{690, 0, 10, 90}));
}

TEST_F(TenThouTest, AnExactClientAreaDrawsNoTiles) {
  OpenGame();
  game->Paint();
  std::vector<std::string> names;
  for (const DrawRecord& r : host.DrawsOf(DrawRecord::Kind::Picture)) names.push_back(r.picture);
  EXPECT_THAT(names, Not(Contains("BITMAP_141")));
  EXPECT_THAT(names, Contains("BITMAP_66"));
}

// A repaint mid-turn shows the dice on the table, both scores and the arrow at the player to
// move; the dice set aside stay away, and the panel in force is drawn again over everything.
TEST_F(TenThouTest, ARepaintInTheMiddleOfATurn) {
  StartGame();
  Roll({1, 5, 2, 3, 4, 6});
  game->TakeCombination(23);
  game->TotalScore[2] = 700;
  game->PassTurn();          // player 1 banks 100: the second seat is to move
  Roll({1, 1, 2, 2, 2, 2});  // a disaster: its panel is up
  ASSERT_TRUE(game->PanelShown);
  ClearRecords();
  game->Paint();
  const std::vector<std::string> pictures = PicturesDrawn();
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.back(), "BITMAP_142");
  EXPECT_THAT(pictures, Contains("BITMAP_115"));
  for (int die = 1; die <= 6; ++die)
    EXPECT_THAT(pictures, Contains("BITMAP_" + std::to_string(78 + 4 * die)));
  // The arrow at the second seat's place; player 1's total of 100.
  for (const DrawRecord& r : host.DrawsOf(DrawRecord::Kind::Picture)) {
    if (r.picture == "BITMAP_115") {
      EXPECT_EQ(r.target.left, 439);
    }
  }
  EXPECT_THAT(pictures, Contains("BITMAP_68"));  // the 1 of 100
  EXPECT_TRUE(game->PanelShown) << "the disaster panel is still in force";

  // A die set aside is not drawn.
  game->DismissPanel(PanelAnswer::Key);
  Roll({5, 2, 3, 4, 6, 6});
  game->TakeCombination(24);
  ClearRecords();
  game->Paint();
  EXPECT_THAT(PicturesDrawn(), Not(Contains("BITMAP_82")));
  EXPECT_THAT(PicturesDrawn(), Contains("BITMAP_86"));
}

TEST_F(TenThouTest, WithNoDelayEveryFrameIsStillDrawn) {
  shell.prefs.TenThouDelay = 0;
  StartGame();
  Roll({1, 2, 3, 4, 5, 6});
  std::size_t frames = 0;
  for (const std::string& name : PicturesDrawn()) {
    const int n = name.rfind("BITMAP_", 0) == 0 ? std::stoi(name.substr(7)) : 0;
    frames += n >= 79 && n <= 102 ? 1 : 0;
  }
  EXPECT_EQ(frames, 24u);
  EXPECT_TRUE(WaitsMs().empty());
}

}  // namespace
}  // namespace dakto::testing
