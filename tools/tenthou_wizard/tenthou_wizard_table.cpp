// Makes the WIZARD's table: the chance, a tie counting half, that the player to move at the start
// of a turn of 10,000 wins the game, both players playing to win.
//
//   tenthou_wizard_table OUTPUT [--threads N]
//
// OUTPUT.partial holds the table after each sweep; OUTPUT is written once the sweeps converge.
//
// First the other player's last turn, d steps of 50 behind a total of 10,000 or more, is solved
// for every d up to kLastTurnSteps. Then every turn start with both totals below 10,000 is
// valued by value iteration: each sweep solves every turn exactly from the table as it stands,
// from the highest sum of the totals down, so that a turn reads the fresh values of the turns
// after it; only a bust (the same totals again) and the disaster (a total back to 0) reach
// values of this sweep or the last. The sweeps stop when no value moves by more than
// kTolerance. Turn starts of the same sum do not read each other, so they are shared out among
// threads, and the output is the same whatever their number.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "games/tenthou/tenthou_wizard.h"

using namespace dakto::tenthou;

namespace {

constexpr double kTolerance = 1e-6;
constexpr int kMostSweeps = 60;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void SolveLastTurns(WizardTable& table) {
  for (int d = 1; d <= kLastTurnSteps; ++d) {
    table.last[d] = static_cast<float>(WizardTurnValue(table, {kTotalSteps - 1, kTotalSteps - 1 + d, false}));
  }
}

// The turn's value when a bust is worth `bust`: the table's ends with that one changed.
double ValueWithBust(const WizardTable& table, TurnStart start, double bust) {
  TurnEndValues ends = WizardTurnEnds(table, start);
  ends.bank[0] = bust;
  const int top = static_cast<int>(ends.bank.size()) - 1;
  return TurnSolver(std::move(ends), top).TurnStartValue();
}

// For a fixed way of playing a turn's value is c + p * bust, p being the chance of busting; the
// two values and their slope give c and p.
struct Line {
  double c = 0;
  double p = 0;
};
Line LineThrough(const WizardTable& table, TurnStart start, double bust) {
  constexpr double kDelta = 1e-4;
  const double other = bust + kDelta <= 1 ? bust + kDelta : bust - kDelta;
  const double v0 = ValueWithBust(table, start, bust);
  const double v1 = ValueWithBust(table, start, other);
  Line line;
  line.p = (v1 - v0) / (other - bust);
  line.c = v0 - line.p * bust;
  return line;
}

// One pair of turn starts with totals a (the player who began) and b. A bust of either hands
// the same totals to the other, so the two values are found together: each as a line in the
// value of the other's bust, and the two lines crossed. Returns the larger change.
double SolvePair(WizardTable& table, int a, int b) {
  float& second = table.second[b * kTotalSteps + a];
  float& began = table.began[a * kTotalSteps + b];
  const double oldSecond = second;
  const double oldBegan = began;
  const Line n = LineThrough(table, {b, a, false}, 1 - oldBegan);
  const Line s = LineThrough(table, {a, b, true}, 1 - (n.c + n.p * (1 - oldBegan)));
  // began = s.c + s.p * (1 - second), second = n.c + n.p * (1 - began).
  const double newBegan = std::clamp((s.c + s.p * (1 - n.c - n.p)) / (1 - s.p * n.p), 0.0, 1.0);
  const double newSecond = std::clamp(n.c + n.p * (1 - newBegan), 0.0, 1.0);
  began = static_cast<float>(newBegan);
  second = static_cast<float>(newSecond);
  return std::max(std::abs(newSecond - oldSecond), std::abs(newBegan - oldBegan));
}

double Sweep(WizardTable& table, int threads) {
  double change = 0;
  for (int sum = 2 * (kTotalSteps - 1); sum >= 0; --sum) {
    const int lowA = std::max(0, sum - (kTotalSteps - 1));
    const int highA = std::min(sum, kTotalSteps - 1);
    std::vector<double> changes(threads, 0.0);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] {
        for (int a = lowA + t; a <= highA; a += threads)
          changes[t] = std::max(changes[t], SolvePair(table, a, sum - a));
      });
    }
    for (std::thread& worker : workers) worker.join();
    for (double c : changes) change = std::max(change, c);
  }
  return change;
}

bool Write(const WizardTable& table, const std::string& path) {
  const std::vector<std::uint8_t> bytes = EncodeWizardTable(table);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tenthou_wizard_table OUTPUT [--threads N]\n");
    return 2;
  }
  int threads = 1;
  for (int i = 2; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--threads") threads = std::clamp(std::atoi(argv[i + 1]), 1, 64);
  }
  const auto start = std::chrono::steady_clock::now();
  WizardTable table;
  SolveLastTurns(table);
  std::fprintf(stderr, "last turns: %.1f s; 5,000 behind %.6f, 10,000 behind %.3g, 20,000 behind %.3g\n",
               Seconds(start), table.Last(100), table.Last(200), table.Last(kLastTurnSteps));
  double change = 1;
  int sweeps = 0;
  while (change > kTolerance && sweeps < kMostSweeps) {
    change = Sweep(table, threads);
    ++sweeps;
    std::fprintf(stderr, "sweep %d: largest change %.3g, %.0f s; the first player wins %.6f from 0-0\n",
                 sweeps, change, Seconds(start), table.Began(0, 0));
    // A long run can be looked at, or taken up again by hand, from its last sweep.
    Write(table, std::string(argv[1]) + ".partial");
  }
  if (change > kTolerance) {
    std::fprintf(stderr, "no convergence after %d sweeps\n", sweeps);
    return 1;
  }
  if (!Write(table, argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::fprintf(stderr, "written in %.0f s after %d sweeps\n", Seconds(start), sweeps);
  return 0;
}
