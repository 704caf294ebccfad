#pragma once

// 10,000: the MAGE's play through one turn at one total, as a graph. Its nodes are the rolls it
// can come to make, each with where every way the dice can fall takes it: another roll, a bank or
// the disaster (dice that leave the same ways to set aside are one way). Grown once for a turn,
// it tells how the turn ends from any state of it, and what the turn is worth to the opponent
// from any state, without following the MAGE's play through the dice again.

#include <cstdint>
#include <utility>
#include <vector>

#include "games/tenthou/tenthou_best_reply.h"
#include "games/tenthou/tenthou_turn_solver.h"

namespace dakto::tenthou {

class MageTurnGraph {
 public:
  // Where the MAGE's play stands: a roll about to be made (0 and up), or the turn's end.
  using Place = std::int32_t;
  static constexpr Place kDisaster = -1;
  // A bank of `steps` steps; a bust banks none. Banks beyond kOutcomeSteps count as that many.
  static Place Banked(int steps);
  static Place TurnStart();

  // The MAGE's turns with its total at `total` points; grown from the turn's first roll.
  explicit MageTurnGraph(std::int32_t total);

  std::int32_t Total() const { return total_; }
  // How much the graph holds, for the benchmarks.
  std::size_t Rolls() const { return nodes_.size(); }
  std::size_t Ways() const { return wayTo_.size(); }
  std::size_t Bytes() const;

  // Where the turn in the game's state goes next as the MAGE plays it (its seat to move, its total
  // this graph's).
  Place Next(const TenThouState& state) const;
  // How the turn ends from `place`.
  TurnOutcomes Outcomes(Place place);
  // What the turn is worth from `place` once its ends are worth `ends` (Value, which works out
  // every roll's worth); the ends keep their worth until Value is called again.
  void Value(TurnEndValues ends);
  double Worth(Place place);

 private:
  // A roll, with where each way the dice can fall takes it: ways [firstWay, firstWay + ways).
  struct Node {
    Place at;
    std::uint32_t firstWay = 0;
    std::uint32_t ways = 0;
  };

  // Adds every roll the MAGE's play can reach from `from`.
  void Grow(Place from);
  void WaysFrom(Place at, std::vector<std::pair<Place, double>>& ways) const;
  std::int32_t NodeAt(Place place) const;
  Place Choose(int step, int inPlay, int k, const std::vector<Selection>& selections, bool scored, bool bonusTry,
               bool firstTry) const;
  Place NothingTaken(int step, int inPlay, int k, bool firstTry) const;
  double TakeValue(int step, int inPlay, int k, const Selection& take, bool bonusTry) const;
  Place Taken(int step, int inPlay, int k, const Selection& take, bool bonusTry) const;
  Place Then(int step, int left, int k) const;
  double EndWorth(Place end) const;
  void Revalue();

  std::int32_t total_;
  TurnSolver solver_;
  std::vector<Node> nodes_;
  // Each way leads to a node (0 and up) or to an end of the turn (a Place below 0), by its chance.
  std::vector<std::int32_t> wayTo_;
  std::vector<double> wayChance_;
  // The nodes by their places, for finding one; and the latest in the turn first, which is an
  // order in which every way leads to a node already passed.
  std::vector<std::pair<Place, std::int32_t>> byPlace_;
  std::vector<std::int32_t> latestFirst_;
  TurnEndValues ends_;
  std::vector<double> worth_;  // by node; empty until asked for after the graph grew
};

}  // namespace dakto::tenthou
