// The Poker Dice arena: hands on the real PokerDiceGame, the first seat played here through the
// game's own operations as a person would play them, the second by the game's computer.
#include "tools/arena/pokerdice_arena.h"

#include <ostream>
#include <random>

#include "games/pokerdice/pokerdice_game.h"
#include "shell/preferences.h"
#include "tools/arena/arena_report.h"
#include "tools/arena/arena_shell.h"
#include "tools/arena/pokerdice_exact.h"

namespace dakto::arena {

using namespace pokerdice;

namespace {

struct Tally {
  std::uint64_t hands = 0;
  std::uint64_t p1Wins = 0;
  std::uint64_t p2Wins = 0;
  std::uint64_t ties = 0;
  std::uint64_t p1First = 0;
  // Of the hands p1 began: its wins and its losses.
  std::uint64_t p1FirstWins = 0;
  std::uint64_t p1FirstLosses = 0;
};

void SetUpTable(PreferencesBlock& prefs, const ArenaOptions& options) {
  SetName(prefs.Player1Name, "PLAYER");
  SetName(prefs.Player2Name, "OTHER");
  prefs.PokerVsApprentice = options.p2 == Level::Apprentice;
  prefs.PokerVsMage = options.p2 == Level::Mage;
  prefs.PokerVsWizard = options.p2 == Level::Wizard;
  prefs.NumberOfRolls = options.rolls;
  prefs.AcesWild = options.acesWild ? 1 : 0;
  // No waits between the steps of a turn, no sounds and no welcome; hands for nothing, so that
  // no coins run out and no club or table changes along the way.
  prefs.PokerDelay = 0;
  prefs.SoundEffectsOn = 0;
  prefs.PokerShowWelcome = 0;
  prefs.PokerBet = 0;
  prefs.Player1Coins = 5000;
  prefs.Player2Coins = 5000;
}

// The first seat's turn: roll, then throw again what the strategy says until it stands or the
// rolls run out, as the ROLL and PASS candles and the dice would do it.
void PlayFirstSeatTurn(PokerDiceGame& game, Strategy& strategy, const RandomDraw& random,
                       const ArenaOptions& options) {
  game.RollDice();
  for (int roll = 1; roll <= options.rolls; ++roll) {
    // The last roll ends the turn by itself, and the computer may have played on since.
    if (!game.FirstPlayerToPlay || game.RollsMade < 1 || game.OptionsShown) return;
    TurnView view;
    view.dice = game.Hand1.Dice;
    view.rollsLeft = options.rolls - game.RollsMade;
    view.numberOfRolls = options.rolls;
    view.acesWild = options.acesWild;
    view.handToBeat = game.SecondPlayerDone ? &game.Hand2 : nullptr;
    const Decision decision = strategy.Decide(view, random);
    if (decision.Stands()) {
      game.EndTurn();
      return;
    }
    for (int i = 1; i <= 5; ++i) {
      if (decision.discard[i]) game.DiscardDie(i);
    }
    game.RollDice();
  }
}

// One hand from the PLAY option to the showdown. False if the hand did not come to an end.
bool PlayHand(PokerDiceGame& game, Strategy& firstSeat, const RandomDraw& random,
              const ArenaOptions& options) {
  game.StartPlay();
  if (!game.OptionsShown && game.FirstPlayerToPlay) PlayFirstSeatTurn(game, firstSeat, random, options);
  return game.OptionsShown && game.HandComplete;
}

// The chance of winning the coach shows the first seat at a hand's start, playing first and
// playing second, against the arena's count of wins.
void ReportCoachChances(std::ostream& out, const ArenaOptions& options, const Tally& tally) {
  CoachView view;
  view.acesWild = options.acesWild;
  view.rolls = options.rolls;
  view.seats = {SeatPlayer::Person, SeatPlayer::Person, CoachSeatOf(options.p2)};
  view.mover = 1;
  const HandChances first = ChancesNow(view);
  view.mover = 2;
  const HandChances second = ChancesNow(view);
  const double hands = static_cast<double>(tally.hands);
  const double p1First = static_cast<double>(tally.p1First);
  const double expected = (p1First * first.first + (hands - p1First) * second.first) / hands;
  const double expectedTies = (p1First * first.tie + (hands - p1First) * second.tie) / hands;
  char line[240];
  std::snprintf(
      line, sizeof line,
      "coach's chance at a hand's start: win %.2f%% (tie %.2f%%) playing first, win %.2f%% (tie %.2f%%) "
      "playing second\n",
      100 * first.first, 100 * first.tie, 100 * second.first, 100 * second.tie);
  out << line;
  std::snprintf(line, sizeof line,
                "so with these first players: win %.2f%%, tie %.2f%%; the arena: ", 100 * expected,
                100 * expectedTies);
  out << line << "wins " << PercentWithInterval(tally.p1Wins, tally.hands) << ", ties "
      << PercentWithInterval(tally.ties, tally.hands) << "\n";
}

void Report(std::ostream& out, const ArenaOptions& options, const Tally& tally, double seconds) {
  const std::string p1 = std::string("p1 (") + LevelName(options.p1) + ")";
  const std::string p2 = std::string("p2 (") + LevelName(options.p2) + ")";
  out << "Poker Dice, " << options.rolls << " rolls, aces " << (options.acesWild ? "wild" : "not wild")
      << ": " << p1 << " against " << p2 << ", " << WithCommas(tally.hands) << " hands, seed " << options.seed
      << "\n";
  out << "first to play: p1 in " << WithCommas(tally.p1First) << " hands, p2 in "
      << WithCommas(tally.hands - tally.p1First) << "\n";
  out << p1 << " wins " << PercentWithInterval(tally.p1Wins, tally.hands) << "\n";
  out << p2 << " wins " << PercentWithInterval(tally.p2Wins, tally.hands) << "\n";
  out << "ties " << PercentWithInterval(tally.ties, tally.hands) << "\n";
  // Each hand moves the bet from the loser to the winner: +1, -1 or 0 bets for p1.
  const double sum = static_cast<double>(tally.p1Wins) - static_cast<double>(tally.p2Wins);
  const double squares = static_cast<double>(tally.p1Wins + tally.p2Wins);
  out << p1 << " gains per hand, in bets: " << MeanWithInterval(sum, squares, tally.hands) << "\n";
  out << p2 << " gains per hand, in bets: " << MeanWithInterval(-sum, squares, tally.hands) << "\n";
  const double exactP1First = ExactFirstPlayerGain(options.p1, options.p2, options.acesWild, options.rolls);
  const double exactP2First = ExactFirstPlayerGain(options.p2, options.p1, options.acesWild, options.rolls);
  const double exact = (static_cast<double>(tally.p1First) * exactP1First -
                        static_cast<double>(tally.hands - tally.p1First) * exactP2First) /
                       static_cast<double>(tally.hands);
  char line[200];
  std::snprintf(line, sizeof line, "exact %s gain per hand with these first players: %+.4f\n", p1.c_str(),
                exact + 0.0);
  out << line;
  // By seat order, where the exact values differ most.
  const std::uint64_t p1Second = tally.hands - tally.p1First;
  const std::uint64_t secondWins = tally.p1Wins - tally.p1FirstWins;
  const std::uint64_t secondLosses = tally.p2Wins - tally.p1FirstLosses;
  const double firstSum = static_cast<double>(tally.p1FirstWins) - static_cast<double>(tally.p1FirstLosses);
  const double secondSum = static_cast<double>(secondWins) - static_cast<double>(secondLosses);
  out << p1 << " gains per hand when it plays first: "
      << MeanWithInterval(firstSum, static_cast<double>(tally.p1FirstWins + tally.p1FirstLosses),
                          tally.p1First);
  std::snprintf(line, sizeof line, "; exact %+.4f\n", exactP1First + 0.0);
  out << line;
  out << p1 << " gains per hand when it plays second: "
      << MeanWithInterval(secondSum, static_cast<double>(secondWins + secondLosses), p1Second);
  std::snprintf(line, sizeof line, "; exact %+.4f\n", 0.0 - exactP2First);
  out << line;
  if (options.p1 == Level::Coach) ReportCoachChances(out, options, tally);
  std::snprintf(line, sizeof line, "%.0f hands a second\n",
                seconds > 0 ? static_cast<double>(tally.hands) / seconds : 0.0);
  out << line;
}

}  // namespace

int RunPokerDiceArena(const ArenaOptions& options, std::ostream& out, std::ostream& progressOut) {
  if (options.p2 == Level::Coach) {
    out << "dakto-arena: the coach plays the first seat only\n";
    return 1;
  }
  ArenaPlatform platform(options.seed);
  ArenaShell shell(platform);
  SetUpTable(shell.prefs, options);
  PokerDiceGame game(shell);
  game.Paint();
  const std::unique_ptr<Strategy> firstSeat = PokerStrategyFor(options.p1, options.p2);
  firstSeat->Prepare(options.acesWild, options.rolls);
  const RandomDraw random = [&platform] { return platform.Random(); };

  Tally tally;
  ProgressLine progress(progressOut, "pokerdice", "hands", options.count);
  for (std::uint64_t n = 0; n < options.count; ++n) {
    const bool p1First = game.FirstPlayerToPlay;
    if (!PlayHand(game, *firstSeat, random, options)) {
      progress.Finish();
      out << "dakto-arena: hand " << n + 1 << " did not come to a showdown\n";
      return 1;
    }
    ++tally.hands;
    if (p1First) ++tally.p1First;
    switch (CompareHands(game.Hand1, game.Hand2)) {
      case HandResult::FirstWins:
        ++tally.p1Wins;
        if (p1First) ++tally.p1FirstWins;
        break;
      case HandResult::SecondWins:
        ++tally.p2Wins;
        if (p1First) ++tally.p1FirstLosses;
        break;
      case HandResult::Tie:
        ++tally.ties;
        break;
    }
    progress.Update(n + 1);
  }
  const double seconds = progress.Seconds();
  progress.Finish();
  if (platform.ModalsShown() > 0) {
    out << "dakto-arena: the game showed " << platform.ModalsShown() << " message boxes or dialogs\n";
    return 1;
  }
  Report(out, options, tally, seconds);
  JsonLine json;
  json.Add("hands", tally.hands);
  json.Add("p1_wins", tally.p1Wins);
  json.Add("p2_wins", tally.p2Wins);
  json.Add("ties", tally.ties);
  json.Add("seconds", seconds);
  out << json.Text() << "\n";
  return 0;
}

}  // namespace dakto::arena
