/*
 * Builds the record's text tables. Each game has a fixed list of columns, each a heading and a
 * function that turns one GameTally into a cell: ten shared results first, then the game's own
 * figures, then the coach's two judgement columns. StatisticsText walks the players in the
 * record's order and, for each recorded game, GameBlock makes one row per opponent, plus an "All"
 * row when there are several. Layout pads every column to its widest cell. A closing line per
 * player sums decisions over all games when any were judged.
 */
#include "shell/statistics_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dakto {
namespace {

std::string Whole(std::int64_t value) {
  return std::to_string(value);
}

// Returns "-" when there is nothing to divide by, otherwise one decimal: a sum of 1234 over a
// count of 10 gives "123.4".
std::string Average(std::int64_t sum, std::int64_t count) {
  if (count <= 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(sum) / static_cast<double>(count));
  return text;
}

// The share of judged decisions that were the best play; "-" before any decision is judged, which
// also keeps the division away from zero. For example, 12 best of 16 judged gives "75 %".
std::string BestPlays(const GameTally& t) {
  const DecisionTally& d = t.decisions;
  return d.judged > 0 ? PercentText(static_cast<double>(d.best) / static_cast<double>(d.judged)) : "-";
}

// givenAway is already a share, so it is printed as it stands, but only once some decision has
// been judged.
std::string GivenAway(const GameTally& t) {
  return t.decisions.judged > 0 ? PercentText(t.decisions.givenAway) : "-";
}

// These ten entries must stay in step with kSharedColumns, which tells the view how many leading
// columns are shared. Average divides the score sum by finished games, not started ones, and Best
// stays "-" until a score was kept.
const std::vector<StatisticsColumn> kShared = {
    {"Games", [](const GameTally& t) { return Whole(t.started); }},
    {"Ended", [](const GameTally& t) { return Whole(t.finished); }},
    {"Won", [](const GameTally& t) { return Whole(t.won); }},
    {"Lost", [](const GameTally& t) { return Whole(t.lost); }},
    {"Tied", [](const GameTally& t) { return Whole(t.tied); }},
    {"Streak", [](const GameTally& t) { return Whole(t.streak); }},
    {"Best run", [](const GameTally& t) { return Whole(t.bestStreak); }},
    {"Best", [](const GameTally& t) { return t.scored ? Whole(t.bestScore) : "-"; }},
    {"Average", [](const GameTally& t) { return Average(t.scoreSum, t.finished); }},
    {"Time", [](const GameTally& t) { return DurationText(t.seconds); }},
};

const StatisticsColumn kBestPlays{"Best plays", BestPlays};
const StatisticsColumn kGivenAway{"Given away", GivenAway};

// Takes the game's own columns by value and puts them between the shared results and the two
// judgement columns, so every table has the same head and tail.
std::vector<StatisticsColumn> With(std::vector<StatisticsColumn> own) {
  std::vector<StatisticsColumn> all = kShared;
  all.insert(all.end(), own.begin(), own.end());
  all.push_back(kBestPlays);
  all.push_back(kGivenAway);
  return all;
}

// hasBestTurn tells "no turn yet" apart from a best turn of 0.
std::string BestTurn(const GameTally& t) {
  return t.hasBestTurn ? Whole(t.bestTurn) : "-";
}

// Avg left divides the points summed over turns by the number of turns.
const std::vector<StatisticsColumn> kShutTheBox = With({
    {"Turns", [](const GameTally& t) { return Whole(t.turns); }},
    {"Avg left", [](const GameTally& t) { return Average(t.points, t.turns); }},
    {"Best turn", BestTurn},
    {"All shut", [](const GameTally& t) { return Whole(t.allShut); }},
});

const std::vector<StatisticsColumn> kTenThou = With({
    {"Turns", [](const GameTally& t) { return Whole(t.turns); }},
    {"Per turn", [](const GameTally& t) { return Average(t.points, t.turns); }},
    {"Best turn", BestTurn},
    {"Busts", [](const GameTally& t) { return Whole(t.busts); }},
    {"Disasters", [](const GameTally& t) { return Whole(t.disasters); }},
    {"Bonuses", [](const GameTally& t) { return Whole(t.bonuses); }},
});

// Best hand reads a negative bestHand as none seen yet.
const std::vector<StatisticsColumn> kPokerDice = With({
    {"Hands", [](const GameTally& t) { return Whole(t.hands); }},
    {"H won", [](const GameTally& t) { return Whole(t.handsWon); }},
    {"H lost", [](const GameTally& t) { return Whole(t.handsLost); }},
    {"H tied", [](const GameTally& t) { return Whole(t.handsTied); }},
    {"Coins won", [](const GameTally& t) { return Whole(t.coinsWon); }},
    {"Coins lost", [](const GameTally& t) { return Whole(t.coinsLost); }},
    {"Top pot won", [](const GameTally& t) { return Whole(t.biggestWin); }},
    {"Top pot lost", [](const GameTally& t) { return Whole(t.biggestLoss); }},
    {"Lost all", [](const GameTally& t) { return Whole(t.lostAll); }},
    {"Best hand",
     [](const GameTally& t) { return std::string(t.bestHand < 0 ? "-" : HandKindName(t.bestHand)); }},
});

// The name comes first, then one cell per column, so the row lines up with the heading row built
// from the same column list.
void AddRow(std::vector<std::vector<std::string>>& rows, const std::string& name, const GameTally& tally,
            const std::vector<StatisticsColumn>& columns) {
  std::vector<std::string> row{name};
  for (const StatisticsColumn& column : columns) row.push_back(column.figure(tally));
  rows.push_back(std::move(row));
}

// Two passes: the first finds each column's widest cell over all rows, headings included, growing
// widths to the longest row; the second pads. For example, cells "7" and "123" in one column both
// take width 3, so "7" is printed after the two-space gap as "  7".
std::string Layout(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::string out;
  for (const auto& row : rows) {
    // Every line is indented by two spaces.
    std::string line = "  ";
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string pad(widths[c] - row[c].size(), ' ');
      // The opponent's name reads from the left, the figures line up on the right.
      line += c == 0 ? row[c] + pad : "  " + pad + row[c];
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace

// Walks the kinds from the highest index down, so the best hand comes first, and skips kinds never
// rolled; ", " goes only between entries. Counts of 12 at one pair and 1 at five of a kind give
// "five of a kind 1, one pair 12".
std::string HandKindsText(const GameTally& total) {
  std::string line;
  for (int k = kPokerHandKinds - 1; k >= 0; --k) {
    if (total.kinds[static_cast<std::size_t>(k)] == 0) continue;
    line += (line.empty() ? "" : ", ") + std::string(HandKindName(k)) + " " +
            Whole(total.kinds[static_cast<std::size_t>(k)]);
  }
  return line;
}

namespace {

// Uses at(), so `player` must be in the record. Returns "" for a game with no opponents, so
// StatisticsText skips it. The All row appears only with two or more opponents, since with one it
// would repeat that row. Poker Dice adds the hands-rolled line once a hand was played. Every game
// adds the costliest decision when there is one. The trailing blank line separates blocks.
std::string GameBlock(const Statistics& statistics, const std::string& player, CoachGame game) {
  const auto& opponents = statistics.players.at(player).games[static_cast<std::size_t>(GameIndex(game))];
  if (opponents.empty()) return "";
  const auto& columns = StatisticsColumns(game);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> headings{"Opponent"};
  for (const StatisticsColumn& column : columns) headings.emplace_back(column.heading);
  rows.push_back(std::move(headings));
  for (const auto& [opponent, tally] : opponents) AddRow(rows, opponent, tally, columns);
  const GameTally total = statistics.Total(player, game);
  if (opponents.size() > 1) AddRow(rows, "All", total, columns);
  std::string out = player + " - " + GameTitle(game) + "\n" + Layout(rows);
  if (game == CoachGame::PokerDice && total.hands > 0)
    out += "  Hands rolled: " + HandKindsText(total) + "\n";
  if (const std::string costliest = CostliestText(total.decisions); !costliest.empty()) {
    out += "  Costliest decision: " + costliest + "\n";
  }
  return out + "\n";
}

}  // namespace

// Any value other than ShutTheBox and TenThou falls through to the Poker Dice columns.
const std::vector<StatisticsColumn>& StatisticsColumns(CoachGame game) {
  switch (game) {
    case CoachGame::ShutTheBox:
      return kShutTheBox;
    case CoachGame::TenThou:
      return kTenThou;
    case CoachGame::PokerDice:
      break;
  }
  return kPokerDice;
}

// Clamps the share below at 0 and caps it above, so the product fits a long long, then rounds to a
// whole percent: 0.634 gives 63.4 and "63 %".
std::string PercentText(double share) {
  return std::to_string(static_cast<long long>(std::lround(std::clamp(share, 0.0, 1e12) * 100))) + " %";
}

// Negative seconds count as 0. From an hour up, hours are unpadded and minutes and seconds take
// two digits: 3723 gives "1:02:03". Below an hour, 245 gives "4:05".
std::string DurationText(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(0, seconds);
  char text[40];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
  }
  return text;
}

// Out-of-range kinds are clamped to the nearest end, so -1 reads "no hand" and 9 reads "five of a
// kind".
const char* HandKindName(int kind) {
  static constexpr const char* kNames[kPokerHandKinds] = {"no hand",         "one pair",      "two pair",
                                                          "three of a kind", "straight",      "full house",
                                                          "four of a kind",  "five of a kind"};
  return kNames[std::clamp(kind, 0, kPokerHandKinds - 1)];
}

// Empty unless something was given away and its description is known; callers skip the line on "".
std::string CostliestText(const DecisionTally& decisions) {
  if (decisions.costliest <= 0 || decisions.costliestWhat.empty()) return "";
  return decisions.costliestWhat + " gave away " + PercentText(decisions.costliest);
}

// An empty record yields one line rather than no output. Each game's total is also added into
// `all`, so the closing line counts decisions over every game; it is printed only when at least
// one was judged, which keeps the division defined.
std::string StatisticsText(const Statistics& statistics) {
  if (statistics.players.empty()) return "No games recorded yet.\n";
  std::string out;
  for (const auto& [player, record] : statistics.players) {
    GameTally all;
    // Counts game indices from 0 and casts each to CoachGame, so the recorded games are the enum
    // values 0 to kRecordedGames - 1.
    for (int game = 0; game < kRecordedGames; ++game) {
      out += GameBlock(statistics, player, static_cast<CoachGame>(game));
      AddTally(all, statistics.Total(player, static_cast<CoachGame>(game)));
    }
    if (all.decisions.judged > 0) {
      out +=
          player + " - all games: best plays " +
          PercentText(static_cast<double>(all.decisions.best) / static_cast<double>(all.decisions.judged)) +
          " of " + Whole(all.decisions.judged) + " decisions, given away " +
          PercentText(all.decisions.givenAway) + "\n\n";
    }
  }
  return out;
}

}  // namespace dakto
