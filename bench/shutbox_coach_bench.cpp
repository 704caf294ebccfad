// The Shut The Box coach against its goals: a hint on the screen within 5 ms of the key, and a
// chances update within 1 ms, in the worst situations of the game. Each situation has totals the
// coach has not solved yet, so every hint and every update at a turn's start solves its turn
// afresh; updates within a turn reuse that solve and are timed apart. The table's first reading
// (once a run, when the coach is first asked) is timed apart too.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/bench_shell.h"
#include "games/shutbox/shutbox_coach_table.h"
#include "games/shutbox/shutbox_game.h"

namespace {

using Clock = std::chrono::steady_clock;
using dakto::ShutTheBoxGame;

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

int main() {
  dakto::bench::BenchShell shell;
  shell.Quiet().DropLog();
  ShutTheBoxGame game(shell);
  game.Paint();

  const Clock::time_point firstStart = Clock::now();
  dakto::shutbox::BuiltInCoachTable();
  dakto::shutbox::ComputerTurnScores();
  const double firstUse = MillisecondsSince(firstStart);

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
          // The hint: all boxes open and the dice thrown, where there is most to weigh.
          SetUp(game, first, t1, t2, 0, true);
          Clock::time_point start = Clock::now();
          game.HintKey();
          hints.Add(MillisecondsSince(start));
          game.HintKey();
          // A chances update at the next turn's start, and one after its first throw.
          SetUp(game, !first, t1 + 1, t2, 0, false);
          start = Clock::now();
          dakto::shutbox::Odds odds = game.ChancesNow();
          turnStarts.Add(MillisecondsSince(start));
          SetUp(game, !first, t1 + 1, t2, 2, true);
          start = Clock::now();
          odds = game.ChancesNow();
          withinTurn.Add(MillisecondsSince(start));
          if (odds.first < 0) std::puts("");
          // The display switched on, written, and off.
          start = Clock::now();
          game.ChancesKey();
          display.Add(MillisecondsSince(start));
          game.ChancesKey();
        }
      }
    }
  }
  std::printf("%-44s %.3f ms (once a run)\n", "first use: the table and the computer's turns", firstUse);
  hints.Print("hint on the key, its turn solved afresh", 5);
  turnStarts.Print("chances at a turn's start, solved afresh", 1);
  withinTurn.Print("chances within a turn", 1);
  display.Print("chances display switched on and written", 1);
  return hints.worst <= 5 && turnStarts.worst <= 1 && withinTurn.worst <= 1 ? 0 : 1;
}
