// 10,000: the MAGE, which plays each turn for the most points it can expect to bank.
#include "games/tenthou/tenthou_mage.h"

#include <algorithm>
#include <list>
#include <utility>

namespace dakto::tenthou {

// A bank is valued from bank[0] = 0, rising by kPointStep per step past it, as
// MageTurnGraph::EndWorth reads such ends. The disaster is worth minus the whole total.
TurnSolver MageTurnSolver(std::int32_t total) {
  TurnEndValues ends;
  ends.bank = {0.0};
  ends.stepGain = kPointStep;
  ends.disaster = -static_cast<double>(total);
  return TurnSolver(std::move(ends), kMageTopStep);
}

namespace {

// The most recently used first.
struct SolverCache {
  // SetMageSolversKept may set this to 0, but the trim keeps at least one solver.
  std::size_t kept = 8;
  std::list<std::pair<std::int32_t, std::shared_ptr<const TurnSolver>>> solvers;
};

SolverCache& Cache() {
  static SolverCache cache;
  return cache;
}

}  // namespace

// The search is linear, in most-recent order. splice moves the found node without invalidating its
// iterator, so found->second is still valid. A solver that is evicted lives on in any shared_ptr
// already handed out.
std::shared_ptr<const TurnSolver> SharedMageTurnSolver(std::int32_t total) {
  SolverCache& cache = Cache();
  auto found = std::find_if(cache.solvers.begin(), cache.solvers.end(),
                            [total](const auto& entry) { return entry.first == total; });
  if (found != cache.solvers.end()) {
    cache.solvers.splice(cache.solvers.begin(), cache.solvers, found);
    return found->second;
  }
  auto solver = std::make_shared<const TurnSolver>(MageTurnSolver(total));
  cache.solvers.emplace_front(total, solver);
  while (cache.solvers.size() > std::max<std::size_t>(cache.kept, 1)) cache.solvers.pop_back();
  return solver;
}

// A count of 0 acts as 1. A smaller count trims the list only when the next new total is solved.
void SetMageSolversKept(std::size_t count) {
  Cache().kept = count;
}

TurnMove MageStrategy::NextMove(const TenThouState& state) {
  const std::int32_t total = state.TotalScore[state.Current()];
  // The solver is fetched again only when the total differs from the last one it was fetched for.
  if (!solver_ || solvedFor_ != total) {
    solver_ = SharedMageTurnSolver(total);
    solvedFor_ = total;
  }
  return solver_->BestMove(state);
}

}  // namespace dakto::tenthou
