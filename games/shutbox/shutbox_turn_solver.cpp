/*
 * Solves a turn by dynamic programming over the 512 box masks. Every shut box leaves a smaller
 * mask, so the values for masks 0 up to 0x1FF can each read results already filled in. Lazily
 * built static tables give the sets of boxes making each total and the computer's fixed choice for
 * each mask and total. The TurnSolver constructor fills the one-die, two-dice and cup values for
 * its policy, and its accessors only read them. ComputerTurnScoreChances runs the same pass with
 * score distributions instead of odds.
 */
#include "games/shutbox/shutbox_turn_solver.h"

#include <algorithm>
#include <cmath>

#include "games/shutbox/shutbox_rules.h"

namespace dakto::shutbox {
namespace {

constexpr double kSame = 1e-12;
constexpr int kMostTotal = 12;
// Ways to throw each total with two dice, out of 36.
constexpr std::array<int, kMostTotal + 1> kTwoDiceWays = {0, 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};

// Every set of boxes adding up to each total; none needs more than four boxes.
const std::array<std::vector<int>, kMostTotal + 1>& SetsMaking() {
  // Masks are visited upwards, so each list is in ascending order: total 3 lists 0x003 (boxes 1
  // and 2) before 0x004 (box 3).
  static const auto kSets = [] {
    std::array<std::vector<int>, kMostTotal + 1> sets;
    for (int boxes = 1; boxes <= kAllBoxes; ++boxes) {
      const int sum = BoxesSum(boxes);
      if (sum <= kMostTotal) sets[sum].push_back(boxes);
    }
    return sets;
  }();
  return kSets;
}

// The computer's choice for every open set and total, as a mask.
const std::vector<int>& ComputerChoices() {
  static const std::vector<int> kChoices = [] {
    // Indexed open * 13 + total; the entries for total 0 stay 0.
    std::vector<int> choices((kAllBoxes + 1) * (kMostTotal + 1), 0);
    for (int open = 0; open <= kAllBoxes; ++open) {
      BoxSet set{};
      for (int n = 1; n <= 9; ++n) set[n] = (open & BoxBit(n)) != 0;
      for (int total = 1; total <= kMostTotal; ++total) {
        int mask = 0;
        for (int box : ChooseBoxes(set, total)) mask |= BoxBit(box);
        choices[open * (kMostTotal + 1) + total] = mask;
      }
    }
    return choices;
  }();
  return kChoices;
}

void AddWeighted(TurnValue& into, const TurnValue& value, double weight) {
  into.odds.first += weight * value.odds.first;
  into.odds.second += weight * value.odds.second;
  into.leftSum += weight * value.leftSum;
}

using ScoreChances = std::array<double, kMostTurnScore + 1>;

void AddChances(ScoreChances& into, const ScoreChances& from, double weight) {
  for (std::size_t s = 0; s < into.size(); ++s) into[s] += weight * from[s];
}

}  // namespace

ScoreChances ComputerTurnScoreChances() {
  // From each open set: the dice in the cup (one die from 6 or less), one die, two dice.
  std::vector<ScoreChances> cup(kAllBoxes + 1);
  std::vector<ScoreChances> oneDie(kAllBoxes + 1);
  std::vector<ScoreChances> twoDice(kAllBoxes + 1);
  // With all boxes shut, the turn scores 0 for certain.
  cup[0][0] = oneDie[0][0] = twoDice[0][0] = 1;
  const std::vector<int>& choices = ComputerChoices();
  for (int open = 1; open <= kAllBoxes; ++open) {
    const int left = BoxesSum(open);
    const auto after = [&](int total, const std::vector<ScoreChances>& next, ScoreChances& into,
                           double weight) {
      const int boxes = choices[open * (kMostTotal + 1) + total];
      if (boxes == 0) {
        // Nothing fits, so the turn ends scoring the sum still open.
        into[left] += weight;
      } else {
        // A one-die throw goes on with one die; a two-dice throw returns to the cup, where the
        // one-die choice is made again.
        AddChances(into, next[open & ~boxes], weight);
      }
    };
    for (int face = 1; face <= 6; ++face) after(face, oneDie, oneDie[open], 1.0 / 6.0);
    for (int total = 2; total <= kMostTotal; ++total)
      after(total, cup, twoDice[open], kTwoDiceWays[total] / 36.0);
    // A sum of 6 or less means boxes 7, 8 and 9 are all shut, so one die is allowed: open boxes 1
    // and 5 sum to 6 and throw one die.
    cup[open] = left <= 6 ? oneDie[open] : twoDice[open];
  }
  return cup[kAllBoxes];
}

int BoxesSum(int boxes) {
  int sum = 0;
  // Mask 0x005, boxes 1 and 3, sums to 4.
  for (int n = 1; n <= 9; ++n) sum += (boxes & BoxBit(n)) != 0 ? n : 0;
  return sum;
}

double Odds::Tie() const {
  return std::max(0.0, 1.0 - first - second);
}

TurnSolver::TurnSolver(const TurnEnds& ends, int mover, TurnPolicy policy)
    : ends_(ends), mover_(mover), policy_(policy) {
  // Shutting boxes only ever leads to a smaller mask, so the masks are solved upwards.
  const TurnValue allShut{ends_[0], 0.0};
  oneDie_[0] = twoDice_[0] = cup_[0] = allShut;
  for (int open = 1; open <= kAllBoxes; ++open) {
    oneDie_[open] = Throwing(open, false);
    twoDice_[open] = Throwing(open, true);
    // Both throwing values are computed first, since the Best policy compares them to choose.
    cup_[open] = ChoosesOneDie(open) ? oneDie_[open] : twoDice_[open];
  }
}

bool TurnSolver::ChoosesOneDie(int open) const {
  if (!OneDieAllowed(open) || open == 0) return false;
  if (policy_ == TurnPolicy::Computer) return BoxesSum(open) <= 6;
  return Better(oneDie_[open].odds, twoDice_[open].odds);
}

TurnValue TurnSolver::Throwing(int open, bool twoDice) const {
  TurnValue value{{0, 0}, 0};
  if (twoDice) {
    for (int total = 2; total <= kMostTotal; ++total) {
      AddWeighted(value, AfterThrow(open, total, true), kTwoDiceWays[total] / 36.0);
    }
  } else {
    for (int face = 1; face <= 6; ++face) AddWeighted(value, AfterThrow(open, face, false), 1.0 / 6.0);
  }
  return value;
}

TurnValue TurnSolver::AfterThrow(int open, int total, bool twoDice) const {
  const int boxes = ChosenBoxes(open, total, twoDice);
  if (boxes == 0) {
    const int left = BoxesSum(open);
    return {ends_[std::clamp(left, 0, kMostTurnScore)], static_cast<double>(left)};
  }
  return AfterShutting(open, boxes, twoDice);
}

TurnValue TurnSolver::AfterShutting(int open, int boxes, bool twoDice) const {
  const int next = open & ~boxes;
  return twoDice ? cup_[next] : oneDie_[next];
}

int TurnSolver::ChosenBoxes(int open, int total, bool twoDice) const {
  if (total < 1 || total > kMostTotal) return 0;
  if (policy_ == TurnPolicy::Computer) return ComputerChoices()[open * (kMostTotal + 1) + total];
  return BestWay(open, total, twoDice);
}

int TurnSolver::BestWay(int open, int total, bool twoDice) const {
  int best = 0;
  Odds bestOdds;
  for (int boxes : SetsMaking()[total]) {
    // Only sets that are wholly open count: open 0x005 with boxes 0x003 gives 0x001, not the set
    // itself, so that set is skipped.
    if ((boxes & open) != boxes) continue;
    const Odds odds = AfterShutting(open, boxes, twoDice).odds;
    // The first fitting set is taken; a later one replaces it only when strictly better, so ties
    // keep the smaller mask.
    if (best == 0 || Better(odds, bestOdds)) {
      best = boxes;
      bestOdds = odds;
    }
  }
  return best;
}

std::vector<int> TurnSolver::WaysToShut(int open, int total) {
  std::vector<int> ways;
  if (total < 1 || total > kMostTotal) return ways;
  for (int boxes : SetsMaking()[total]) {
    if ((boxes & open) == boxes) ways.push_back(boxes);
  }
  return ways;
}

// The mover's chance first; among equal chances a tie before a loss.
bool TurnSolver::Better(const Odds& a, const Odds& b) const {
  // With mover 1 or 2, 3 - mover_ is the other player.
  const double mine = a.Of(mover_) - b.Of(mover_);
  if (std::abs(mine) > kSame) return mine > 0;
  const double theirs = a.Of(3 - mover_) - b.Of(3 - mover_);
  // When the mover's own chances are equal, the option leaving the opponent less is better, which
  // means more tie. For player 1, first 0.4 / second 0.3 beats first 0.4 / second 0.5.
  return theirs < -kSame;
}

}  // namespace dakto::shutbox
