/*
 * StatisticsKeeper is driven with hand-built reports of turns, hands, results, chances, judged
 * decisions, leaving, beginning and resuming, on a clock that moves a minute per report. The
 * tallies it keeps per player, game and opponent are then checked. A table of named cases each
 * plays reports into a fresh Keeping and checks the record afterwards. Two more tests cover which
 * poker chance point is kept per hand, and how the record stays within its player, opponent and
 * chance-point bounds by dropping those who have not played lately.
 */
#include "shell/statistics_keeper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/statistics_table.h"

namespace dakto {
namespace {

const Seats kVsComputer{"ANN", "COMPUTER"};
const Seats kVsMage{"ANN", "MAGE"};
const Seats kVsPerson{"ANN", "BOB"};

// A keeper on a record of its own with a clock that each report moves on by a minute.
struct Keeping {
  Statistics record;
  StatisticsKeeper keeper{record};
  // Milliseconds; Tick adds a minute before returning, so the first report is at 61000.
  std::uint32_t now = 1000;
  std::uint32_t Tick() { return now += 60000; }
  // at() throws for a player or opponent with no tally, which fails the case.
  const GameTally& Of(const std::string& player, CoachGame game, const std::string& opponent) {
    return record.players.at(player).games[static_cast<std::size_t>(GameIndex(game))].at(opponent);
  }
};

// Shut The Box turns of both seats, then the game's end with these totals.
void StbGame(Keeping& k, const Seats& seats, std::vector<std::pair<int, int>> turns, int t1, int t2) {
  // Each pair is the points left to seat 1 and to seat 2 in one round; none left marks all nine
  // shut.
  for (const auto& [left1, left2] : turns) {
    k.keeper.Turn({.game = CoachGame::ShutTheBox, .seat = 1, .points = left1, .allShut = left1 == 0}, seats,
                  k.Tick());
    k.keeper.Turn({.game = CoachGame::ShutTheBox, .seat = 2, .points = left2, .allShut = left2 == 0}, seats,
                  k.Tick());
  }
  // The lower total is given as the winner, and equal totals give 0 for a tie.
  k.keeper.Finished({CoachGame::ShutTheBox, t1, t2, t1 < t2 ? 1 : t1 > t2 ? 2 : 0}, seats, k.Tick());
}

struct Case {
  const char* name;
  // play sends the reports, and check reads the record afterwards.
  std::function<void(Keeping&)> play;
  std::function<void(Keeping&)> check;
};

const Case kCases[] = {
    {"stb win with all nine shut against the computer",
     [](Keeping& k) {
       // Six turn reports at ticks 61000 to 361000, then the result at 421000: 360 seconds from
       // the first report. ANN's points sum to 100, and bestTurn is her lowest, 0.
       StbGame(k, kVsComputer, {{0, 30}, {40, 45}, {60, 40}}, 100, 115);
     },
     [](Keeping& k) {
       const GameTally& ann = k.Of("ANN", CoachGame::ShutTheBox, "COMPUTER");
       EXPECT_EQ(ann.started, 1);
       EXPECT_EQ(ann.finished, 1);
       EXPECT_EQ(ann.won, 1);
       EXPECT_EQ(ann.streak, 1);
       EXPECT_EQ(ann.bestScore, 15);  // the margin
       EXPECT_EQ(ann.turns, 3);
       EXPECT_EQ(ann.points, 100);
       EXPECT_EQ(ann.bestTurn, 0);
       EXPECT_EQ(ann.allShut, 1);
       EXPECT_EQ(ann.seconds, 6 * 60);  // from the first report to the end
       const GameTally& computer = k.Of("COMPUTER", CoachGame::ShutTheBox, "ANN");
       EXPECT_EQ(computer.lost, 1);
       EXPECT_EQ(computer.bestScore, -15);
       // The computer's turns left 30, 45 and 40; bestTurn keeps the lowest.
       EXPECT_EQ(computer.bestTurn, 30);
     }},
    {"stb loss then tie breaks the streak, a person's record under both names",
     [](Keeping& k) {
       // BOB in seat 2 wins the first two (5 under 10, 40 under 90) and ties the third. The tie
       // resets his streak to 0 while bestStreak keeps 2, and the tallies are filed under both
       // names.
       StbGame(k, kVsPerson, {{10, 5}}, 10, 5);
       StbGame(k, kVsPerson, {{10, 5}}, 90, 40);
       StbGame(k, kVsPerson, {{10, 10}}, 100, 100);
     },
     [](Keeping& k) {
       const GameTally& bob = k.Of("BOB", CoachGame::ShutTheBox, "ANN");
       EXPECT_EQ(bob.won, 2);
       EXPECT_EQ(bob.tied, 1);
       EXPECT_EQ(bob.streak, 0);
       EXPECT_EQ(bob.bestStreak, 2);
       const GameTally& ann = k.Of("ANN", CoachGame::ShutTheBox, "BOB");
       EXPECT_EQ(ann.lost, 2);
       EXPECT_EQ(ann.tied, 1);
       EXPECT_EQ(ann.started, 3);
     }},
    {"a game quit early counts as started, not finished",
     [](Keeping& k) {
       // One turn, then Left a minute later: 60 seconds of a game started but never finished.
       k.keeper.Turn({.game = CoachGame::TenThou, .seat = 1, .points = 350}, kVsMage, k.Tick());
       k.keeper.Left(k.Tick());
     },
     [](Keeping& k) {
       const GameTally& ann = k.Of("ANN", CoachGame::TenThou, "MAGE");
       EXPECT_EQ(ann.started, 1);
       EXPECT_EQ(ann.finished, 0);
       EXPECT_EQ(ann.won + ann.lost + ann.tied, 0);
       EXPECT_EQ(ann.seconds, 60);
       // The opponent is tallied as having started the game too, under its own name.
       EXPECT_EQ(k.Of("MAGE", CoachGame::TenThou, "ANN").started, 1);
     }},
    {"10,000 with a bust, a disaster and a bonus, won",
     [](Keeping& k) {
       const auto turn = [&](int seat, int points, bool bust, bool disaster, bool bonus) {
         k.keeper.Turn({.game = CoachGame::TenThou,
                        .seat = seat,
                        .points = points,
                        .bust = bust,
                        .disaster = disaster,
                        .lastDieBonus = bonus},
                       kVsMage, k.Tick());
       };
       // ANN's three turns hold one bust, one disaster and the 10500 bonus turn. For 10,000,
       // bestTurn is the highest turn, where Shut The Box keeps the lowest.
       turn(1, 0, true, false, false);
       turn(2, 800, false, false, false);
       turn(1, 0, false, true, false);
       turn(2, 300, false, false, false);
       turn(1, 10500, false, false, true);
       turn(2, 0, true, false, false);
       k.keeper.Finished({CoachGame::TenThou, 10500, 1100, 1}, kVsMage, k.Tick());
     },
     [](Keeping& k) {
       const GameTally& ann = k.Of("ANN", CoachGame::TenThou, "MAGE");
       EXPECT_EQ(ann.turns, 3);
       EXPECT_EQ(ann.busts, 1);
       EXPECT_EQ(ann.disasters, 1);
       EXPECT_EQ(ann.bonuses, 1);
       EXPECT_EQ(ann.bestTurn, 10500);
       EXPECT_EQ(ann.won, 1);
       // Here bestScore is ANN's total of 10500, not the 9400 margin.
       EXPECT_EQ(ann.bestScore, 10500);
       const GameTally& mage = k.Of("MAGE", CoachGame::TenThou, "ANN");
       EXPECT_EQ(mage.lost, 1);
       // MAGE's turns scored 800, 300 and 0.
       EXPECT_EQ(mage.points, 1100);
       EXPECT_EQ(mage.busts, 1);
     }},
    {"poker hands, a lost-all hand, and the table left between hands",
     [](Keeping& k) {
       const Seats seats{"ANN", "WIZARD"};
       // Hand one is won with 300, hand two is tied (winner 0), and hand three is lost with 5300,
       // the first player losing all.
       k.keeper.Hand({.winner = 1, .bet = 300, .firstKind = 6, .secondKind = 2}, seats, k.Tick());
       k.keeper.Hand({.winner = 0, .bet = 100, .firstKind = 1, .secondKind = 1}, seats, k.Tick());
       k.keeper.Hand({.winner = 2, .bet = 5300, .firstKind = 0, .secondKind = 7, .firstLostAll = true}, seats,
                     k.Tick());
       k.keeper.TableLeft(CoachGame::PokerDice, seats, k.Tick());
     },
     [](Keeping& k) {
       const GameTally& ann = k.Of("ANN", CoachGame::PokerDice, "WIZARD");
       EXPECT_EQ(ann.hands, 3);
       EXPECT_EQ(ann.handsWon, 1);
       EXPECT_EQ(ann.handsLost, 1);
       EXPECT_EQ(ann.handsTied, 1);
       EXPECT_EQ(ann.coinsWon, 300);
       EXPECT_EQ(ann.coinsLost, 5300);
       EXPECT_EQ(ann.biggestLoss, 5300);
       EXPECT_EQ(ann.lostAll, 1);
       EXPECT_EQ(ann.bestHand, 6);
       // ANN's first kinds were 6, 1 and 0, so kinds 0 and 1 each count once and bestHand is 6.
       EXPECT_EQ(ann.kinds[0], 1);
       EXPECT_EQ(ann.kinds[1], 1);
       // Leaving the table ends its hands as one finished game, lost by ANN.
       EXPECT_EQ(ann.finished, 1);
       EXPECT_EQ(ann.lost, 1);
       // The table's net: 300 won less 5300 lost.
       EXPECT_EQ(ann.bestScore, -5000);
       const GameTally& wizard = k.Of("WIZARD", CoachGame::PokerDice, "ANN");
       EXPECT_EQ(wizard.won, 1);
       EXPECT_EQ(wizard.bestHand, 7);
       EXPECT_EQ(wizard.biggestWin, 5300);
     }},
    {"a table left mid-hand after none settled is no game; one left by closing is unfinished",
     [](Keeping& k) {
       // A table left before any hand is settled records nothing. The hand after it begins a game,
       // which Left then ends unfinished.
       k.keeper.TableLeft(CoachGame::PokerDice, {"ANN", "APPRENTICE"}, k.Tick());
       k.keeper.Hand({.winner = 1, .bet = 100}, {"ANN", "APPRENTICE"}, k.Tick());
       k.keeper.Left(k.Tick());
     },
     [](Keeping& k) {
       const GameTally& ann = k.Of("ANN", CoachGame::PokerDice, "APPRENTICE");
       EXPECT_EQ(ann.started, 1);
       EXPECT_EQ(ann.finished, 0);
       EXPECT_EQ(ann.handsWon, 1);
     }},
    {"an option change mid-game leaves the old game and begins a new one",
     [](Keeping& k) {
       // The second turn names a different seat 2, which begins a WIZARD game. Begun then starts
       // another one with the same seats, so WIZARD has 2 started and none finished.
       k.keeper.Turn({.game = CoachGame::TenThou, .seat = 1, .points = 50}, kVsMage, k.Tick());
       k.keeper.Turn({.game = CoachGame::TenThou, .seat = 1, .points = 50}, {"ANN", "WIZARD"}, k.Tick());
       k.keeper.Begun(CoachGame::TenThou, {"ANN", "WIZARD"}, k.Tick());
       k.keeper.Turn({.game = CoachGame::TenThou, .seat = 1, .points = 50}, {"ANN", "WIZARD"}, k.Tick());
     },
     [](Keeping& k) {
       EXPECT_EQ(k.Of("ANN", CoachGame::TenThou, "MAGE").started, 1);
       EXPECT_EQ(k.Of("ANN", CoachGame::TenThou, "WIZARD").started, 2);
       EXPECT_EQ(k.Of("ANN", CoachGame::TenThou, "WIZARD").finished, 0);
     }},
    {"a game kept when the window closed and finished in the next run is one game",
     [](Keeping& k) {
       k.keeper.Turn({.game = CoachGame::TenThou, .seat = 1, .points = 350}, kVsMage, k.Tick());
       k.keeper.Left(k.Tick());
       // Resumed with the same seats continues the game left a minute earlier. It is still one
       // started game, and only ANN's one turn counts for her. The seconds add 60 from the first
       // run (61000 to 121000) and 120 from the second (181000 to 301000).
       k.keeper.Resumed(CoachGame::TenThou, kVsMage, k.Tick());
       k.keeper.Turn({.game = CoachGame::TenThou, .seat = 2, .points = 500}, kVsMage, k.Tick());
       k.keeper.Finished({CoachGame::TenThou, 10350, 10500, 2}, kVsMage, k.Tick());
       // One kept from before the record began still counts as begun.
       k.keeper.Resumed(CoachGame::TenThou, {"ANN", "WIZARD"}, k.Tick());
       k.keeper.Finished({CoachGame::TenThou, 10000, 9000, 1}, {"ANN", "WIZARD"}, k.Tick());
     },
     [](Keeping& k) {
       const GameTally& ann = k.Of("ANN", CoachGame::TenThou, "MAGE");
       EXPECT_EQ(ann.started, 1);
       EXPECT_EQ(ann.finished, 1);
       EXPECT_EQ(ann.lost, 1);
       EXPECT_EQ(ann.turns, 1);
       EXPECT_EQ(ann.seconds, 60 + 120);  // the time in each run
       EXPECT_EQ(k.Of("ANN", CoachGame::TenThou, "WIZARD").started, 1);
       EXPECT_EQ(k.Of("ANN", CoachGame::TenThou, "WIZARD").won, 1);
     }},
    {"the coach's judgements: best plays, chance given away, the costliest decision",
     [](Keeping& k) {
       // best is the chance the best play gave, made the chance of the play made; a play whose two
       // chances are equal counts as a best play.
       const auto judge = [&](double best, double made, const char* what) {
         k.keeper.Decision({CoachGame::TenThou, 1, best, made, what}, kVsMage, k.Tick());
       };
       // givenAway sums 0, 0.06, 0.02 and 0, making 0.08, and the costliest is the 0.06 of turn 7,
       // printed as 6 %.
       judge(0.60, 0.60, "turn 1: rolling 3 dice at 200");
       judge(0.55, 0.49, "turn 7: passing at 350");
       judge(0.40, 0.38, "turn 9: setting aside 5");
       judge(0.40, 0.40, "turn 10: passing at 1000");
     },
     [](Keeping& k) {
       const DecisionTally& d = k.Of("ANN", CoachGame::TenThou, "MAGE").decisions;
       EXPECT_EQ(d.judged, 4);
       EXPECT_EQ(d.best, 2);
       EXPECT_NEAR(d.givenAway, 0.08, 1e-9);
       EXPECT_EQ(CostliestText(d), "turn 7: passing at 350 gave away 6 %");
     }},
    {"the last game's chances: the last news of each turn, a new game starting afresh",
     [](Keeping& k) {
       // The third share passed is whatever the first two leave.
       const auto news = [&](int turn, double first, double second) {
         k.keeper.Chances({CoachGame::ShutTheBox, turn, first, second, 1 - first - second}, kVsComputer,
                          k.Tick());
       };
       // Chance news of turn 1, a turn report, then the news of turn 9 and of the game's end.
       news(1, 0.5, 0.5);
       k.keeper.Turn({.game = CoachGame::ShutTheBox, .seat = 1, .points = 9}, kVsComputer, k.Tick());
       news(9, 0.1, 0.9);
       k.keeper.Finished({CoachGame::ShutTheBox, 100, 80, 2}, kVsComputer, k.Tick());
       news(9, 0.0, 1.0);  // the end's own news, after the result
       // The next game: its first news comes before its first report and begins nothing.
       news(1, 0.5, 0.5);
       news(1, 0.6, 0.4);
       EXPECT_EQ(k.Of("ANN", CoachGame::ShutTheBox, "COMPUTER").started, 1);
       EXPECT_EQ(k.record.lastGames[0].chances.back().second, 1.0);
       // The turn report begins the new game, whose chart starts with the last news given for turn
       // 1, the 0.6.
       k.keeper.Turn({.game = CoachGame::ShutTheBox, .seat = 1, .points = 9}, kVsComputer, k.Tick());
       news(2, 0.7, 0.3);
       news(3, 2.0, -1.0);  // out of range: kept within 0..1
     },
     [](Keeping& k) {
       const LastGame& last = k.record.lastGames[static_cast<std::size_t>(GameIndex(CoachGame::ShutTheBox))];
       EXPECT_EQ(last.first, "ANN");
       EXPECT_EQ(last.second, "COMPUTER");
       ASSERT_EQ(last.chances.size(), 3u);
       EXPECT_DOUBLE_EQ(last.chances[0].first, 0.6);
       EXPECT_EQ(last.chances[1].turn, 2);
       EXPECT_DOUBLE_EQ(last.chances[2].first, 1.0);
       EXPECT_DOUBLE_EQ(last.chances[2].second, 0.0);
     }},
};

TEST(StatisticsKeeper, RecordsEachKindOfGameAndOpponent) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Keeping k;
    c.play(k);
    c.check(k);
  }
}

TEST(StatisticsKeeper, APokerHandsChartPointIsItsLastChanceBeforeTheResult) {
  Keeping k;
  const Seats seats{"ANN", "WIZARD"};
  for (int hand = 1; hand <= 2; ++hand) {
    k.keeper.Chances({CoachGame::PokerDice, hand, 0.45, 0.45, 0.1}, seats, k.Tick());
    k.keeper.Chances({CoachGame::PokerDice, hand, 0.8, 0.15, 0.05}, seats, k.Tick());
    k.keeper.Chances({CoachGame::PokerDice, hand, 1, 0, 0}, seats, k.Tick());  // the showdown
    k.keeper.Hand({.winner = 1, .bet = 100}, seats, k.Tick());
  }
  const auto& points = k.record.lastGames[static_cast<std::size_t>(GameIndex(CoachGame::PokerDice))].chances;
  ASSERT_EQ(points.size(), 2u);
  EXPECT_DOUBLE_EQ(points[0].first, 0.8);
  EXPECT_DOUBLE_EQ(points[1].first, 0.8);
}

// 100 one-off pairs are followed by ANN against 20 opponents, then 1000 chance reports against the
// last of them. ANN, who played latest, must be kept. Once her opponents fill kMaxOpponents, the
// oldest, X0, is dropped.
TEST(StatisticsKeeper, StaysWithinItsBoundsKeepingThoseWhoPlayedLately) {
  Keeping k;
  for (int i = 0; i < 100; ++i) {
    const Seats seats{"P" + std::to_string(i), "Q" + std::to_string(i)};
    k.keeper.Turn({.game = CoachGame::TenThou, .seat = 1, .points = 50}, seats, k.Tick());
  }
  for (int i = 0; i < 20; ++i) {
    k.keeper.Turn({.game = CoachGame::TenThou, .seat = 1, .points = 50}, {"ANN", "X" + std::to_string(i)},
                  k.Tick());
  }
  for (int i = 0; i < 1000; ++i)
    k.keeper.Chances({CoachGame::TenThou, i, 0.5, 0.5, 0}, {"ANN", "X19"}, k.Tick());
  EXPECT_LE(k.record.players.size(), Statistics::kMaxPlayers);
  ASSERT_TRUE(k.record.players.contains("ANN"));
  const auto& opponents =
      k.record.players.at("ANN").games[static_cast<std::size_t>(GameIndex(CoachGame::TenThou))];
  EXPECT_EQ(opponents.size(), Statistics::kMaxOpponents);
  EXPECT_TRUE(opponents.contains("X19"));
  EXPECT_FALSE(opponents.contains("X0"));
  // Index 1 is the 10,000 games, whose chart is capped at kMaxChancePoints.
  EXPECT_EQ(k.record.lastGames[1].chances.size(), Statistics::kMaxChancePoints);
}

}  // namespace
}  // namespace dakto
