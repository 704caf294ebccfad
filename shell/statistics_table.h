#pragma once

#include <string>
#include <vector>

#include "shell/statistics.h"

namespace dakto {

// One column of a game's table: its heading and the figure of one tally.
struct StatisticsColumn {
  const char* heading;
  std::string (*figure)(const GameTally& tally);
};

// The columns of one game's table, the results first, the game's own figures after them, the
// coach's judgement last.
const std::vector<StatisticsColumn>& StatisticsColumns(CoachGame game);
// How many of them are the results every game shares (the view shows them on their own row).
inline constexpr std::size_t kSharedColumns = 10;

// Shared wording.
std::string PercentText(double share);           // "63 %"
std::string DurationText(std::int64_t seconds);  // "1:02:03", "4:05"
const char* HandKindName(int kind);              // "five of a kind"
// How many hands of each kind, best first: "five of a kind 1, one pair 12".
std::string HandKindsText(const GameTally& tally);
// "turn 7: passing at 350 gave away 6 %", or "" when nothing was given away.
std::string CostliestText(const DecisionTally& decisions);

// The whole record as text tables, player by player, game by game, opponent by opponent.
std::string StatisticsText(const Statistics& statistics);

}  // namespace dakto
