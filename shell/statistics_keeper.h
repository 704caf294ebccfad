#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/coach_report.h"
#include "shell/play_report.h"
#include "shell/preferences.h"
#include "shell/statistics.h"

namespace dakto {

// Who sits where, by the names the record keeps: a person's name, or the computer's level.
struct Seats {
  std::string first;
  std::string second;
  friend bool operator==(const Seats&, const Seats&) = default;
};

// The seats of `game` as the preferences set them: the first player, and the second player or
// the computer ("COMPUTER" in Shut The Box, its level in the other games).
Seats SeatsFor(const PreferencesBlock& prefs, CoachGame game);

// Turns the games' reports into the record: the game in progress, who plays it, since when, and
// each report's figures added to both seats' tallies. `now` is the platform's millisecond clock.
class StatisticsKeeper {
 public:
  explicit StatisticsKeeper(Statistics& statistics) : statistics_(statistics) {}

  void Begun(CoachGame game, const Seats& seats, std::uint32_t now);
  void Turn(const TurnReport& turn, const Seats& seats, std::uint32_t now);
  void Hand(const HandReport& hand, const Seats& seats, std::uint32_t now);
  void Finished(const GameReport& result, const Seats& seats, std::uint32_t now);
  void TableLeft(CoachGame game, const Seats& seats, std::uint32_t now);
  void Chances(const CoachChances& chances, const Seats& seats, std::uint32_t now);
  void Decision(const CoachDecision& decision, const Seats& seats, std::uint32_t now);
  // The game screen is left or the window closes: a game in progress stays started, unfinished.
  void Left(std::uint32_t now);
  // A game kept when the window closed goes on: it was started then, and is not started again.
  void Resumed(CoachGame game, const Seats& seats, std::uint32_t now);

  bool InProgress() const { return current_.on; }

 private:
  struct Current {
    bool on = false;
    CoachGame game = CoachGame::TenThou;
    Seats seats;
    std::uint32_t since = 0;
    std::int64_t net[3] = {0, 0, 0};  // Poker Dice coins won less lost, per seat
  };
  // Starts a game when none is in progress or the seats or the game changed (an option dialog
  // changed them: the old game is left).
  void Ensure(CoachGame game, const Seats& seats, std::uint32_t now);
  void Close(std::uint32_t now);
  static void AddPoint(std::vector<ChancePoint>& points, const ChancePoint& point, CoachGame game);
  GameTally& SeatTally(int seat);
  void Settle(int winner, std::int64_t firstScore, std::int64_t secondScore, std::uint32_t now);

  Statistics& statistics_;
  Current current_;
  // The coach's news of a game whose first report has not come yet.
  struct Pending {
    CoachGame game = CoachGame::TenThou;
    Seats seats;
    std::vector<ChancePoint> points;
  };
  Pending pending_;
  // A game has just been settled: its last news may still come.
  bool lateNews_ = false;
};

}  // namespace dakto
