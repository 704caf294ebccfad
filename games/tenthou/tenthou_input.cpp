// 10,000 input: a shown panel takes every click and key; otherwise the panes, the shell's side
// controls and the name plates, in that order.
#include "games/tenthou/tenthou_game.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "shell/focus_frame.h"

namespace dakto {

using namespace tenthou;

namespace {

constexpr char kQuitQuestion[] = "Quit 10,000 and go back to the front screen?";

}  // namespace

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
  HideHint();
  if (PanelShown) {
    PanelClick(point);
    DrawPaneFocus(true);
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
    DrawPaneFocus(true);
    return;
  }
  if (shell_.SideControlClick(point)) return;
  if (kSeats[0].plateHit.Contains(point) || kSeats[1].plateHit.Contains(point)) ChangePlayerOptions();
}

void TenThouGame::RightClick(Point point) {
  HideHint();
  if (PanelShown) {
    DismissPanel(PanelAnswer::RightClick);
  } else if (const int pane = PaneAt(point, kLastScoringRegion)) {
    DrawPane(pane, true);
    UndoTake(pane);
  }
  DrawPaneFocus(true);
}

bool TenThouGame::Key(char32_t character) {
  // "H" and "C" belong to the coach; any other key is a move, or a wish, that the advice is not.
  if (!PanelShown && CoachKey(character)) return true;
  HideHint();
  if (PanelShown) {
    // A panel whose options are live answers their initials; any other key puts it away.
    if (PanelOptionsLive() && (character == U'R' || character == U'r')) {
      ChooseResetPlayers();
    } else if (PanelOptionsLive() && (character == U'Q' || character == U'q')) {
      if (ShowMessageBox(GetPlatform(), kQuitQuestion, "Quit", MessageBoxButtons::YesNo) ==
          MessageBoxAnswer::Yes) {
        ChooseQuit();
        return true;
      }
    } else {
      DismissPanel(PanelAnswer::Key);
    }
    DrawPaneFocus(true);
    return true;
  }
  const bool taken = PaneKey(character);
  DrawPaneFocus(true);
  return taken;
}

bool TenThouGame::PaneKey(char32_t character) {
  switch (character) {
    case U' ':
      RollDice();
      return true;
    case U'P':
    case U'p':
      PassTurn();
      return true;
    case U'N':
    case U'n':
      ChangePlayerOptions();
      return true;
    case 13:
      // Return acts on the pane in focus as a click does; the first only shows the focus.
      if (!PaneFocusOn) {
        PaneFocusOn = true;
        return true;
      }
      DrawPane(PaneFocus, true);
      if (PaneFocus == kRoll) {
        RollDice();
      } else if (PaneFocus == kPass) {
        PassTurn();
      } else {
        TakeCombination(PaneFocus);
      }
      return true;
    case 8:
    case U'U':
    case U'u':
      // Backspace gives back the combination in focus, as a right click on it does.
      if (!PaneFocusOn || PaneFocus == kRoll || PaneFocus == kPass) return true;
      DrawPane(PaneFocus, true);
      UndoTake(PaneFocus);
      return true;
    default:
      return false;
  }
}

namespace {

// The focus: the panes' leading and the gold of their glass.
constexpr Rgb kFocusDark{0, 0, 0};
constexpr Rgb kFocusLight{255, 214, 66};

// The panes as they stand in the window: three rows of four.
constexpr std::array<std::array<int, 4>, 3> kPaneGrid = {{
    {kStraight, kThreePairs, 17, 18},
    {19, 20, 21, 22},
    {23, 24, kRoll, kPass},
}};

}  // namespace

// The arrows go along the rows and up and down the columns of panes, round at the ends.
bool TenThouGame::ArrowKey(Arrow arrow) {
  if (PanelShown) return Key(0);
  HideHint();
  DrawPaneFocus(false);
  if (!PaneFocusOn) {
    PaneFocusOn = true;
  } else {
    int row = 0;
    int column = 0;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 4; ++c) {
        if (kPaneGrid[r][c] == PaneFocus) {
          row = r;
          column = c;
        }
      }
    }
    switch (arrow) {
      case Arrow::Left:
        column = (column + 3) % 4;
        break;
      case Arrow::Right:
        column = (column + 1) % 4;
        break;
      case Arrow::Up:
        row = (row + 2) % 3;
        break;
      case Arrow::Down:
        row = (row + 1) % 3;
        break;
    }
    PaneFocus = kPaneGrid[row][column];
  }
  DrawPaneFocus(true);
  return true;
}

// The frame lies a few pixels around the pane's label; the board under the panes, kept from the
// first paint, puts back what it covered.
void TenThouGame::DrawPaneFocus(bool shown) {
  if (!PaneFocusOn || PanelShown || !FirstPaintDone || !panesSave_) return;
  const PaneLabel* label = PaneLabelOf(PaneFocus);
  if (label == nullptr) return;
  const int m = kFocusFrameWidth + 2;
  const Rect area{label->rect.left - m, label->rect.top - m, label->rect.width + 2 * m,
                  label->rect.height + 2 * m};
  Painter painter = ScreenPainter();
  if (shown) {
    DrawFocusFrame(painter, area, kFocusDark, kFocusLight);
  } else {
    painter.Copy({area.left, area.top}, *panesSave_,
                 Rect{area.left - kPanelRect.left, area.top - kPanelRect.top, area.width, area.height});
  }
}

}  // namespace dakto
