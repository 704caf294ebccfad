// 10,000: which combinations the dice on the table hold, and which moves are allowed.
#include "games/tenthou/tenthou_rules.h"

namespace dakto::tenthou {

bool TakeRecord::Remove(int pane) {
  for (int i = 0; i < count_; ++i) {
    if (panes_[i] != pane) continue;
    for (int j = i + 1; j < count_; ++j) panes_[j - 1] = panes_[j];
    --count_;
    return true;
  }
  return false;
}

int DiceOnTableShowing(const TenThouState& state, int face) {
  int count = 0;
  for (int die = 1; die <= 6; ++die) count += state.DieOnTable(die) && state.DieValue[die] == face ? 1 : 0;
  return count;
}

int DiceOnTable(const TenThouState& state) {
  int count = 0;
  for (int die = 1; die <= 6; ++die) count += state.DieOnTable(die) ? 1 : 0;
  return count;
}

int DiceInPlay(const TenThouState& state) {
  int count = 0;
  for (int die = 1; die <= 6; ++die) count += state.InPlay[die] ? 1 : 0;
  return count;
}

// Each face exactly once among all six dice, and all six on the table: a straight is only there
// in a roll of six dice from which nothing was set aside yet.
bool StraightAvailable(const TenThouState& state) {
  std::array<int, 7> shown{};
  for (int die = 1; die <= 6; ++die) {
    const int face = state.DieValue[die];
    if (face >= 1 && face <= 6) ++shown[face];
  }
  for (int face = 1; face <= 6; ++face) {
    if (shown[face] != 1) return false;
  }
  return DiceOnTable(state) == 6;
}

// Three times the first pair of unused dice on the table with equal faces. Four of a kind and a
// pair, or six of a kind, pair up; two triples leave two dice over.
bool ThreePairsAvailable(const TenThouState& state) {
  std::array<bool, 7> used{};
  for (int pair = 0; pair < 3; ++pair) {
    bool found = false;
    for (int i = 1; i <= 5 && !found; ++i) {
      for (int j = 2; j <= 6 && !found; ++j) {
        if (i == j || used[i] || used[j] || !state.DieOnTable(i) || !state.DieOnTable(j)) continue;
        if (state.DieValue[i] != state.DieValue[j]) continue;
        used[i] = used[j] = true;
        found = true;
      }
    }
  }
  for (int die = 1; die <= 6; ++die) {
    if (!used[die]) return false;
  }
  return true;
}

bool TripleAvailable(const TenThouState& state, int face) {
  return DiceOnTableShowing(state, face) >= 3;
}

bool SingleAvailable(const TenThouState& state, int face) {
  return DiceOnTableShowing(state, face) >= 1;
}

bool CombinationAvailable(const TenThouState& state, int pane) {
  if (pane == kStraight) return StraightAvailable(state);
  if (pane == kThreePairs) return ThreePairsAvailable(state);
  if (IsTriplePane(pane)) return TripleAvailable(state, PaneFace(pane));
  if (IsSinglePane(pane)) return SingleAvailable(state, PaneFace(pane));
  return false;
}

bool AnyCombinationAvailable(const TenThouState& state) {
  for (int pane = kFirstScoringPane; pane <= kLastScoringPane; ++pane) {
    if (CombinationAvailable(state, pane)) return true;
  }
  return false;
}

bool FourTwosOnTable(const TenThouState& state) {
  return DiceOnTableShowing(state, 2) >= 4;
}

bool RollAllowed(const TenThouState& state) {
  // With every die set aside, the roll brings all six back and forgets a single die's tries.
  const bool firstTry = state.LastDieFirstTry && DiceInPlay(state) > 0;
  return state.ScoredSinceRoll[state.Current()] || firstTry || state.FirstRollOfTurn;
}

bool PassEndsTurn(const TenThouState& state) {
  if (state.MustRollAgain) return false;
  if (!state.TakeHistory.Empty() || FourTwosOnTable(state)) return true;
  return !AnyCombinationAvailable(state) && DiceOnTable(state) > 0;
}

}  // namespace dakto::tenthou
