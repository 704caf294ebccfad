#pragma once

// Every player's record: per player name, per game, per opponent. The computer's seats are
// players too, under their level's name ("APPRENTICE", "MAGE", "WIZARD", "COMPUTER"), so the
// levels' records stand beside the people's. Only summaries are kept, never a log, so the record
// stays small however long it is played.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "shell/coach_report.h"
#include "shell/play_report.h"

namespace dakto {

inline constexpr int kRecordedGames = 3;
constexpr int GameIndex(CoachGame game) {
  return static_cast<int>(game);
}
// The game's key in statistics.json and its name on screen.
const char* GameKey(CoachGame game);
const char* GameTitle(CoachGame game);

// The coach's judgements of one player's decisions.
struct DecisionTally {
  std::int64_t judged = 0;
  std::int64_t best = 0;      // the move made was a best one
  double givenAway = 0;       // chance of winning given away, summed over the decisions
  double costliest = 0;       // the most given away by one decision
  std::string costliestWhat;  // that decision in words: "turn 7: passing at 350"
};

// One player's record in one game against one opponent.
struct GameTally {
  std::int64_t started = 0, finished = 0, won = 0, lost = 0, tied = 0;
  std::int64_t streak = 0, bestStreak = 0;
  // The final score that counts, higher being better: Shut The Box the margin (the opponent's
  // total less the player's), 10,000 the total, Poker Dice the coins won less lost at the table.
  bool scored = false;
  std::int64_t bestScore = 0, scoreSum = 0;
  std::int64_t seconds = 0;
  // Shut The Box and 10,000 turns. `points` sums the sum left (Shut The Box) or the points
  // banked (10,000); the best turn is the lowest sum left, or the most banked.
  std::int64_t turns = 0, points = 0;
  bool hasBestTurn = false;
  std::int64_t bestTurn = 0;
  std::int64_t allShut = 0;                            // Shut The Box
  std::int64_t busts = 0, disasters = 0, bonuses = 0;  // 10,000
  // Poker Dice hands.
  std::int64_t hands = 0, handsWon = 0, handsLost = 0, handsTied = 0, lostAll = 0;
  std::int64_t coinsWon = 0, coinsLost = 0, biggestWin = 0, biggestLoss = 0;
  int bestHand = -1;  // a kind, or -1 before the first hand
  std::array<std::int64_t, kPokerHandKinds> kinds{};
  DecisionTally decisions;
  std::int64_t lastPlayed = 0;  // the record's sequence number when last touched
};

struct PlayerRecord {
  // Per game, per opponent.
  std::array<std::map<std::string, GameTally>, kRecordedGames> games;
  std::int64_t lastPlayed = 0;
};

// Both players' chances of winning after a turn (the last news of that turn).
struct ChancePoint {
  int turn = 1;
  double first = 0.5;
  double second = 0.5;
};

// The last game of one kind: who sat where and the chances turn by turn.
struct LastGame {
  std::string first, second;
  std::vector<ChancePoint> chances;
};

struct Statistics {
  static constexpr int kVersion = 1;
  // The bounds that keep the file small: the players played most lately are kept.
  static constexpr std::size_t kMaxPlayers = 32;
  static constexpr std::size_t kMaxOpponents = 8;
  static constexpr std::size_t kMaxChancePoints = 300;
  static constexpr std::size_t kMaxWhatLength = 80;

  std::map<std::string, PlayerRecord> players;
  std::array<LastGame, kRecordedGames> lastGames;
  std::int64_t sequence = 0;  // counts every change, to know what was played most lately

  // The tally of `player` against `opponent`, made when missing; drops the records played least
  // lately when there are more than the bounds allow.
  GameTally& Tally(const std::string& player, CoachGame game, const std::string& opponent);
  // Sums over the opponents of one game (all opponents when `opponent` is empty).
  GameTally Total(const std::string& player, CoachGame game) const;
  void Clear(const std::string& player);
};

// Adds one tally's figures to another's (the streaks and bests take the larger).
void AddTally(GameTally& into, const GameTally& from);

}  // namespace dakto
