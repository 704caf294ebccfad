/*
 * Converts the Statistics record to and from the text of statistics.json with nlohmann::json. The
 * kCountFields table drives both directions for the whole-number fields, and each field is tagged
 * with the games it belongs to, so EncodeTally and DecodeTally stay in step. Decoding never relies
 * on exceptions: every helper returns false on a wrong shape or type, and DecodeStatistics turns
 * any false into an empty result. Fields that are absent keep their defaults.
 */
#include "shell/statistics_json.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace dakto {
namespace {

using Json = nlohmann::json;

// The whole-number fields, by their names in the file; a field of another game is left out.
struct CountField {
  const char* name;
  // A pointer to the GameTally member, read and written as tally.*member.
  std::int64_t GameTally::*member;
  int games;  // bits of GameIndex; 7: every game
};

constexpr int kStb = 1 << 0;
constexpr int kTen = 1 << 1;
constexpr int kPoker = 1 << 2;
// Bit n stands for game index n, as tested by InGame.
constexpr int kAll = kStb | kTen | kPoker;

constexpr CountField kCountFields[] = {
    {"started", &GameTally::started, kAll},
    {"finished", &GameTally::finished, kAll},
    {"won", &GameTally::won, kAll},
    {"lost", &GameTally::lost, kAll},
    {"tied", &GameTally::tied, kAll},
    {"streak", &GameTally::streak, kAll},
    {"best_streak", &GameTally::bestStreak, kAll},
    {"score_sum", &GameTally::scoreSum, kAll},
    {"seconds", &GameTally::seconds, kAll},
    {"last_played", &GameTally::lastPlayed, kAll},
    {"turns", &GameTally::turns, kStb | kTen},
    {"points", &GameTally::points, kStb | kTen},
    {"all_shut", &GameTally::allShut, kStb},
    {"busts", &GameTally::busts, kTen},
    {"disasters", &GameTally::disasters, kTen},
    {"last_die_bonuses", &GameTally::bonuses, kTen},
    {"hands", &GameTally::hands, kPoker},
    {"hands_won", &GameTally::handsWon, kPoker},
    {"hands_lost", &GameTally::handsLost, kPoker},
    {"hands_tied", &GameTally::handsTied, kPoker},
    {"lost_all", &GameTally::lostAll, kPoker},
    {"coins_won", &GameTally::coinsWon, kPoker},
    {"coins_lost", &GameTally::coinsLost, kPoker},
    {"biggest_pot_won", &GameTally::biggestWin, kPoker},
    {"biggest_pot_lost", &GameTally::biggestLoss, kPoker},
};

bool InGame(const CountField& field, int game) {
  // Example: turns carries kStb | kTen, which is 3. For game 2, 1 << 2 is 4, and 3 & 4 is 0, so
  // the field is skipped.
  return (field.games & (1 << game)) != 0;
}

Json EncodeTally(const GameTally& tally, int game) {
  Json out = Json::object();
  for (const CountField& field : kCountFields) {
    if (InGame(field, game)) out[field.name] = tally.*field.member;
  }
  // best_score and best_turn are written only when set, and on reading, their presence is what
  // sets scored and hasBestTurn.
  if (tally.scored) out["best_score"] = tally.bestScore;
  if (tally.hasBestTurn) out["best_turn"] = tally.bestTurn;
  if (game == GameIndex(CoachGame::PokerDice)) {
    out["best_hand"] = tally.bestHand;
    // Written as an array of kPokerHandKinds counts, and DecodeTally requires exactly that length.
    out["hand_kinds"] = tally.kinds;
  }
  const DecisionTally& d = tally.decisions;
  // The decision figures are written for every game.
  out["decisions"] = {{"judged", d.judged},
                      {"best", d.best},
                      {"given_away", d.givenAway},
                      {"costliest", d.costliest},
                      {"costliest_what", d.costliestWhat}};
  return out;
}

// Reading without exceptions: each getter answers false for a missing or mistyped value.
bool GetInt(const Json& object, const char* name, std::int64_t& into, bool required) {
  const auto found = object.find(name);
  // A missing optional value leaves `into` as it was, so the field keeps its default.
  if (found == object.end()) return !required;
  // Floating-point values are refused; only integers are accepted.
  if (!found->is_number_integer()) return false;
  into = found->get<std::int64_t>();
  return true;
}

bool GetNumber(const Json& object, const char* name, double& into) {
  const auto found = object.find(name);
  if (found == object.end()) return true;
  // Integers are accepted here as well as floating-point values.
  if (!found->is_number()) return false;
  into = found->get<double>();
  return true;
}

bool GetText(const Json& object, const char* name, std::string& into) {
  const auto found = object.find(name);
  if (found == object.end()) return true;
  if (!found->is_string()) return false;
  into = found->get<std::string>();
  return true;
}

bool DecodeDecisions(const Json& in, DecisionTally& d) {
  if (!in.is_object()) return false;
  return GetInt(in, "judged", d.judged, false) && GetInt(in, "best", d.best, false) &&
         GetNumber(in, "given_away", d.givenAway) && GetNumber(in, "costliest", d.costliest) &&
         GetText(in, "costliest_what", d.costliestWhat);
}

bool DecodeTally(const Json& in, int game, GameTally& tally) {
  if (!in.is_object()) return false;
  for (const CountField& field : kCountFields) {
    // A field of another game that is present in the file is not read, so it is neither an error
    // nor kept.
    if (InGame(field, game) && !GetInt(in, field.name, tally.*field.member, false)) return false;
  }
  if (in.contains("best_score")) {
    tally.scored = true;
    if (!GetInt(in, "best_score", tally.bestScore, true)) return false;
  }
  if (in.contains("best_turn")) {
    tally.hasBestTurn = true;
    if (!GetInt(in, "best_turn", tally.bestTurn, true)) return false;
  }
  std::int64_t bestHand = -1;
  // bestHand stays -1 when absent, and a value outside -1 to kPokerHandKinds - 1 makes the file
  // damaged. It is read for every game, not only Poker Dice.
  if (!GetInt(in, "best_hand", bestHand, false) || bestHand < -1 || bestHand >= kPokerHandKinds) return false;
  tally.bestHand = static_cast<int>(bestHand);
  if (const auto kinds = in.find("hand_kinds"); kinds != in.end()) {
    // A list of the wrong length is rejected rather than padded or cut.
    if (!kinds->is_array() || kinds->size() != tally.kinds.size()) return false;
    for (std::size_t k = 0; k < tally.kinds.size(); ++k) {
      if (!(*kinds)[k].is_number_integer()) return false;
      tally.kinds[k] = (*kinds)[k].get<std::int64_t>();
    }
  }
  // Missing decisions leave their defaults.
  if (const auto d = in.find("decisions"); d != in.end() && !DecodeDecisions(*d, tally.decisions))
    return false;
  return true;
}

bool DecodePlayer(const Json& in, PlayerRecord& record) {
  if (!in.is_object() || !GetInt(in, "last_played", record.lastPlayed, false)) return false;
  const auto games = in.find("games");
  // A record without games is valid.
  if (games == in.end()) return true;
  if (!games->is_object()) return false;
  for (int game = 0; game < kRecordedGames; ++game) {
    // Only the known game keys are looked up, so any other key under games is ignored.
    const auto opponents = games->find(GameKey(static_cast<CoachGame>(game)));
    if (opponents == games->end()) continue;
    if (!opponents->is_object()) return false;
    for (const auto& [opponent, tally] : opponents->items()) {
      // The opponent's tally is created in place by operator[] and then filled by DecodeTally.
      if (!DecodeTally(tally, game, record.games[static_cast<std::size_t>(game)][opponent])) return false;
    }
  }
  return true;
}

bool DecodeLastGame(const Json& in, LastGame& last) {
  if (!in.is_object() || !GetText(in, "first", last.first) || !GetText(in, "second", last.second))
    return false;
  const auto chances = in.find("chances");
  if (chances == in.end()) return true;
  if (!chances->is_array()) return false;
  for (const Json& point : *chances) {
    // Each point is the triple EncodeStatistics writes: the turn as an integer, then both chances
    // as numbers.
    if (!point.is_array() || point.size() != 3 || !point[0].is_number_integer() || !point[1].is_number() ||
        !point[2].is_number())
      return false;
    last.chances.push_back({point[0].get<int>(), point[1].get<double>(), point[2].get<double>()});
  }
  return true;
}

}  // namespace

std::string EncodeStatistics(const Statistics& statistics) {
  Json players = Json::object();
  for (const auto& [name, record] : statistics.players) {
    Json games = Json::object();
    for (int game = 0; game < kRecordedGames; ++game) {
      const auto& opponents = record.games[static_cast<std::size_t>(game)];
      // Games without opponents are left out; a player with none still appears, with an empty
      // games object.
      if (opponents.empty()) continue;
      Json byOpponent = Json::object();
      for (const auto& [opponent, tally] : opponents) byOpponent[opponent] = EncodeTally(tally, game);
      games[GameKey(static_cast<CoachGame>(game))] = std::move(byOpponent);
    }
    players[name] = {{"last_played", record.lastPlayed}, {"games", std::move(games)}};
  }
  Json lastGames = Json::object();
  for (int game = 0; game < kRecordedGames; ++game) {
    const LastGame& last = statistics.lastGames[static_cast<std::size_t>(game)];
    // A last game with both names empty is the unused default and is left out.
    if (last.first.empty() && last.second.empty()) continue;
    Json chances = Json::array();
    for (const ChancePoint& point : last.chances) chances.push_back({point.turn, point.first, point.second});
    lastGames[GameKey(static_cast<CoachGame>(game))] = {
        {"first", last.first}, {"second", last.second}, {"chances", std::move(chances)}};
  }
  // The version is written so that DecodeStatistics can refuse a file of another version.
  const Json out = {{"version", Statistics::kVersion},
                    {"sequence", statistics.sequence},
                    {"players", std::move(players)},
                    {"last_games", std::move(lastGames)}};
  // Invalid UTF-8 in a name is replaced rather than thrown over.
  return out.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<Statistics> DecodeStatistics(const std::string& text) {
  // With exceptions off, parse returns a discarded value on malformed text instead of throwing.
  const Json in = Json::parse(text, nullptr, false);
  if (in.is_discarded() || !in.is_object()) return std::nullopt;
  std::int64_t version = 0;
  // The version is required and must equal kVersion; sequence, players and last_games may be
  // missing.
  if (!GetInt(in, "version", version, true) || version != Statistics::kVersion) return std::nullopt;
  Statistics statistics;
  if (!GetInt(in, "sequence", statistics.sequence, false)) return std::nullopt;
  if (const auto players = in.find("players"); players != in.end()) {
    if (!players->is_object()) return std::nullopt;
    for (const auto& [name, record] : players->items()) {
      if (!DecodePlayer(record, statistics.players[name])) return std::nullopt;
    }
  }
  if (const auto lastGames = in.find("last_games"); lastGames != in.end()) {
    if (!lastGames->is_object()) return std::nullopt;
    for (int game = 0; game < kRecordedGames; ++game) {
      const auto last = lastGames->find(GameKey(static_cast<CoachGame>(game)));
      if (last != lastGames->end() &&
          !DecodeLastGame(*last, statistics.lastGames[static_cast<std::size_t>(game)]))
        return std::nullopt;
    }
  }
  return statistics;
}

}  // namespace dakto
