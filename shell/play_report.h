#pragma once

// What a game tells the shell about its play as it goes, for the players' records: each turn or
// hand when it is settled, and each game when it is over. Seats are 1 (the first player) and 2
// (the second player or the computer); the shell knows who sits in them.

#include <cstdint>

#include "shell/coach_report.h"

namespace dakto {

// One turn of Shut The Box or 10,000, as it ended.
struct TurnReport {
  CoachGame game = CoachGame::TenThou;
  int seat = 1;
  // Shut The Box: the sum of the boxes left open; 10,000: the points banked (0 when lost).
  std::int64_t points = 0;
  bool allShut = false;       // Shut The Box: all nine boxes shut
  bool bust = false;          // 10,000: a roll that scored nothing took the turn's points
  bool disaster = false;      // 10,000: four twos took the turn and the total
  bool lastDieBonus = false;  // 10,000: the last die's bonus was taken and banked
};

// Hand categories as Poker Dice numbers them: 0 no hand ... 7 five of a kind.
inline constexpr int kPokerHandKinds = 8;

// One settled hand of Poker Dice.
struct HandReport {
  int winner = 0;  // 1, 2, or 0 for a tie
  std::uint32_t bet = 0;
  int firstKind = 0;  // 0 .. kPokerHandKinds - 1
  int secondKind = 0;
  bool firstLostAll = false;
  bool secondLostAll = false;
};

// A game played to its end. `first` and `second` are the final totals (Shut The Box: lower wins;
// 10,000: higher wins); Poker Dice, whose game ends when the players leave the table between
// hands, gives nothing here: its record is the sum of its hands.
struct GameReport {
  CoachGame game = CoachGame::TenThou;
  std::int64_t first = 0;
  std::int64_t second = 0;
  int winner = 0;  // 1, 2, or 0 for a tie
};

}  // namespace dakto
