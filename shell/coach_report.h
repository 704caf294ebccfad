#pragma once

// What the coach tells the rest of the program as a game goes on: each player's chance of winning
// now, and its judgement of each decision a seat made. The games work these out (each from its own
// exact tables and solves) and hand them to the shell, which keeps what it needs (the statistics).

#include <string>

namespace dakto {

enum class CoachGame { ShutTheBox, TenThou, PokerDice };

// Both players' chances of winning the game (in Poker Dice, the hand), a tie being the rest:
// first + second + tie is 1.
struct CoachChances {
  CoachGame game = CoachGame::TenThou;
  // The turn (Shut The Box, 10,000) or hand (Poker Dice) they belong to, counted from 1.
  int turn = 1;
  double first = 0.5;
  double second = 0.5;
  double tie = 0;
};

// One decision of the seat (1 or 2) judged by the coach: its chance of winning with the best move
// and with the move it made (equal when the move was a best one), and the decision in words for a
// player to recognise, without the verdict: "turn 7: passing at 350".
struct CoachDecision {
  CoachGame game = CoachGame::TenThou;
  int seat = 1;
  double bestChance = 0;
  double madeChance = 0;
  std::string what;
};

}  // namespace dakto
