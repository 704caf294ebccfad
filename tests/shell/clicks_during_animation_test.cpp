// Clicks that arrive while the dice fly or a lid moves are dropped once the click that started the
// animation is done, on the real window: the player cannot queue moves blind.
#include <optional>

#include "games/shutbox/shutbox_geometry.h"
#include "platform/message_loop.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

// The headless backend where one click comes in during the next wait, as the system would hand it
// over while an animation runs.
class ClickDuringWaitPlatform : public HeadlessPlatform {
 public:
  void ClickDuringNextWait(Point client) {
    late_ = Message{.kind = Message::Kind::LeftDown, .point = client};
  }
  bool ClickArrived() const { return !late_.has_value(); }
  void SleepUntil(std::uint32_t deadline) override {
    HeadlessPlatform::SleepUntil(deadline);
    if (late_) queue_.Post(*late_);
    late_.reset();
  }

 private:
  std::optional<Message> late_;
};

// The host gives the fresh working directory; the window runs on the platform above.
class ClicksDuringAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PreferencesBlock block = SettledPreferences();
    block.StbShowWelcome = 0;
    folder_.WriteFile("dakto.prf", Bytes(block));
    platform_.SetFaultHandler([](const std::string& what) { ADD_FAILURE() << "modal: " << what; });
    window_ = std::make_unique<TDaktoWindow>(platform_);
    platform_.AttachWindow(window_.get());
    platform_.ShowWindow();
    platform_.Invalidate();
    DispatchPending(platform_, *window_);
    Click({100, 350});  // the Shut The Box picture
    ASSERT_NE(window_->Game, nullptr);
  }
  void TearDown() override { window_.reset(); }

  Point Client(Point play) const { return {play.x + window_->PlayOrigin.x, play.y + window_->PlayOrigin.y}; }
  void Click(Point play) {
    platform_.Queue().Post({.kind = Message::Kind::LeftDown, .point = Client(play)});
    DispatchPending(platform_, *window_);
  }
  void Faces(int die1, int die2) {
    platform_.ScriptRandom(static_cast<std::uint32_t>(die1 - 1));
    platform_.ScriptRandom(static_cast<std::uint32_t>(die2 - 1));
  }
  int TimesDrawn(const std::string& picture) {
    int count = 0;
    for (const DrawRecord& record : platform_.Log()->Records()) {
      if (record.kind == DrawRecord::Kind::Picture && record.picture == picture) ++count;
    }
    return count;
  }

  TestHost folder_;
  ClickDuringWaitPlatform platform_;
  std::unique_ptr<TDaktoWindow> window_;
};

Point Inside(const HitBox& box) {
  return {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
}

TEST_F(ClicksDuringAnimationTest, AreDroppedOnceTheAnimationEnds) {
  const Point cup = Inside(shutbox::kDiceCupHit);
  const Point box7 = Inside(shutbox::BoxHitBox(7));

  // Box 7 is clicked while a throw of 7 flies: it must not shut.
  Faces(3, 4);
  platform_.ClickDuringNextWait(Client(box7));
  Click(cup);
  ASSERT_TRUE(platform_.ClickArrived());
  EXPECT_EQ(TimesDrawn("BITMAP_" + std::to_string(shutbox::kShutBoxPicture)), 0) << "a lid moved";

  // The cup is clicked while box 7's lid rises and completes the throw: no new throw follows.
  platform_.ClearRecords();
  platform_.ClickDuringNextWait(Client(cup));
  Click(box7);
  ASSERT_TRUE(platform_.ClickArrived());
  EXPECT_GT(TimesDrawn("BITMAP_" + std::to_string(shutbox::kShutBoxPicture)), 0) << "box 7 shut";
  EXPECT_EQ(TimesDrawn("BITMAP_" + std::to_string(shutbox::kPairFlight1.picture)), 0) << "the dice flew";
}

}  // namespace
}  // namespace dakto::testing
