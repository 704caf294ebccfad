#pragma once

// The coach's table: both players' chances of winning a game of Shut The Box at the start of
// every round (totals below 100), and at the start of the second player's turn, against the
// computer or against a second person who plays to win as the coach does. Every turn in between
// is solved exactly from these (shutbox_turn_solver.h) when it is needed.
//
// tools/shutbox_coach makes resources/SHUTBOX_COACH.bin with SolveFrom(table, 0).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "games/shutbox/shutbox_turn_solver.h"

namespace dakto::shutbox {

// A total that ends the game at the end of its round.
inline constexpr int kGoal = 100;
// The first player's total after his turn: at most 99 + 45.
inline constexpr int kMostFirstTotal = kGoal - 1 + kMostTurnScore;

enum class Opponent { Computer, Person };

class CoachTable {
 public:
  CoachTable();

  // The start of a round, both totals below 100.
  Odds RoundStart(Opponent opponent, int t1, int t2) const;
  void SetRoundStart(Opponent opponent, int t1, int t2, Odds odds);
  // The start of the second player's turn against a person: the first player's total already
  // counts his turn (0 to 144), the second's is below 100.
  Odds SecondTurnStart(int t1, int t2) const;
  void SetSecondTurnStart(int t1, int t2, Odds odds);

  std::vector<std::uint8_t> Encode() const;
  static std::optional<CoachTable> Decode(std::span<const std::uint8_t> bytes);

 private:
  std::vector<double> vsComputer_;
  std::vector<double> vsPerson_;
  std::vector<double> secondTurn_;
};

// The table built into the program, read when first asked for; nullptr if it is missing or damaged.
const CoachTable* BuiltInCoachTable();

// Both players' chances when a round ends with these totals: final once one reaches 100.
Odds RoundEnd(const CoachTable& table, Opponent opponent, int t1, int t2);
// What each score of the first player's turn is worth, the totals being t1 and t2.
TurnEnds FirstTurnEnds(const CoachTable& table, Opponent opponent, int t1, int t2);
// What each score of the second player's turn is worth, the first having reached t1.
TurnEnds SecondTurnEnds(const CoachTable& table, Opponent opponent, int t1, int t2);
// How the computer's turns end: the chance of each turn score from all nine boxes.
const std::array<double, kMostTurnScore + 1>& ComputerTurnScores();

// Solves every round start with both totals at least `low`, and the second turns they lead to,
// highest totals first. Those read only each other, so any such corner of the table can be
// solved alone and comes out the same as in the whole.
void SolveFrom(CoachTable& table, int low);

}  // namespace dakto::shutbox
