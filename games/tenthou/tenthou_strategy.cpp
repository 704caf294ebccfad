// The computer's levels and the check that keeps any level within the rules.
#include "games/tenthou/tenthou_strategy.h"

#include "games/tenthou/tenthou_mage.h"
#include "games/tenthou/tenthou_wizard.h"

namespace dakto::tenthou {

namespace {

constexpr std::int32_t kApprenticeEnough = 200;

// The panes in the order the APPRENTICE looks at them, which is also their number order.
int FirstAvailablePane(const TenThouState& state) {
  for (int pane = kFirstScoringPane; pane <= kLastScoringPane; ++pane) {
    if (CombinationAvailable(state, pane)) return pane;
  }
  return 0;
}

}  // namespace

std::unique_ptr<TenThouStrategy> MakeStrategy(ComputerLevel level, ComputerLevel opponent) {
  switch (level) {
    case ComputerLevel::None:
      return nullptr;
    case ComputerLevel::Apprentice:
      return std::make_unique<ApprenticeStrategy>();
    case ComputerLevel::Mage:
      return std::make_unique<MageStrategy>();
    case ComputerLevel::Wizard:
      return std::make_unique<WizardStrategy>(opponent);
  }
  return nullptr;
}

TurnMove ApprenticeStrategy::NextMove(const TenThouState& state) {
  if (state.FirstRollOfTurn) return TurnMove::Roll();
  if (const int pane = FirstAvailablePane(state)) return TurnMove::Take(pane);
  const int seat = state.Current();
  // A roll that scored nothing, or a turn of 200 or more, stops the turn...
  bool stop = !state.ScoredSinceRoll[seat] || state.TurnScore[seat] >= kApprenticeEnough;
  // ...unless a straight or three pairs was just set aside, or a single die had its first try.
  if (state.MustRollAgain || state.LastDieFirstTry) stop = false;
  return stop ? TurnMove::Pass() : TurnMove::Roll();
}

bool MoveAllowed(const TenThouState& state, TurnMove move) {
  switch (move.kind) {
    case TurnMove::Kind::Take:
      return CombinationAvailable(state, move.pane);
    case TurnMove::Kind::Roll:
      return RollAllowed(state);
    case TurnMove::Kind::Pass:
      return PassEndsTurn(state);
  }
  return false;
}

TurnMove LegalMove(const TenThouState& state, TurnMove move) {
  if (MoveAllowed(state, move)) return move;
  if (const int pane = FirstAvailablePane(state)) return TurnMove::Take(pane);
  if (RollAllowed(state)) return TurnMove::Roll();
  return TurnMove::Pass();
}

}  // namespace dakto::tenthou
