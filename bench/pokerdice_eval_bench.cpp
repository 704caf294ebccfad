// Classifying every one of the 7,776 rolls of five dice, with aces plain and with aces wild
// (goal: at most 1 ms for all of them), beside the floor of only setting up the same rolls. The
// figures are processor time, so that other work on a busy machine does not count against them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "games/pokerdice/pokerdice_hand.h"

namespace {

using dakto::pokerdice::PlayerHand;

PlayerHand Roll(int roll) {
  PlayerHand hand;
  for (int i = 1; i <= 5; ++i, roll /= 6) hand.Dice[i] = roll % 6 + 1;
  return hand;
}

void RollsOnly(benchmark::State& state) {
  for (auto _ : state) {
    for (int roll = 0; roll < 7776; ++roll) {
      PlayerHand hand = Roll(roll);
      benchmark::DoNotOptimize(hand);
    }
  }
}

void EvaluateAllRolls(benchmark::State& state) {
  const bool wild = state.range(0) != 0;
  for (auto _ : state) {
    for (int roll = 0; roll < 7776; ++roll) {
      PlayerHand hand = Roll(roll);
      dakto::pokerdice::EvaluateHand(hand, wild);
      benchmark::DoNotOptimize(hand);
    }
  }
}

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

BENCHMARK(RollsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(EvaluateAllRolls)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double floor = reporter.times["RollsOnly"];
  for (const auto& [name, label] : {std::pair{std::string("EvaluateAllRolls/0"), "aces plain"},
                                    std::pair{std::string("EvaluateAllRolls/1"), "aces wild"}}) {
    const double us = reporter.times[name];
    std::printf(
        "all 7776 rolls, %s: %.0f us (setting up the rolls alone: %.0f us; goal: at most 1000 us) %s\n",
        label, us, floor, us <= 1000.0 ? "MET" : "NOT MET");
  }
  benchmark::Shutdown();
  return 0;
}
