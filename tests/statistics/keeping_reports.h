#pragma once

#include "shell/statistics_keeper.h"
#include "tests/host/test_game_shell.h"

namespace dakto::testing {

// The record a window would keep from the reports a test's shell collected, in their order
// (turns, hands, then the ends), the clock standing still.
inline Statistics RecordOf(const TestGameShell& shell, CoachGame game) {
  Statistics record;
  StatisticsKeeper keeper(record);
  const Seats seats = SeatsFor(shell.prefs, game);
  for (const TurnReport& turn : shell.turns) keeper.Turn(turn, seats, 0);
  for (const HandReport& hand : shell.hands) keeper.Hand(hand, seats, 0);
  for (const GameReport& result : shell.results) keeper.Finished(result, seats, 0);
  for (CoachGame left : shell.tablesLeft) keeper.TableLeft(left, seats, 0);
  keeper.Left(0);
  return record;
}

inline const GameTally& TallyOf(const Statistics& record, const std::string& player, CoachGame game,
                                const std::string& opponent) {
  return record.players.at(player).games[static_cast<std::size_t>(GameIndex(game))].at(opponent);
}

}  // namespace dakto::testing
