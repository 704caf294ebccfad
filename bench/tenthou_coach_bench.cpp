// How long the 10,000 coach takes on the real game object: from the "H" key to the advice drawn
// (seals and slate), and one update of the chances (reported to the shell and written on the
// sill). Each is timed at turn starts across the board, the turn not yet solved, which is the
// worst case: the first update after a turn's first roll solves the turn, later ones read the
// solve. Goals: the advice within 5 ms of the key, an update within 1 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/bench_times.h"
#include "bench/bench_shell.h"
#include "games/tenthou/tenthou_game.h"
#include "games/tenthou/tenthou_mage_turns.h"

namespace {

using namespace dakto;
using namespace dakto::tenthou;
using dakto::bench::BenchShell;
using dakto::bench::Clock;
using dakto::bench::MicrosecondsSince;
using dakto::bench::Times;

// Player 1 to move after a roll of six dice with many ways to take: 1 1 1 5 5 2.
void AfterRoll(TenThouGame& game, std::int32_t own, std::int32_t other, bool began) {
  game.Player1ToMove = true;
  game.Player1First = began;
  game.FirstRollOfTurn = false;
  game.MustRollAgain = false;
  game.TakeHistory.Clear();
  game.ScoredSinceRoll = {false, false, false};
  game.TurnScore = {0, 0, 0};
  game.TotalScore = {0, own, other};
  game.DieValue = {0, 1, 1, 1, 5, 5, 2};
  for (int die = 1; die <= 6; ++die) game.InPlay[die] = game.OnTable[die] = true;
}

enum class Opponent { Person, Apprentice, Mage };

// The MAGE's play at each of its totals, grown as the coach's own thread grows it (and as the
// window would, were no thread to be had or a game taken up in the middle of the MAGE's turn).
void MeasureMageGrowth() {
  Times grow, value;
  std::size_t rolls = 0, ways = 0, bytes = 0;
  for (int total = 0; total <= 9950; total += 350) {
    Clock::time_point start = Clock::now();
    MageTurnGraph graph(total);
    grow.Add(MicrosecondsSince(start));
    TurnEndValues ends;
    for (int s = 0; s <= kOutcomeSteps; ++s) ends.bank.push_back(s);
    start = Clock::now();
    graph.Value(std::move(ends));
    value.Add(MicrosecondsSince(start));
    rolls = std::max(rolls, graph.Rolls());
    ways = std::max(ways, graph.Ways());
    bytes = std::max(bytes, graph.Bytes());
  }
  std::printf("the MAGE's play at its total, grown on the coach's thread: mean %.1f ms, slowest %.1f ms; "
              "at most %zu rolls and %zu ways (%zu KB)\n",
              grow.Mean() / 1000, grow.Worst() / 1000, rolls, ways, bytes / 1024);
  std::printf("its rolls valued for the totals, on the coach's thread: mean %.0f us, slowest %.0f us\n",
              value.Mean(), value.Worst());
}

// The figures against a second person (the WIZARD's table) or against the APPRENTICE or the MAGE
// (the best reply to it, whose chances on its own turns follow its play to the turn's end).
void Measure(Opponent opponent) {
  BenchShell shell;
  shell.prefs.TenThouVsApprentice = opponent == Opponent::Apprentice ? 1 : 0;
  shell.prefs.TenThouVsMage = opponent == Opponent::Mage ? 1 : 0;
  TenThouGame game(shell);
  game.Paint();
  game.HidePanel();
  shell.Quiet().DropLog();
  shell.SetChancesShown(true);
  // The table is read once, when play begins.
  Clock::time_point start = Clock::now();
  game.ReportChances();
  const double tableRead = MicrosecondsSince(start);
  Times hintFresh, hintSolved, updateFresh, updateSolved, theirsStart, updateTheirsFirst, updateTheirs;
  // Each figure is the least of three tries, to tell the coach's own time from the machine's
  // other work; every try of a fresh one meets a turn the coach has not solved (it keeps one).
  constexpr int kTries = 3;
  auto timed = [](auto&& what) {
    const Clock::time_point from = Clock::now();
    what();
    return MicrosecondsSince(from);
  };
  for (int other = 0; other <= 10500; other += 350) {
    for (int own = 0; own <= 9950; own += 350) {
      for (bool began : {true, false}) {
        if (began && other >= kWinningTotal) continue;
        double fresh = 1e12, solved = 1e12, first = 1e12, later = 1e12;
        for (int t = 0; t < kTries; ++t) {
          AfterRoll(game, own, other + 100 * (t % 2), began);
          fresh = std::min(fresh, timed([&] { game.Key(U'H'); }));
          game.Key(U'H');
          solved = std::min(solved, timed([&] { game.Key(U'H'); }));
          game.Key(U'H');
          AfterRoll(game, own, other + 50 + 100 * (t % 2), began);
          first = std::min(first, timed([&] { game.ReportChances(); }));
          later = std::min(later, timed([&] { game.ReportChances(); }));
        }
        // The other seat's turn: at its start, then after its roll, its turn played out to its
        // end. Against the MAGE, the coach prepares its play at these totals on a thread of its
        // own from the turn's start; the MAGE's roll lands a second later, when that is done.
        // Each try meets other totals.
        game.Player1ToMove = false;
        double theirsAtStart = 1e12, theirsFirst = 1e12, theirs = 1e12;
        for (int t = 0; t < kTries; ++t) {
          game.FirstRollOfTurn = true;
          game.TotalScore = {0, other % kWinningTotal + 50 * t, own};
          theirsAtStart = std::min(theirsAtStart, timed([&] { game.ReportChances(); }));
          game.SettleCoach();
          game.FirstRollOfTurn = false;
          theirsFirst = std::min(theirsFirst, timed([&] { game.ReportChances(); }));
          theirs = std::min(theirs, timed([&] { game.ReportChances(); }));
        }
        theirsStart.Add(theirsAtStart);
        updateTheirsFirst.Add(theirsFirst);
        updateTheirs.Add(theirs);
        hintFresh.Add(fresh);
        hintSolved.Add(solved);
        updateFresh.Add(first);
        updateSolved.Add(later);
      }
    }
  }
  std::printf("%s\n", opponent == Opponent::Apprentice ? "against the APPRENTICE (the best reply's table)"
                      : opponent == Opponent::Mage     ? "against the MAGE (the best reply's table)"
                                                   : "against a person or the WIZARD (the WIZARD's table)");
  std::printf("table read when play begins: %.0f us\n", tableRead);
  std::printf(
      "H to advice drawn, turn not yet solved: mean %.0f us, 99%% within %.0f us, slowest %.0f us over %zu\n",
      hintFresh.Mean(), hintFresh.Percentile(990), hintFresh.Worst(), hintFresh.us.size());
  std::printf("H to advice drawn, turn solved: mean %.0f us, slowest %.0f us\n", hintSolved.Mean(),
              hintSolved.Worst());
  std::printf(
      "chances update, first of a turn (solves it): mean %.0f us, 99%% within %.0f us, slowest %.0f us\n",
      updateFresh.Mean(), updateFresh.Percentile(990), updateFresh.Worst());
  std::printf("chances update, later in the turn: mean %.0f us, slowest %.0f us\n", updateSolved.Mean(),
              updateSolved.Worst());
  std::printf("chances update at the start of the other's turn: mean %.0f us, slowest %.0f us\n",
              theirsStart.Mean(), theirsStart.Worst());
  std::printf("chances update on the other's turn, first after its roll: mean %.0f us, slowest %.0f us\n",
              updateTheirsFirst.Mean(), updateTheirsFirst.Worst());
  std::printf("chances update on the other's turn, later: mean %.0f us, slowest %.0f us\n", updateTheirs.Mean(),
              updateTheirs.Worst());
  if (opponent == Opponent::Mage) MeasureMageGrowth();
  std::printf("goal: advice within 5000 us of the key: %s\n", hintFresh.Worst() <= 5000 ? "MET" : "NOT MET");
  std::printf(
      "goal: a chances update within 1000 us: %s (first of a turn), %s (later), %s (other's turn)\n\n",
      updateFresh.Worst() <= 1000 ? "MET" : "NOT MET", updateSolved.Worst() <= 1000 ? "MET" : "NOT MET",
      std::max({theirsStart.Worst(), updateTheirsFirst.Worst(), updateTheirs.Worst()}) <= 1000 ? "MET" : "NOT MET");
}

}  // namespace

int main() {
  Measure(Opponent::Person);
  Measure(Opponent::Apprentice);
  Measure(Opponent::Mage);
  return 0;
}
