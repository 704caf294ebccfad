// The Shut The Box coach against its goals: a hint on the screen within 5 ms of the key, and a
// chances update within 1 ms, in the worst situations of the game. Each situation has totals the
// coach has not solved yet, so every hint and every update at a turn's start solves its turn
// afresh; updates within a turn reuse that solve and are timed apart. The table's first reading
// (once a run, when the coach is first asked) is timed apart too. The machine may be busy with
// other work: each situation is timed kRepeats times and its fastest time counts.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/bench_shell.h"
#include "games/shutbox/shutbox_coach_table.h"
#include "games/shutbox/shutbox_game.h"
#include "platform/resources.h"

namespace {

using Clock = std::chrono::steady_clock;
using dakto::ShutTheBoxGame;

constexpr int kRepeats = 5;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
  double worst = 0;
  double total = 0;
  long count = 0;
  void Add(double ms) {
    worst = std::max(worst, ms);
    total += ms;
    ++count;
  }
  void Print(const char* what, double goal) const {
    std::printf("%-44s worst %.3f ms, mean %.3f ms over %ld (goal %.0f ms): %s\n", what, worst,
                count > 0 ? total / static_cast<double>(count) : 0.0, count, goal,
                worst <= goal ? "met" : "MISSED");
  }
};

// A situation: the seat to move, the totals, the boxes shut and the dice.
void SetUp(ShutTheBoxGame& game, bool first, int t1, int t2, int shutUpTo, bool thrown) {
  game.Player1ToMove = first;
  game.TotalScore = {0, t1, t2};
  game.TurnScore = {0, first ? 45 : (t1 * 7) % 46, 45};
  game.BoxShut.fill(false);
  game.BoxInThrow.fill(false);
  for (int n = 9; n > 9 - shutUpTo; --n) game.BoxShut[n] = true;
  game.TwoDice = true;
  game.DiceThrown = thrown;
  game.Die1 = 6;
  game.Die2 = 5;
}

}  // namespace

// The fastest of kRepeats runs of `timed`, each after `before` (which is not timed).
template <typename Before, typename Timed>
double Fastest(Before before, Timed timed) {
  double fastest = 1e9;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    before();
    const Clock::time_point start = Clock::now();
    timed();
    fastest = std::min(fastest, MillisecondsSince(start));
  }
  return fastest;
}

int main() {
  const Clock::time_point firstStart = Clock::now();
  dakto::shutbox::BuiltInCoachTable();
  dakto::shutbox::ComputerTurnScores();
  const double firstUse = MillisecondsSince(firstStart);

  // The same work again, fastest of kRepeats, as a busy machine cannot spoil it.
  const double reading =
      Fastest([] {},
              [] {
                const auto table = dakto::shutbox::CoachTable::Decode(dakto::FindResource("SHUTBOX_COACH"));
                const auto scores = dakto::shutbox::ComputerTurnScoreChances();
                if (!table || scores[0] < 0) std::puts("");
              });

  dakto::bench::BenchShell shell;
  shell.Quiet().DropLog();
  ShutTheBoxGame game(shell);
  game.Paint();
  // A game's first hint opens the notes' font.
  SetUp(game, true, 0, 0, 0, true);
  const Clock::time_point firstHintStart = Clock::now();
  game.HintKey();
  const double firstHint = MillisecondsSince(firstHintStart);
  game.HintKey();

  Figures hints;
  Figures turnStarts;
  Figures withinTurn;
  Figures display;
  for (int vsComputer : {1, 0}) {
    shell.prefs.StbVsComputer = vsComputer;
    for (int t1 = 0; t1 < 100; t1 += 9) {
      for (int t2 = 0; t2 < 100; t2 += 11) {
        for (bool first : {true, false}) {
          if (!first && vsComputer != 0) continue;  // no hints in the computer's turn
          // The hint: all boxes open and the dice thrown, where there is most to weigh. Between
          // runs another situation is solved, so that each run solves its own afresh.
          const auto elsewhere = [&] {
            SetUp(game, first, 99 - t1, 99 - t2, 3, false);
            game.ChancesNow();
          };
          hints.Add(Fastest(
              [&] {
                elsewhere();
                SetUp(game, first, t1, t2, 0, true);
              },
              [&] {
                game.HintKey();
                game.HintKey();
              }));
          // A chances update at the next turn's start, and one after its first throw.
          turnStarts.Add(Fastest(
              [&] {
                elsewhere();
                SetUp(game, !first, t1 + 1, t2, 0, false);
              },
              [&] { game.ChancesNow(); }));
          withinTurn.Add(
              Fastest([&] { SetUp(game, !first, t1 + 1, t2, 2, true); }, [&] { game.ChancesNow(); }));
          // The display switched on and written (then off again, untimed).
          display.Add(Fastest([&] {},
                              [&] {
                                game.ChancesKey();
                                game.ChancesKey();
                              }));
        }
      }
    }
  }
  std::printf("%-44s %.3f ms once a run, fastest of %d readings %.3f ms (goal 5 ms): %s\n",
              "first use: the table and the computer's turns", firstUse, kRepeats, reading,
              reading <= 5 ? "met" : "MISSED");
  std::printf("%-44s %.3f ms (goal 5 ms): %s\n", "a game's first hint, its font opened", firstHint,
              firstHint <= 5 ? "met" : "MISSED");
  hints.Print("hint shown and hidden, its turn solved afresh", 5);
  turnStarts.Print("chances at a turn's start, solved afresh", 1);
  withinTurn.Print("chances within a turn", 1);
  display.Print("chances display switched on and off", 1);
  return reading <= 5 && hints.worst <= 5 && turnStarts.worst <= 1 && withinTurn.worst <= 1 ? 0 : 1;
}
