// 10,000: the dice flying onto the floor and back, in four frames each, with their pips.
#include "games/tenthou/tenthou_game.h"
#include "platform/platform.h"

namespace dakto {

using namespace tenthou;

namespace {

// The pip colours as the painter takes them, copied channel by channel from the geometry's pip
// colours.
constexpr Rgb kPipRimColor{kPipRim.r, kPipRim.g, kPipRim.b};
constexpr Rgb kPipCentreColor{kPipCentre.r, kPipCentre.g, kPipCentre.b};

}  // namespace

void TenThouGame::DrawPips(int die, int frame) {
  const int face = DieValue[die];
  // Frame 1 shows no pips, and neither does a frame past kFrameCount; a die whose value is outside
  // 1 to 6 is drawn bare.
  if (frame < 2 || frame > kFrameCount || face < 1 || face > 6) return;
  Painter painter = ScreenPainter();
  // kFacePips[face] holds one place per pip. Only the places PipShownInFrame allows in this frame
  // are painted, each as a rim circle with a smaller centre circle inset inside it.
  for (int i = 0; i < face; ++i) {
    const PipPlace place = kFacePips[face][i];
    if (!PipShownInFrame(place, frame)) continue;
    const Point corner = PipCorner(die, frame, place);
    const Rect rim{corner.x, corner.y, kPipSize, kPipSize};
    painter.FillEllipse(rim, kPipRimColor);
    painter.OutlineEllipse(rim, kPipRimColor);
    const Rect centre{corner.x + kPipCentreInset, corner.y + kPipCentreInset, kPipCentreSize, kPipCentreSize};
    painter.FillEllipse(centre, kPipCentreColor);
    painter.OutlineEllipse(centre, kPipCentreColor);
  }
}

void TenThouGame::DrawDieFrame(int die, int frame) {
  const DieFrame& f = DieFrameOf(die, frame);
  ScreenPainter().Copy({f.rect.left, f.rect.top}, Pic(f.bitmap));
  // The pips go on after the frame's bitmap so that they lie on top of it.
  DrawPips(die, frame);
}

void TenThouGame::TossDice(const DieSet& dice) {
  bool first = true;
  // Every die in the set moves through each frame before any die goes to the next, with Delay() ms
  // between frames. The sound starts at the first die drawn and stops after the last frame.
  for (int frame = 1; frame <= kFrameCount; ++frame) {
    for (int die = 1; die <= kDiceCount; ++die) {
      if (!dice[die]) continue;
      DrawDieFrame(die, frame);
      // OnTable is set as soon as a die is drawn, so EraseDiceOnTable can clear it.
      OnTable[die] = true;
      if (first) sounds_.PlaySoundEffect(kShh);
      first = false;
    }
    Wait(Delay());
  }
  sounds_.StopSoundEffect();
}

void TenThouGame::GatherDice(const DieSet& dice) {
  bool first = true;
  // Runs the frames backwards from kFrameCount - 1 to 1. Before each frame the saved board is
  // restored over the die's rest place, which clears the frame drawn before it.
  for (int frame = kFrameCount - 1; frame >= 1; --frame) {
    for (int die = 1; die <= kDiceCount; ++die) {
      if (!dice[die]) continue;
      Restore(*restSave_[die], RestPlace(die));
      DrawDieFrame(die, frame);
      if (first) sounds_.PlaySoundEffect(kShh);
      first = false;
    }
    Wait(Delay());
  }
  // A last restore takes the die off the board, and OnTable is cleared for each gathered die.
  for (int die = 1; die <= kDiceCount; ++die) {
    if (!dice[die]) continue;
    Restore(*restSave_[die], RestPlace(die));
    OnTable[die] = false;
  }
  sounds_.StopSoundEffect();
}

void TenThouGame::DrawDiceOnTable() {
  for (int die = 1; die <= kDiceCount; ++die) {
    // Drawing picks its dice by DieOnTable, while erasing goes by the OnTable flags that TossDice
    // sets.
    if (DieOnTable(die)) DrawDieFrame(die, kRestFrame);
  }
}

void TenThouGame::EraseDiceOnTable() {
  for (int die = 1; die <= kDiceCount; ++die) {
    if (!OnTable[die]) continue;
    Restore(*restSave_[die], RestPlace(die));
    OnTable[die] = false;
  }
}

}  // namespace dakto
