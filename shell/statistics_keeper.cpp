/*
 * Turns the stream of game events (begun, resumed, turns, hands, decisions, chances, results and
 * leaving) into updates of the Statistics record. current_ holds the game in progress with its
 * seats, start time and net coins per seat; Ensure opens it on a game's first report, and Close
 * adds the elapsed seconds. Chances that arrive before any report wait in pending_ until Ensure
 * opens their game. lateNews_ lets chances that follow a game's end still reach its chart. Every
 * tally write goes through SeatTally, so each one also stamps the record as played lately.
 */
#include "shell/statistics_keeper.h"

#include <algorithm>
#include <cmath>

namespace dakto {
namespace {

double Chance(double value) {
  // NaN or infinite chances count as 0; all others are clamped to the range 0 to 1.
  return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

void AddResult(GameTally& tally, int outcome, std::int64_t score) {
  ++tally.finished;
  // A game kept from an earlier run whose start was never seen still counts as begun.
  tally.started = std::max(tally.started, tally.finished);
  if (outcome > 0) {
    ++tally.won;
    // Example: with streak 2 and bestStreak 2, a win makes both 3; a loss or tie then resets
    // streak to 0 and leaves bestStreak at 3.
    tally.bestStreak = std::max(tally.bestStreak, ++tally.streak);
  } else {
    (outcome < 0 ? tally.lost : tally.tied) += 1;
    tally.streak = 0;
  }
  // The first scored result sets bestScore even when it is negative, since an unscored bestScore
  // of 0 is not a real score.
  tally.bestScore = tally.scored ? std::max(tally.bestScore, score) : score;
  tally.scored = true;
  tally.scoreSum += score;
}

}  // namespace

Seats SeatsFor(const PreferencesBlock& prefs, CoachGame game) {
  const auto level = [&](std::uint8_t apprentice, std::uint8_t mage, std::uint8_t wizard) -> std::string {
    // Apprentice takes precedence over mage, and mage over wizard; with none set, the second seat
    // takes the second player's name.
    if (apprentice != 0) return "APPRENTICE";
    if (mage != 0) return "MAGE";
    if (wizard != 0) return "WIZARD";
    return NameText(prefs.Player2Name);
  };
  Seats seats{NameText(prefs.Player1Name), ""};
  switch (game) {
    case CoachGame::ShutTheBox:
      seats.second = prefs.StbVsComputer != 0 ? "COMPUTER" : NameText(prefs.Player2Name);
      break;
    case CoachGame::TenThou:
      seats.second = level(prefs.TenThouVsApprentice, prefs.TenThouVsMage, prefs.TenThouVsWizard);
      break;
    case CoachGame::PokerDice:
      seats.second = level(prefs.PokerVsApprentice, prefs.PokerVsMage, prefs.PokerVsWizard);
      break;
  }
  return seats;
}

GameTally& StatisticsKeeper::SeatTally(int seat) {
  const Seats& seats = current_.seats;
  // Seat 1's tally is kept against seat 2 and the other way round; each call bumps the sequence
  // through Statistics::Tally.
  return seat == 1 ? statistics_.Tally(seats.first, current_.game, seats.second)
                   : statistics_.Tally(seats.second, current_.game, seats.first);
}

void StatisticsKeeper::Ensure(CoachGame game, const Seats& seats, std::uint32_t now) {
  // Repeated reports of the game in progress start nothing.
  if (current_.on && current_.game == game && current_.seats == seats) return;
  Close(now);
  // net is indexed by seat, 1 or 2; place 0 is unused.
  current_ = {true, game, seats, now, {0, 0, 0}};
  ++SeatTally(1).started;
  // Starts are counted only here, when a report first shows the game is being played.
  ++SeatTally(2).started;
  LastGame& last = statistics_.lastGames[static_cast<std::size_t>(GameIndex(game))];
  last = {seats.first, seats.second, {}};
  // Pending chances are adopted only when they were gathered for the same game and seats.
  if (pending_.game == game && pending_.seats == seats) last.chances = std::move(pending_.points);
  pending_.points.clear();
  lateNews_ = false;
}

void StatisticsKeeper::Close(std::uint32_t now) {
  if (!current_.on) return;
  // The subtraction is done in 32 bits so a wrapped clock still gives the elapsed time: a start of
  // 4294967000 and a now of 1000 give 1296 ms, which is 1 second after the division.
  const std::int64_t seconds = static_cast<std::uint32_t>(now - current_.since) / 1000;
  SeatTally(1).seconds += seconds;
  SeatTally(2).seconds += seconds;
  current_.on = false;
}

void StatisticsKeeper::Begun(CoachGame game, const Seats& /*seats*/, std::uint32_t now) {
  // The next report starts the new game; one just begun and left at once was never played.
  if (current_.on && current_.game == game) Close(now);
  pending_.points.clear();
  lateNews_ = false;
}

void StatisticsKeeper::Left(std::uint32_t now) {
  Close(now);
  pending_.points.clear();
  lateNews_ = false;
}

void StatisticsKeeper::Resumed(CoachGame game, const Seats& seats, std::uint32_t now) {
  Close(now);
  // Unlike Ensure, no start is counted here, so a resumed game is not counted twice.
  current_ = {true, game, seats, now, {0, 0, 0}};
  pending_.points.clear();
  lateNews_ = false;
  // The chart goes on from where the game was left, unless another game of its kind came since.
  LastGame& last = statistics_.lastGames[static_cast<std::size_t>(GameIndex(game))];
  // The chart is kept only when its seats match the resumed game.
  if (last.first != seats.first || last.second != seats.second) last = {seats.first, seats.second, {}};
}

void StatisticsKeeper::Turn(const TurnReport& turn, const Seats& seats, std::uint32_t now) {
  // Reports for any other seat are ignored.
  if (turn.seat != 1 && turn.seat != 2) return;
  Ensure(turn.game, seats, now);
  GameTally& tally = SeatTally(turn.seat);
  ++tally.turns;
  tally.points += turn.points;
  const bool better =
      !tally.hasBestTurn ||
      (turn.game == CoachGame::ShutTheBox ? turn.points < tally.bestTurn : turn.points > tally.bestTurn);
  if (better) tally.bestTurn = turn.points;
  tally.hasBestTurn = true;
  tally.allShut += turn.allShut ? 1 : 0;
  tally.busts += turn.bust ? 1 : 0;
  tally.disasters += turn.disaster ? 1 : 0;
  tally.bonuses += turn.lastDieBonus ? 1 : 0;
}

void StatisticsKeeper::Hand(const HandReport& hand, const Seats& seats, std::uint32_t now) {
  Ensure(CoachGame::PokerDice, seats, now);
  // Kinds out of range are clamped into the table rather than dropped.
  const auto kind = [](int k) { return std::clamp(k, 0, kPokerHandKinds - 1); };
  for (int seat = 1; seat <= 2; ++seat) {
    GameTally& tally = SeatTally(seat);
    const int k = kind(seat == 1 ? hand.firstKind : hand.secondKind);
    ++tally.hands;
    ++tally.kinds[static_cast<std::size_t>(k)];
    tally.bestHand = std::max(tally.bestHand, k);
    const std::int64_t bet = hand.bet;
    if (hand.winner == 0) {
      ++tally.handsTied;
    } else if (hand.winner == seat) {
      ++tally.handsWon;
      tally.coinsWon += bet;
      tally.biggestWin = std::max(tally.biggestWin, bet);
      // net is what TableLeft later settles on.
      current_.net[seat] += bet;
    } else {
      ++tally.handsLost;
      tally.coinsLost += bet;
      tally.biggestLoss = std::max(tally.biggestLoss, bet);
      current_.net[seat] -= bet;
    }
    if (seat == 1 ? hand.firstLostAll : hand.secondLostAll) ++tally.lostAll;
  }
}

void StatisticsKeeper::Settle(int winner, std::int64_t firstScore, std::int64_t secondScore,
                              std::uint32_t now) {
  // A winner of 0 is a tie for both seats.
  const auto outcome = [winner](int seat) { return winner == 0 ? 0 : winner == seat ? 1 : -1; };
  AddResult(SeatTally(1), outcome(1), firstScore);
  AddResult(SeatTally(2), outcome(2), secondScore);
  Close(now);
  // Set so that the chances reported just after the end still reach this game's chart.
  lateNews_ = true;
}

void StatisticsKeeper::Finished(const GameReport& result, const Seats& seats, std::uint32_t now) {
  Ensure(result.game, seats, now);
  if (result.game == CoachGame::ShutTheBox) {
    // The lower total wins; the score kept is the margin.
    Settle(result.winner, result.second - result.first, result.first - result.second, now);
  } else {
    Settle(result.winner, result.first, result.second, now);
  }
}

void StatisticsKeeper::TableLeft(CoachGame game, const Seats& seats, std::uint32_t now) {
  // Only a table where a hand was played makes a game.
  if (!current_.on || current_.game != game || !(current_.seats == seats)) return;
  const std::int64_t first = current_.net[1];
  const std::int64_t second = current_.net[2];
  // The net coins decide the result: +300 against -300 makes seat 1 the winner with scores 300 and
  // -300. Settle closes the game, so a second call finds it off and does nothing.
  Settle(first > second ? 1 : first < second ? 2 : 0, first, second, now);
}

void StatisticsKeeper::Chances(const CoachChances& chances, const Seats& seats, std::uint32_t /*now*/) {
  // A chance report counts as a change even when it only ends up pending.
  ++statistics_.sequence;
  const ChancePoint point{chances.turn, Chance(chances.first), Chance(chances.second)};
  LastGame& last = statistics_.lastGames[static_cast<std::size_t>(GameIndex(chances.game))];
  const bool same = last.first == seats.first && last.second == seats.second;
  // The chart of the game in progress takes the point directly.
  if (current_.on && current_.game == chances.game && current_.seats == seats) {
    AddPoint(last.chances, point, chances.game);
  } else if (lateNews_ && same && !last.chances.empty() && point.turn >= last.chances.back().turn) {
    // The news that came with the last game's end.
    AddPoint(last.chances, point, chances.game);
  } else {
    // The chances of a game not begun yet (shown at its first turn, before any report): kept for
    // it, so that merely looking at a game's screen begins nothing.
    if (pending_.game != chances.game || !(pending_.seats == seats)) pending_ = {chances.game, seats, {}};
    // pending_ is replaced when the game or seats differ, so only the latest unstarted game's
    // chances are kept.
    AddPoint(pending_.points, point, chances.game);
  }
}

void StatisticsKeeper::AddPoint(std::vector<ChancePoint>& points, const ChancePoint& point, CoachGame game) {
  // The last news of each turn stands for it. A Poker Dice hand's news ends with its result, a
  // certainty; the chances before the showdown tell more.
  if (!points.empty() && points.back().turn == point.turn) {
    const auto certain = [](const ChancePoint& p) { return p.first == 0 || p.first == 1; };
    // Example: turn 4 held 0.6 when a Poker Dice point of 1 for turn 4 arrives. The new point is
    // certain and the old one is not, so 0.6 stays.
    if (game != CoachGame::PokerDice || !certain(point) || certain(points.back())) points.back() = point;
    return;
  }
  points.push_back(point);
  // Beyond kMaxChancePoints, the oldest point is dropped.
  if (points.size() > Statistics::kMaxChancePoints) points.erase(points.begin());
}

void StatisticsKeeper::Decision(const CoachDecision& decision, const Seats& seats, std::uint32_t now) {
  if (decision.seat != 1 && decision.seat != 2) return;
  Ensure(decision.game, seats, now);
  DecisionTally& d = SeatTally(decision.seat).decisions;
  // A move that scores above the best one gives a cost of 0, never a negative cost.
  const double cost = std::max(0.0, Chance(decision.bestChance) - Chance(decision.madeChance));
  ++d.judged;
  // A move within a hair of the best is a best move.
  if (cost < 1e-9) ++d.best;
  d.givenAway += cost;
  if (cost > d.costliest) {
    d.costliest = cost;
    // The description is cut to kMaxWhatLength bytes.
    d.costliestWhat = decision.what.substr(0, Statistics::kMaxWhatLength);
  }
}

}  // namespace dakto
