// Makes the table of the best reply to the APPRENTICE, or with --mage to the MAGE: the chance, a
// tie counting half, that a player who plays each turn to win against the opponent's known turns
// wins the game from the start of each of his turns.
//
//   tenthou_reply_table OUTPUT [--mage] [--sweeps N]
//
// The APPRENTICE's turn is the same whatever the totals: its outcomes are worked out once,
// exactly. The MAGE's depend on its total: they are worked out for each total from its own turn
// solve. Then every turn start with both totals below 10,000 is valued by value iteration
// starting from the WIZARD's table: each sweep solves every turn exactly from the table as it
// stands, from the highest opponent's total down, so that a turn reads the fresh values of the
// turns after it; only the busts (the same totals again) and the disasters (a total back to 0)
// reach values of the last sweep. The sweeps stop when no value moves by more than kTolerance.
// With --sweeps N it stops after N sweeps instead (the test runs one on a sample).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "games/tenthou/tenthou_best_reply.h"

using namespace dakto::tenthou;

namespace {

constexpr double kTolerance = 1e-6;
constexpr int kMostSweeps = 60;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Solve(const BestReplyTable& table, const WizardTable& wizard, TurnStart start) {
  TurnEndValues ends = BestReplyTurnEnds(table, wizard, start);
  const int top = static_cast<int>(ends.bank.size()) - 1;
  return TurnSolver(std::move(ends), top).TurnStartValue();
}

double Sweep(BestReplyTable& table, const WizardTable& wizard) {
  double change = 0;
  for (int o = kTotalSteps - 1; o >= 0; --o) {
    for (int m = kTotalSteps - 1; m >= 0; --m) {
      for (bool began : {true, false}) {
        float& cell = (began ? table.began : table.second)[m * kTotalSteps + o];
        const double value = std::clamp(Solve(table, wizard, {m, o, began}), 0.0, 1.0);
        change = std::max(change, std::abs(value - cell));
        cell = static_cast<float>(value);
      }
    }
  }
  return change;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tenthou_reply_table OUTPUT [--mage] [--sweeps N]\n");
    return 2;
  }
  int sweepsWanted = 0;
  bool mage = false;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--mage") mage = true;
    if (std::string(argv[i]) == "--sweeps" && i + 1 < argc)
      sweepsWanted = std::max(1, std::atoi(argv[i + 1]));
  }
  const WizardTable* wizard = BuiltInWizardTable();
  if (wizard == nullptr) {
    std::fprintf(stderr, "the WIZARD's table is missing\n");
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  BestReplyTable table;
  if (mage) {
    for (int o = 0; o < kTotalSteps; ++o) table.byTotal.push_back(MageTurnOutcomes(o));
  } else {
    table.opponent = ApprenticeTurnOutcomes();
  }
  table.Prepare();
  for (int o : mage ? std::vector<int>{0, 100, kTotalSteps - 1} : std::vector<int>{0}) {
    const TurnOutcomes& turn = table.Turn(o);
    double sum = turn.disaster;
    double mean = 0;
    for (std::size_t s = 0; s < turn.bank.size(); ++s) {
      sum += turn.bank[s];
      mean += 50.0 * static_cast<double>(s) * turn.bank[s];
    }
    std::fprintf(
        stderr,
        "the opponent's turn at %d: busts %.6f, disaster %.6f, %.3f points banked a turn, all %.12f, "
        "%.0f s\n",
        50 * o, turn.bank[0], turn.disaster, mean, sum, Seconds(start));
  }
  table.began = wizard->began;
  table.second = wizard->second;
  double change = 1;
  int sweeps = 0;
  while (sweepsWanted > 0 ? sweeps < sweepsWanted : change > kTolerance && sweeps < kMostSweeps) {
    change = Sweep(table, *wizard);
    ++sweeps;
    // Seats alternate in beginning: the APPRENTICE's first turn is played before the reply's.
    const double replyFirst = table.Began(0, 0);
    const double replySecond = ReplyChanceAfter(table, *wizard, table.Turn(0), 0, 0, false);
    std::fprintf(stderr,
                 "sweep %d: largest change %.3g, %.0f s; the best reply wins %.6f beginning, %.6f second, "
                 "%.6f alternating\n",
                 sweeps, change, Seconds(start), replyFirst, replySecond, (replyFirst + replySecond) / 2);
  }
  if (sweepsWanted == 0 && change > kTolerance) {
    std::fprintf(stderr, "no convergence after %d sweeps\n", sweeps);
    return 1;
  }
  const std::vector<std::uint8_t> bytes = EncodeBestReplyTable(table);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::fprintf(stderr, "written in %.0f s after %d sweeps\n", Seconds(start), sweeps);
  return 0;
}
