#pragma once

// Exact play of one Poker Dice turn. The order of the dice never matters to a hand, so a turn
// moves between the 252 different sets of five faces; a set of kept dice and the faces rolled
// for the others make the next set. Given what each way of ending the turn is worth, the best
// choice after every roll is found by working back from the last roll, exactly, with no sampling.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "games/pokerdice/pokerdice_hand.h"

namespace dakto::pokerdice {

// How many dice show each face, places 1 to 6.
using FaceCounts = std::array<std::int8_t, 7>;

// The different sets of five faces.
inline constexpr int kHandSets = 252;
// A number for every set of five faces: its worth, or its probability.
using SetValues = std::array<double, kHandSets>;

// The sets of five, in a fixed order, and the chance of each on one roll of all five dice.
int SetIndex(const FaceCounts& counts);
const FaceCounts& SetCounts(int set);
double SetProbability(int set);
FaceCounts CountFaces(const std::array<std::int32_t, 6>& dice);
// The dice of a set in die places 1 to 5, best face first.
std::array<std::int32_t, 6> SetDice(int set);

// A number that orders hands as CompareHands does: larger wins, equal ties.
std::int64_t HandKey(const PlayerHand& evaluated);
std::int64_t SetKey(int set, bool acesWild);

// +1, 0 or -1 for each set against a hand whose key is `keyToBeat`.
SetValues ValuesAgainst(std::int64_t keyToBeat, bool acesWild);

// What to do after a roll with rolls left: stand, or keep `keep` (two to four dice) and roll
// the others.
struct TurnChoice {
  bool stand = true;
  FaceCounts keep{};
  double value = 0;  // the expected worth of the turn's end after this choice
};

// The keeps: every set of zero to five dice a player can hold while rolling the others, by
// number. A keep of five dice is a whole hand, kept by standing.
int KeepNumber(const FaceCounts& counts);
const FaceCounts& KeepCounts(int keep);
// The keeps of two to four dice inside the set of five `set`: the choices after a roll.
const std::vector<int>& KeepsWithin(int set);
// The expected value of `values` over the sets that keeping `keep` and rolling the rest gives.
double KeepAverage(int keep, const SetValues& values);

class TurnSolver {
 public:
  // `endValues`: what the turn is worth when it ends holding each set.
  explicit TurnSolver(const SetValues& endValues);

  // The expected end worth of holding `set` with `rollsLeft` rolls still allowed, playing best.
  double Value(int set, int rollsLeft);
  TurnChoice Best(int set, int rollsLeft);
  // The keep number of Best's choice, or -1 for standing.
  int BestKeep(int set, int rollsLeft);
  // The expected end worth of every set with `rollsLeft` rolls still allowed, playing best.
  const SetValues& Values(int rollsLeft) { return Level(std::max(rollsLeft, 0)); }
  // The expected end worth of a whole turn of `rolls` rolls, before its first roll.
  double TurnValue(int rolls);

 private:
  const SetValues& Level(int rollsLeft);
  // The expected worth of keeping the dice of keep number `keep` and rolling the rest, with
  // `level` the worth of each set after that roll.
  static double KeepValue(int keep, const SetValues& level);

  std::vector<SetValues> levels_;  // by rolls left
  double worstEnd_ = 0;            // the least any end is worth
  // By rolls left after the choice: the worth of keeping each keep of two to four dice.
  std::vector<std::vector<double>> keepValues_;
};

// Turns the choice into dice to throw again: every die beyond the kept faces, by place order.
std::array<bool, 6> DiscardsFor(const std::array<std::int32_t, 6>& dice, const TurnChoice& choice);

// The chances of the hand a turn of `rolls` rolls ends with, when after each roll with rolls
// left a player throws again as `choose` says: it fills pairs of (dice to throw again, chance);
// no dice thrown means standing.
using ChoiceChances = std::vector<std::pair<std::array<bool, 6>, double>>;
using ChooseDiscards =
    std::function<void(const std::array<std::int32_t, 6>& dice, int rollsLeft, ChoiceChances&)>;
SetValues EndChances(int rolls, const ChooseDiscards& choose);

}  // namespace dakto::pokerdice
