// 10,000 input: a shown panel takes every click and key; otherwise the panes, the shell's side
// controls and the name plates, in that order.
#include "games/tenthou/tenthou_game.h"

namespace dakto {

using namespace tenthou;

int TenThouGame::PaneAt(Point point, int lastRegion) const {
  for (std::size_t i = 0; i < kPaneOutlines.size(); ++i) {
    if (kPaneOutlines[i].region > lastRegion) break;
    if (paneRegions_[i].Contains(point)) return kPaneOutlines[i].pane;
  }
  return 0;
}

void TenThouGame::PanelClick(Point point) {
  if (!PanelOptionsLive()) {
    DismissPanel(PanelAnswer::LeftClick);
  } else if (kPanelPlay.Contains(point)) {
    ChoosePlay();
  } else if (kPanelResetPlayers.Contains(point)) {
    ChooseResetPlayers();
  } else if (kPanelQuit.Contains(point)) {
    ChooseQuit();
  }
}

void TenThouGame::LeftClick(Point point) {
  if (PanelShown) {
    PanelClick(point);
    return;
  }
  if (const int pane = PaneAt(point, kLastPaneRegion)) {
    DrawPane(pane, true);
    if (pane == kRoll) {
      RollDice();
    } else if (pane == kPass) {
      PassTurn();
    } else {
      TakeCombination(pane);
    }
    return;
  }
  if (shell_.SideControlClick(point)) return;
  if (kSeats[0].plateHit.Contains(point) || kSeats[1].plateHit.Contains(point)) ChangePlayerOptions();
}

void TenThouGame::RightClick(Point point) {
  if (PanelShown) {
    DismissPanel(PanelAnswer::RightClick);
    return;
  }
  if (const int pane = PaneAt(point, kLastScoringRegion)) {
    DrawPane(pane, true);
    UndoTake(pane);
  }
}

bool TenThouGame::Key(char32_t character) {
  if (PanelShown) {
    DismissPanel(PanelAnswer::Key);
    return true;
  }
  if (character == U' ') {
    RollDice();
    return true;
  }
  if (character == U'P' || character == U'p') {
    PassTurn();
    return true;
  }
  return false;
}

}  // namespace dakto
