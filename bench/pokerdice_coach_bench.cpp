// How long the coach of Poker Dice takes: the advice behind "H" (goal: on the table within 5 ms
// of the key) and the chances after each roll (goal: at most 1 ms), for every situation a seat
// can meet: each set of five faces after a roll with rolls left, playing first against each
// opponent and playing second against hands of every kind, both aces settings and both roll
// counts, and each hand's start; each asked afresh three times, the least time kept. The tables the coach
// makes once per setting, on a thread of their own while the options are up, are timed apart. The floor
// beside it is classifying the 252 sets of five once, which any question that compares hands must do.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/pokerdice_floor.h"
#include "bench/bench_shell.h"
#include "games/pokerdice/pokerdice_coach.h"
#include "games/pokerdice/pokerdice_game.h"
#include "games/pokerdice/pokerdice_turn_solver.h"

namespace {

using namespace dakto::pokerdice;
using dakto::bench::Clock;
using dakto::bench::MicrosecondsSince;
using dakto::bench::ClassifyAllFloor;

// The least of three timings, each asked afresh as the first question of a turn is: on a busy
// machine one timing may include another program's turn.
template <typename Ask>
double Timed(const Ask& ask) {
  double best = 1e9;
  for (int repeat = 0; repeat < 3; ++repeat) {
    ForgetCoachSolves();
    const Clock::time_point start = Clock::now();
    ask();
    best = std::min(best, MicrosecondsSince(start));
  }
  return best;
}

struct Timing {
  std::vector<double> times;
  double worst = 0;
  CoachView worstView;
  PlayerHand worstToBeat;

  void Add(double us, const CoachView& view) {
    times.push_back(us);
    if (us <= worst) return;
    worst = us;
    worstView = view;
    if (view.handToBeat != nullptr) worstToBeat = *view.handToBeat;
  }
  // The slowest case again, to tell its own time from the machine's other work.
  template <typename Ask>
  double WorstAgain(const Ask& ask) {
    CoachView view = worstView;
    if (view.handToBeat != nullptr) view.handToBeat = &worstToBeat;
    double best = 1e9;
    for (int repeat = 0; repeat < 20; ++repeat) {
      ForgetCoachSolves();
      const Clock::time_point start = Clock::now();
      ask(view);
      best = std::min(best, MicrosecondsSince(start));
    }
    return best;
  }
  void Print(const char* what, double againUs, double goalUs) {
    std::sort(times.begin(), times.end());
    double total = 0;
    for (double t : times) total += t;
    const double p999 = times[times.size() * 999 / 1000];
    std::printf(
        "%s: %zu situations, mean %.1f us, 99.9%% within %.1f us, slowest %.1f us and timed again %.1f us "
        "(goal: at most %.0f us) %s\n",
        what, times.size(), total / static_cast<double>(times.size()), p999, worst, againUs, goalUs,
        std::max(p999, againUs) <= goalUs ? "MET" : "NOT MET");
  }
};

// From the key to the advice drawn on the table, on the real game with a headless window: the
// first player after a roll with two rolls left, against the WIZARD, for every set of five, each
// asked afresh. The least of three timings is kept.
double SlowestHintOnTheTable() {
  dakto::bench::BenchShell shell;
  shell.prefs.PokerVsWizard = 1;
  shell.prefs.PokerVsApprentice = 0;
  shell.prefs.PokerVsMage = 0;
  shell.prefs.PokerDelay = 0;
  shell.prefs.NumberOfRolls = 3;
  dakto::PokerDiceGame game(shell);
  game.Paint();
  shell.Quiet().DropLog();
  game.OptionsShown = false;
  game.FirstPlayerToPlay = true;
  game.RollsMade = 1;
  game.OnTable = {false, true, true, true, true, true};
  game.ToRoll = {};
  double slowest = 0;
  for (int s = 0; s < kHandSets; ++s) {
    game.TableDice = SetDice(s);
    game.Hand1.Dice = SetDice(s);
    slowest = std::max(slowest, Timed([&] {
                         game.Key(U'h');
                         game.Key(U'h');
                       }));
  }
  return slowest;
}

}  // namespace

int main() {
  double tablesWorst = 0;
  for (int rolls : {2, 3}) {
    for (bool wild : {false, true}) {
      const Clock::time_point start = Clock::now();
      PrepareCoach(wild, rolls);
      tablesWorst = std::max(tablesWorst, MicrosecondsSince(start));
    }
  }
  const SeatPlayer kOpponents[] = {SeatPlayer::Person, SeatPlayer::Apprentice, SeatPlayer::Mage,
                                   SeatPlayer::Wizard};
  Timing advice;
  Timing chances;
  for (int rolls : {2, 3}) {
    for (bool wild : {false, true}) {
      for (SeatPlayer opponent : kOpponents) {
        for (int toBeat = -1; toBeat < kHandSets; toBeat += 25) {
          PlayerHand first;
          if (toBeat >= 0) {
            first.Dice = SetDice(toBeat);
            EvaluateHand(first, wild);
          }
          CoachView view;
          view.acesWild = wild;
          view.rolls = rolls;
          view.seats = {SeatPlayer::Person, SeatPlayer::Person, opponent};
          view.handToBeat = toBeat >= 0 ? &first : nullptr;
          chances.Add(Timed([&] { ChancesNow(view); }), view);
          view.rolled = true;
          for (int rollsLeft = 1; rollsLeft < rolls; ++rollsLeft) {
            view.rollsLeft = rollsLeft;
            for (int s = 0; s < kHandSets; ++s) {
              view.dice = SetDice(s);
              advice.Add(Timed([&] { Advise(view); }), view);
              chances.Add(Timed([&] { ChancesNow(view); }), view);
            }
          }
        }
      }
    }
  }
  advice.Print("advice on H", advice.WorstAgain([](const CoachView& v) { Advise(v); }), 5000);
  chances.Print("chances after a roll", chances.WorstAgain([](const CoachView& v) { ChancesNow(v); }), 1000);
  const double onTable = SlowestHintOnTheTable();
  std::printf(
      "advice from the key to the table (drawn, and taken away again), slowest of 252: %.1f us (goal: at "
      "most "
      "5000 us) %s\n",
      onTable, onTable <= 5000 ? "MET" : "NOT MET");
  std::printf("floor, classifying the 252 sets of five once: %.1f us\n", ClassifyAllFloor());
  std::printf(
      "tables made once per setting: at most %.0f us, on a thread of their own from the first paint and "
      "after "
      "each change of the options\n",
      tablesWorst);
  return 0;
}
