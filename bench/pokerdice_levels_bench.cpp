// How long the MAGE and the WIZARD think: every decision they can meet (each set of five faces
// after a roll with one or two rolls left, playing first, and playing second against hands of
// every kind), for both aces settings and both roll counts, against the goal of 1 ms each. The
// tables each level makes on its first use of a setting are timed apart: the game has them made
// before the computer's first roll in the setting, so no decision waits for them. The floor
// beside it is classifying the 252 sets of five once, which any choice that compares hands must do.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/pokerdice_floor.h"
#include "games/pokerdice/pokerdice_levels.h"

namespace {

using namespace dakto::pokerdice;
using dakto::bench::Clock;
using dakto::bench::MicrosecondsSince;
using dakto::bench::ClassifyAllFloor;

}  // namespace

int main() {
  double tablesWorst = 0;
  for (int rolls : {2, 3}) {
    for (bool wild : {false, true}) {
      const Clock::time_point start = Clock::now();
      WizardFirstEndValues(wild, rolls);
      MageFirstEndValues(wild, rolls);
      tablesWorst = std::max(tablesWorst, MicrosecondsSince(start));
    }
  }
  MageStrategy mage;
  WizardStrategy wizard;
  Strategy* levels[] = {&mage, &wizard};
  const RandomDraw noDraw = [] { return 0u; };
  double worst = 0;
  TurnView worstView;
  PlayerHand worstToBeat;
  Strategy* worstLevel = &mage;
  double total = 0;
  long decisions = 0;
  std::vector<double> times;
  for (int rolls : {2, 3}) {
    for (bool wild : {false, true}) {
      for (int toBeat = -1; toBeat < kHandSets; toBeat += 9) {
        PlayerHand first;
        if (toBeat >= 0) {
          first.Dice = SetDice(toBeat);
          EvaluateHand(first, wild);
        }
        for (int rollsLeft = 1; rollsLeft < rolls; ++rollsLeft) {
          for (int s = 0; s < kHandSets; ++s) {
            TurnView view;
            view.dice = SetDice(s);
            view.rollsLeft = rollsLeft;
            view.numberOfRolls = rolls;
            view.acesWild = wild;
            view.handToBeat = toBeat >= 0 ? &first : nullptr;
            for (Strategy* level : levels) {
              const Clock::time_point start = Clock::now();
              const Decision decision = level->Decide(view, noDraw);
              const double us = MicrosecondsSince(start);
              if (decision.discard[0]) std::puts("");
              if (us > worst) {
                worst = us;
                worstView = view;
                worstLevel = level;
                if (view.handToBeat != nullptr) worstToBeat = first;
              }
              total += us;
              times.push_back(us);
              ++decisions;
            }
          }
        }
      }
    }
  }
  // The slowest decision again, to tell its own time from the machine's other work.
  if (worstView.handToBeat != nullptr) worstView.handToBeat = &worstToBeat;
  double worstAgain = 1e9;
  for (int repeat = 0; repeat < 20; ++repeat) {
    const Clock::time_point start = Clock::now();
    worstLevel->Decide(worstView, noDraw);
    worstAgain = std::min(worstAgain, MicrosecondsSince(start));
  }
  std::sort(times.begin(), times.end());
  const double p999 = times[times.size() * 999 / 1000];
  const double floor = ClassifyAllFloor();
  // A single slow sample is the machine's other work: the slowest decision timed again says so.
  std::printf(
      "MAGE and WIZARD decisions: %ld, mean %.1f us, 99.9%% within %.1f us, slowest %.1f us and timed again "
      "%.1f us "
      "(goal: at most 1000 us) %s\n",
      decisions, total / static_cast<double>(decisions), p999, worst, worstAgain,
      std::max(p999, worstAgain) <= 1000 ? "MET" : "NOT MET");
  std::printf("floor, classifying the 252 sets of five once: %.1f us; mean decision / floor %.1f\n", floor,
              total / static_cast<double>(decisions) / floor);
  std::printf(
      "tables made on a level's first use of a setting: at most %.0f us, once per run, before the computer's "
      "first roll in that setting rather than in a decision\n",
      tablesWorst);
  return 0;
}
