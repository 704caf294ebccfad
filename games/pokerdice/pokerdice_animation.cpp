// Poker Dice: dice rolled onto the table and taken off it, frame by frame.
#include <algorithm>

#include "games/pokerdice/pokerdice_game.h"
#include "platform/platform.h"

namespace dakto {

using namespace pokerdice;

void PokerDiceGame::AnimateDice(DiceMask mask, Mode mode, bool reroll, bool force) {
  // Any move of the dice takes the advice away: it was for the dice as they lay.
  HideHint();
  HandOver = false;
  if (ClearRowsPending) {
    ClearRowsPending = false;
    for (int p = 1; p <= 2; ++p) {
      for (int i = 1; i <= kDiceCount; ++i) EraseTo(*smallDieBack_[p][i], kSmallDiePlaces[p][i]);
    }
  }
  const int player = CurrentPlayer();
  for (int i = 1; i <= kDiceCount; ++i) {
    Painter(*bigDieWork_[i]).Copy({0, 0}, *bigDieBack_[i]);
    Painter(*smallDieWork_[i]).Copy({0, 0}, *smallDieBack_[player][i]);
  }
  // Every frame of a die is put together in its work picture and goes on the screen in one piece.
  auto drawBigFrame = [&](int i, int frame) {
    Painter work(*bigDieWork_[i]);
    work.Copy({0, 0}, Pic(kBigDieMask), RasterOp::And);
    work.Copy({0, 0}, Pic(kBigDiePictures[TableDice[i]][frame]), RasterOp::Or);
    ScreenPainter().Copy(kBigDiePlaces[i], *bigDieWork_[i]);
  };
  bool soundStarted = false;
  auto startSound = [&] {
    if (soundStarted) return;
    soundStarted = true;
    sounds_.PlaySoundEffect(kMagic);
  };

  if (mode == Mode::BringIn) {
    if (reroll) {
      for (int i = 1; i <= kDiceCount; ++i) {
        if (ToRoll[i]) TableDice[i] = static_cast<std::int32_t>(Random() % 6) + 1;
      }
    }
    Hand(player).Dice = TableDice;
    for (int frame = 1; frame <= kFrameCount; ++frame) {
      for (int i = 1; i <= kDiceCount; ++i) {
        if (!mask[i] || TableDice[i] < 1 || TableDice[i] > 6) continue;
        ToRoll[i] = false;
        startSound();
        drawBigFrame(i, frame);
        OnTable[i] = true;
      }
      Wait(Delay());
    }
    sounds_.StopSoundEffect();
    return;
  }

  const int toRoll = static_cast<int>(std::count(ToRoll.begin() + 1, ToRoll.end(), true));
  if (!force && (RollsMade >= NumberOfRolls() || toRoll >= 3)) return;
  for (int frame = kFrameCount - 1; frame >= 1; --frame) {
    for (int i = 1; i <= kDiceCount; ++i) {
      if (!mask[i]) continue;
      ToRoll[i] = true;
      if (TableDice[i] < 1 || TableDice[i] > 6) continue;
      startSound();
      drawBigFrame(i, frame);
    }
    // The player's row of small dice shows the hand as it leaves the table.
    if (force) DrawSmallDiceRow(player);
    Wait(Delay());
  }
  for (int i = 1; i <= kDiceCount; ++i) {
    if (!mask[i]) continue;
    EraseTo(*bigDieBack_[i], kBigDiePlaces[i]);
    OnTable[i] = false;
  }
  sounds_.StopSoundEffect();
}

}  // namespace dakto
