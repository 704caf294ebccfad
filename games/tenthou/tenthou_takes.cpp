// 10,000: setting combinations aside by their panes, and giving them back.
#include "games/tenthou/tenthou_game.h"

namespace dakto {

using namespace tenthou;

namespace {

TenThouGame::DieSet AllDice() {
  return {false, true, true, true, true, true, true};
}

}  // namespace

void TenThouGame::TakeCombination(int pane) {
  const int seat = Current();
  auto score = [&](std::int32_t points) {
    ScoredSinceRoll[seat] = true;
    TurnScore[seat] += points;
  };
  if (pane == kStraight && StraightAvailable(*this)) {
    MustRollAgain = true;
    TakeHistory.Record(pane);
    score(PanePoints(pane));
    GatherDice(AllDice());
    InPlay.fill(false);
    OnTable.fill(false);
  } else if (pane == kThreePairs && ThreePairsAvailable(*this)) {
    MustRollAgain = true;
    TakeHistory.Record(pane);
    InPlay.fill(false);
    OnTable.fill(false);
    GatherDice(AllDice());
    score(PanePoints(pane));
  } else if (IsTriplePane(pane) && TripleAvailable(*this, PaneFace(pane))) {
    TakeHistory.Record(pane);
    // The first three in play, by die number; a fourth of the face stays on the table.
    DieSet taken{};
    int count = 0;
    for (int die = 1; die <= kDiceCount && count < 3; ++die) {
      if (!InPlay[die] || DieValue[die] != PaneFace(pane)) continue;
      InPlay[die] = false;
      OnTable[die] = false;
      taken[die] = true;
      ++count;
    }
    GatherDice(taken);
    score(PanePoints(pane));
  } else if (IsSinglePane(pane)) {
    for (int die = 1; die <= kDiceCount; ++die) {
      if (!DieOnTable(die) || DieValue[die] != PaneFace(pane)) continue;
      TakeHistory.Record(pane);
      InPlay[die] = false;
      OnTable[die] = false;
      DieSet taken{};
      taken[die] = true;
      GatherDice(taken);
      score(PanePoints(pane));
      // A die rolled alone that scores earns the bonus, growing by 500 each time in a turn.
      if (LastDieFirstTry || LastDieSecondTry) {
        TurnScore[seat] += LastDieBonus;
        LastDieBonus += 500;
      }
      break;
    }
  }
  DrawScores();
  DrawPane(pane, false);
  ReportChances();
}

void TenThouGame::UndoTake(int pane) {
  if (TakeHistory.Remove(pane)) {
    const int seat = Current();
    auto unscore = [&](std::int32_t points) {
      if (TakeHistory.Empty()) ScoredSinceRoll[seat] = false;
      TurnScore[seat] -= points;
    };
    if (pane == kStraight || pane == kThreePairs) {
      MustRollAgain = false;
      if (pane == kStraight) unscore(PanePoints(pane));
      TossDice(AllDice());
      InPlay.fill(true);
      OnTable.fill(true);
      InPlay[0] = OnTable[0] = false;
      if (pane == kThreePairs) unscore(PanePoints(pane));
    } else {
      // The set-aside dice of the face with the highest numbers come back; the faces on the
      // table are then what they were before the take.
      const int wanted = IsTriplePane(pane) ? 3 : 1;
      DieSet back{};
      int count = 0;
      for (int die = kDiceCount; die >= 1 && count < wanted; --die) {
        if (InPlay[die] || DieValue[die] != PaneFace(pane)) continue;
        InPlay[die] = true;
        OnTable[die] = true;
        back[die] = true;
        ++count;
      }
      TossDice(back);
      unscore(PanePoints(pane));
      if (IsSinglePane(pane)) {
        // The last bonus of the turn goes back with any single, and the bonus starts again.
        TurnScore[seat] -= LastDieBonus - kStartingBonus;
        LastDieBonus = kStartingBonus;
      }
    }
    DrawScores();
    DrawPane(pane, false);
    ReportChances();
  }
  for (int p = kFirstScoringPane; p <= kLastScoringPane; ++p) DrawPane(p, false);
}

}  // namespace dakto
