/*
 * Holds each player's record as maps keyed by player name and then by opponent name, and keeps
 * them bounded by dropping the entries touched least recently. Statistics::Tally is the single way
 * in for writes. It bumps the shared sequence counter and stamps both the player record and the
 * tally with it, and DropLeastLately later compares those stamps. Total and AddTally fold a
 * player's tallies against each opponent into one summary for display.
 */
#include "shell/statistics.h"

#include <algorithm>

namespace dakto {
namespace {

template <class Map>
void DropLeastLately(Map& map, std::size_t bound, const std::string& keep) {
  // Each pass removes the entry with the smallest lastPlayed other than `keep`, until the map
  // fits; when only `keep` is left, the loop returns instead of spinning.
  while (map.size() > bound) {
    auto oldest = map.end();
    for (auto it = map.begin(); it != map.end(); ++it) {
      if (it->first == keep) continue;
      if (oldest == map.end() || it->second.lastPlayed < oldest->second.lastPlayed) oldest = it;
    }
    if (oldest == map.end()) return;
    map.erase(oldest);
  }
}

}  // namespace

const char* GameKey(CoachGame game) {
  switch (game) {
    case CoachGame::ShutTheBox:
      return "shut_the_box";
    case CoachGame::TenThou:
      return "10000";
    case CoachGame::PokerDice:
      return "poker_dice";
  }
  // Returned for a value outside the enum; GameTitle does the same.
  return "";
}

const char* GameTitle(CoachGame game) {
  switch (game) {
    case CoachGame::ShutTheBox:
      return "Shut The Box";
    case CoachGame::TenThou:
      return "10,000";
    case CoachGame::PokerDice:
      return "Poker Dice";
  }
  return "";
}

GameTally& Statistics::Tally(const std::string& player, CoachGame game, const std::string& opponent) {
  ++sequence;
  PlayerRecord& record = players[player];
  record.lastPlayed = sequence;
  auto& opponents = record.games[static_cast<std::size_t>(GameIndex(game))];
  GameTally& tally = opponents[opponent];
  tally.lastPlayed = sequence;
  // Opponents are trimmed first. `keep` is never dropped in either call, so the player and the
  // opponent just stamped survive.
  DropLeastLately(opponents, kMaxOpponents, opponent);
  DropLeastLately(players, kMaxPlayers, player);
  // The tally is looked up again so that the reference returned is the map's entry after trimming.
  return players[player].games[static_cast<std::size_t>(GameIndex(game))][opponent];
}

void AddTally(GameTally& into, const GameTally& from) {
  into.started += from.started;
  into.finished += from.finished;
  into.won += from.won;
  into.lost += from.lost;
  into.tied += from.tied;
  // Streaks are not added: the larger is kept, so a total shows the longest streak against any
  // single opponent.
  into.streak = std::max(into.streak, from.streak);
  into.bestStreak = std::max(into.bestStreak, from.bestStreak);
  // An unscored tally never replaces or lowers the best score.
  if (from.scored) into.bestScore = into.scored ? std::max(into.bestScore, from.bestScore) : from.bestScore;
  into.scored = into.scored || from.scored;
  into.scoreSum += from.scoreSum;
  into.seconds += from.seconds;
  into.turns += from.turns;
  into.points += from.points;
  into.allShut += from.allShut;
  into.busts += from.busts;
  into.disasters += from.disasters;
  into.bonuses += from.bonuses;
  into.hands += from.hands;
  into.handsWon += from.handsWon;
  into.handsLost += from.handsLost;
  into.handsTied += from.handsTied;
  into.lostAll += from.lostAll;
  into.coinsWon += from.coinsWon;
  into.coinsLost += from.coinsLost;
  into.biggestWin = std::max(into.biggestWin, from.biggestWin);
  into.biggestLoss = std::max(into.biggestLoss, from.biggestLoss);
  into.bestHand = std::max(into.bestHand, from.bestHand);
  for (std::size_t k = 0; k < into.kinds.size(); ++k) into.kinds[k] += from.kinds[k];
  DecisionTally& d = into.decisions;
  d.judged += from.decisions.judged;
  d.best += from.decisions.best;
  d.givenAway += from.decisions.givenAway;
  // On equal costs, the decision already in `into` stays.
  if (from.decisions.costliest > d.costliest) {
    d.costliest = from.decisions.costliest;
    d.costliestWhat = from.decisions.costliestWhat;
  }
  into.lastPlayed = std::max(into.lastPlayed, from.lastPlayed);
}

GameTally Statistics::Total(const std::string& player, CoachGame game) const {
  GameTally total;
  const auto found = players.find(player);
  // A player with no record gets an empty tally.
  if (found == players.end()) return total;
  for (const auto& [opponent, tally] : found->second.games[static_cast<std::size_t>(GameIndex(game))]) {
    // The best turn depends on the game: the lowest sum left, or the most banked.
    if (tally.hasBestTurn) {
      const bool better =
          !total.hasBestTurn ||
          (game == CoachGame::ShutTheBox ? tally.bestTurn < total.bestTurn : tally.bestTurn > total.bestTurn);
      if (better) total.bestTurn = tally.bestTurn;
      total.hasBestTurn = true;
    }
    // bestTurn is chosen above, with the direction set by the game, because AddTally leaves it
    // alone.
    AddTally(total, tally);
  }
  return total;
}

void Statistics::Clear(const std::string& player) {
  players.erase(player);
  // The removal counts as a change in the sequence.
  ++sequence;
}

}  // namespace dakto
