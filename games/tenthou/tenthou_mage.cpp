// 10,000: the MAGE, which plays each turn for the most points it can expect to bank.
#include "games/tenthou/tenthou_mage.h"

namespace dakto::tenthou {

TurnSolver MageTurnSolver(std::int32_t total) {
  TurnEndValues ends;
  ends.bank = {0.0};
  ends.stepGain = kPointStep;
  ends.disaster = -static_cast<double>(total);
  return TurnSolver(std::move(ends), kMageTopStep);
}

TurnMove MageStrategy::NextMove(const TenThouState& state) {
  if (!solver_) solver_.emplace(MageTurnSolver(state.TotalScore[state.Current()]));
  return solver_->BestMove(state);
}

}  // namespace dakto::tenthou
