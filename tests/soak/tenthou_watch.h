#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace dakto {
class TenThouGame;
}

namespace dakto::testing {

// 10,000: what the rules promise of the dice, the takes, the scores and the panel, checked after
// every event. Between two checks one input apart, where the same person is still in the same
// turn, the turn score must have moved by exactly the points (and bonus) of the combination taken
// or given back.
class TenThouWatch {
 public:
  // `screen` is the window's picture and `origin` the play area's corner in it.
  std::string Check(const TenThouGame& game, const Bitmap& screen, Point origin);
  // Several inputs were handled since the last check: the next one compares nothing with it.
  void LoseTrack() { game_ = nullptr; }

 private:
  std::string CheckTurnScore(const TenThouGame& game);

  const TenThouGame* game_ = nullptr;
  int seat_ = 0;
  bool firstRoll_ = true;
  std::int32_t turnScore_ = 0;
  std::int32_t bonus_ = 0;
  bool singleDieRoll_ = false;
  std::vector<int> history_;
};

}  // namespace dakto::testing
