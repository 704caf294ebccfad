#pragma once

// One turn of Shut The Box solved exactly: for every set of open boxes, what the player to move
// can expect from the dice still to come, given what each possible turn score is worth to both
// players. The coach plays the turn to win; the computer's own way of playing is valued the same
// way, so that its turns show true chances too.
//
// Boxes are held as masks: bit n - 1 is box n.

#include <array>
#include <vector>

namespace dakto::shutbox {

inline constexpr int kAllBoxes = 0x1FF;
inline constexpr int kMostTurnScore = 45;
// Boxes 7, 8 and 9: only with all three shut may a player throw one die.
inline constexpr int kHighBoxes = 0x1C0;

constexpr int BoxBit(int n) {
  return 1 << (n - 1);
}
int BoxesSum(int boxes);

// Both players' chances of winning the game; a tie is the rest.
struct Odds {
  double first = 0;
  double second = 0;
  double Of(int player) const { return player == 1 ? first : second; }
  double Tie() const;
};

// What a turn ending with each turn score (0 to 45) is worth.
using TurnEnds = std::array<Odds, kMostTurnScore + 1>;

// The chances from here, and the sum of the boxes expected to be left when the turn ends.
struct TurnValue {
  Odds odds;
  double leftSum = 0;
};

// Best: the player to move plays for his own chance of winning (a tie before a loss). Computer:
// the computer's fixed way: the fewest boxes, the largest first, and one die from 6 or less.
enum class TurnPolicy { Best, Computer };

// The chance of each turn score (0 to 45) when the computer plays a turn from all nine boxes.
std::array<double, kMostTurnScore + 1> ComputerTurnScoreChances();

class TurnSolver {
 public:
  TurnSolver(const TurnEnds& ends, int mover, TurnPolicy policy);

  // The dice in the cup: two dice in use (one die may still be chosen) or one.
  const TurnValue& AtCup(int open, bool twoDice) const { return twoDice ? cup_[open] : oneDie_[open]; }
  // Throwing two dice, or one, from the cup.
  const TurnValue& ThrowingTwo(int open) const { return twoDice_[open]; }
  const TurnValue& ThrowingOne(int open) const { return oneDie_[open]; }
  // May the player still choose one die, and does the policy?
  static bool OneDieAllowed(int open) { return (open & kHighBoxes) == 0; }
  bool ChoosesOneDie(int open) const;
  // The dice show `total`: the boxes the policy shuts (0 when nothing can be shut), every way
  // to shut boxes for it, and what shutting `boxes` leads to.
  int ChosenBoxes(int open, int total, bool twoDice) const;
  static std::vector<int> WaysToShut(int open, int total);
  TurnValue AfterShutting(int open, int boxes, bool twoDice) const;
  // The dice show `total` and the policy plays on.
  TurnValue AfterThrow(int open, int total, bool twoDice) const;

  // Is `a` better than `b` for the player to move?
  bool Better(const Odds& a, const Odds& b) const;
  int Mover() const { return mover_; }

 private:
  int BestWay(int open, int total, bool twoDice) const;
  TurnValue Throwing(int open, bool twoDice) const;

  TurnEnds ends_;
  int mover_;
  TurnPolicy policy_;
  std::array<TurnValue, kAllBoxes + 1> oneDie_{};
  std::array<TurnValue, kAllBoxes + 1> twoDice_{};
  std::array<TurnValue, kAllBoxes + 1> cup_{};
};

}  // namespace dakto::shutbox
