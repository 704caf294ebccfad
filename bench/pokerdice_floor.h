#pragma once

// The floor of the Poker Dice benchmarks: classifying every set of five dice once, the least a
// question about all of them can cost.
#include <algorithm>
#include <cstdio>

#include "bench/bench_times.h"
#include "games/pokerdice/pokerdice_hand.h"
#include "games/pokerdice/pokerdice_turn_solver.h"

namespace dakto::bench {

inline double ClassifyAllFloor() {
  double best = 1e9;
  for (int repeat = 0; repeat < 50; ++repeat) {
    const Clock::time_point start = Clock::now();
    int total = 0;
    for (int s = 0; s < pokerdice::kHandSets; ++s) {
      pokerdice::PlayerHand hand;
      hand.Dice = pokerdice::SetDice(s);
      pokerdice::EvaluateHand(hand, repeat % 2 == 1);
      total += hand.Category;
    }
    if (total == 0) std::puts("");
    best = std::min(best, MicrosecondsSince(start));
  }
  return best;
}

}  // namespace dakto::bench
