// Clicks on the physical pixels at the edges of what the program draws reach the real window
// in logical coordinates, and land exactly where the picture shows them, in every scaling mode.
#include "app/front_geometry.h"
#include "games/shutbox/shutbox_game.h"
#include "games/shutbox/shutbox_geometry.h"
#include "platform/display_scale.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

class ScaledClicksTest : public ShellTest {
 protected:
  void SetUp() override {
    PreferencesBlock block = SettledPreferences();
    block.StbShowWelcome = 0;
    block.TenThouShowWelcome = 0;
    block.PokerShowWelcome = 0;
    WritePreferences(block);
    Start();
  }

  // The window becomes `physical` pixels at `mode`; the program sees the logical size, as the
  // backend gives it.
  void ShowAt(ScaleMode mode, Size physical) {
    scale_ = DisplayScale::Choose(mode, physical, kPlayAreaSize);
    host_.Resize(scale_.Logical().width, scale_.Logical().height);
  }
  // A left click on a physical pixel, mapped as the backend maps it.
  void ClickPhysical(Point p) {
    host_.Post({.kind = Message::Kind::LeftDown, .point = scale_.ToLogical(p)});
    host_.Post({.kind = Message::Kind::LeftUp, .point = scale_.ToLogical(p)});
    host_.Run();
  }
  // The physical pixels at either side of the edge between play-area columns (rows) `before`
  // and `before` + 1.
  int LastShowingColumn(int before) { return scale_.ColumnSpan(window_->PlayOrigin.x + before).last; }
  int LastShowingRow(int before) { return scale_.RowSpan(window_->PlayOrigin.y + before).last; }
  ShutTheBoxGame& Game() { return *window_->GameAs<ShutTheBoxGame>(); }
  void AllOpenWithDice(int die1, int die2) {
    Game().BoxShut.fill(false);
    Game().BoxInThrow.fill(false);
    Game().DiceThrown = true;
    Game().TwoDice = true;
    Game().Die1 = die1;
    Game().Die2 = die2;
  }

  DisplayScale scale_;
};

struct Window {
  ScaleMode mode;
  Size physical;
};
const Window kWindows[] = {
    {ScaleMode::Fit, {1920, 1080}},
    {ScaleMode::Fit, {1280, 800}},
    {ScaleMode::Fit, {3840, 2160}},
    {ScaleMode::Fit, {1366, 768}},
    {ScaleMode::Pixel, {1920, 1080}},
    {ScaleMode::Pixel, {3840, 2160}},
    {ScaleMode::OneToOne, {1920, 1080}},
    // Smaller than the play area: fit shrinks it, at half size and at odd factors below 1.
    {ScaleMode::Fit, {316, 214}},
    {ScaleMode::Fit, {421, 285}},
    {ScaleMode::Fit, {500, 700}},
};

TEST_F(ScaledClicksTest, TheShutTheBoxPictureOpensTheGameUpToItsLastPhysicalPixel) {
  const HitBox spot = front::kSpots[0].area;
  ASSERT_EQ(front::kSpots[0].action, front::FrontAction::ShutTheBox);
  for (const Window& w : kWindows) {
    SCOPED_TRACE(std::string(ScaleModeName(w.mode)) + " " + std::to_string(w.physical.width));
    ShowAt(w.mode, w.physical);
    // Just outside the bottom-right corner, then just inside it.
    ClickPhysical({LastShowingColumn(spot.x2) + 1, LastShowingRow(spot.y2)});
    ClickPhysical({LastShowingColumn(spot.x2), LastShowingRow(spot.y2) + 1});
    EXPECT_EQ(window_->ActiveScreen, ScreenKind::FrontScreen);
    ClickPhysical({LastShowingColumn(spot.x2), LastShowingRow(spot.y2)});
    ASSERT_EQ(window_->ActiveScreen, ScreenKind::ShutTheBoxScreen);
    window_->EndGame();
  }
}

TEST_F(ScaledClicksTest, BoxOneAnswersOnThePhysicalPixelsThatShowItsEdges) {
  const HitBox box = shutbox::BoxHitBox(1);
  for (const Window& w : kWindows) {
    SCOPED_TRACE(std::string(ScaleModeName(w.mode)) + " " + std::to_string(w.physical.width));
    ShowAt(w.mode, w.physical);
    // Below 1 some logical pixels have no physical pixel of their own, and the last pixel up to
    // x1 shows x1 - 1: one pixel further in is inside at every factor.
    ClickPhysical(
        {LastShowingColumn(front::kSpots[0].area.x1 + 1), LastShowingRow(front::kSpots[0].area.y1 + 2)});
    ASSERT_EQ(window_->ActiveScreen, ScreenKind::ShutTheBoxScreen);
    const int middleRow = LastShowingRow((box.y1 + box.y2) / 2);
    const int middleColumn = LastShowingColumn((box.x1 + box.x2) / 2);
    struct Case {
      const char* where;
      Point physical;
      bool shuts;
    };
    const Case cases[] = {
        {"last pixel showing x 107", {LastShowingColumn(box.x2), middleRow}, true},
        {"first pixel showing x 108", {LastShowingColumn(box.x2) + 1, middleRow}, false},
        {"first pixel showing x 51", {LastShowingColumn(box.x1 - 1) + 1, middleRow}, true},
        {"last pixel showing x 50", {LastShowingColumn(box.x1 - 1), middleRow}, false},
        {"last pixel showing y 158", {middleColumn, LastShowingRow(box.y2)}, true},
        {"first pixel showing y 159", {middleColumn, LastShowingRow(box.y2) + 1}, false},
        {"first pixel showing y 33", {middleColumn, LastShowingRow(box.y1 - 1) + 1}, true},
        {"last pixel showing y 32", {middleColumn, LastShowingRow(box.y1 - 1)}, false},
    };
    for (const Case& c : cases) {
      AllOpenWithDice(6, 6);
      ClickPhysical(c.physical);
      EXPECT_EQ(Game().BoxShut[1], c.shuts) << c.where;
    }
    window_->EndGame();
  }
}

// F10 and F11 change the logical client area while a game is shown: the game's background must
// cover the new area to its far corners, not only the area of the first paint.
TEST_F(ScaledClicksTest, AGameCoversTheWholeAreaAfterTheScalingChanges) {
  struct Change {
    Window from;
    Window to;
  };
  const Change changes[] = {
      {{ScaleMode::Fit, {1920, 1080}}, {ScaleMode::Pixel, {1920, 1080}}},
      {{ScaleMode::Pixel, {1920, 1080}}, {ScaleMode::OneToOne, {1920, 1080}}},
      {{ScaleMode::Fit, {1280, 800}}, {ScaleMode::Fit, {3840, 2400}}},
  };
  for (const front::FrontSpot& spot : front::kSpots) {
    if (spot.palettePicture == 0) continue;  // spots that open no game
    for (const Change& change : changes) {
      SCOPED_TRACE(std::to_string(static_cast<int>(spot.action)) + " to " +
                   std::string(ScaleModeName(change.to.mode)));
      ShowAt(change.from.mode, change.from.physical);
      ClickPhysical({scale_.ColumnSpan(window_->PlayOrigin.x + (spot.area.x1 + spot.area.x2) / 2).first,
                     scale_.RowSpan(window_->PlayOrigin.y + (spot.area.y1 + spot.area.y2) / 2).first});
      ASSERT_NE(window_->Game, nullptr);
      ShowAt(change.to.mode, change.to.physical);
      const Bitmap& screen = host_.Screen();
      ASSERT_EQ(screen.GetSize(), scale_.Logical());
      const int right = screen.Width() - 1;
      const int bottom = screen.Height() - 1;
      for (Point corner : {Point{0, 0}, Point{right, 0}, Point{0, bottom}, Point{right, bottom}}) {
        EXPECT_NE(screen.Pixel(corner.x, corner.y), 0u) << corner.x << "," << corner.y;
      }
      window_->EndGame();
    }
  }
}

}  // namespace
}  // namespace dakto::testing
