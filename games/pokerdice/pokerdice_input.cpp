// Poker Dice input: which item of the table a click, a right click or a key reaches.
//
// A left click goes through four stages, each tried after the one before whatever it did,
// unless the click ended the game: the options on the panel; one chain of the candles, the
// dice, the shell's side controls and the aces-wild control; the abacus while a bet may be set;
// and the names and the options plate, which open the options dialog.
#include "games/pokerdice/pokerdice_game.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace dakto {

using namespace pokerdice;

namespace {

constexpr char kAcesWildWarning[] = "Turn aces wild on or off at beginning of hand";

}  // namespace

void PokerDiceGame::LeftClick(Point point) {
  bool openOptions = false;
  if (OptionsShown) {
    if (kPlayOption.Contains(point)) {
      StartPlay();
    } else if (kResetPlayersOption.Contains(point)) {
      ChooseResetPlayers();
      openOptions = true;
    } else if (kQuitOption.Contains(point)) {
      QuitFromOptions();
      return;
    }
  }

  if (kRollCandle.Contains(point)) {
    RollOrPlay();
  } else if (kPassCandle.Contains(point)) {
    EndTurn();
  } else if (const int die = DieAt(point)) {
    DiscardDie(die);
  } else if (shell_.SideControlClick(point)) {
    return;
  } else if (FindSideControl(pokerdice::kAcesWildControl)->hitBox.Contains(point)) {
    ToggleAcesWild();
  }

  if (OptionsShown && !FirstPlayerDone && !SecondPlayerDone) LeftClickAbacus(point);

  if (openOptions || kNameHitBoxes[1].Contains(point) || kNameHitBoxes[2].Contains(point) ||
      kOptionsPlateHitBox.Contains(point)) {
    OpenOptions();
  }
}

int PokerDiceGame::DieAt(Point point) {
  for (int i = 1; i <= kDiceCount; ++i) {
    if (BigDieHitBox(i).Contains(point)) return i;
  }
  return 0;
}

void PokerDiceGame::ToggleAcesWild() {
  if (FirstPlayerRolled || SecondPlayerRolled || FirstPlayerDone || SecondPlayerDone) {
    ShowMessageBox(GetPlatform(), kAcesWildWarning, "Warning");
    return;
  }
  PreferencesBlock& prefs = Prefs();
  prefs.AcesWild = prefs.AcesWild != 0 ? 0 : 1;
  DrawControl(pokerdice::kAcesWildControl, prefs.AcesWild);
}

// The digits above the rods first; only when none was hit, the beads. Where places overlap the
// last one in rod order wins.
bool PokerDiceGame::LeftClickAbacus(Point point) {
  int digitRod = 0;
  for (int rod = 1; rod <= kRodCount; ++rod) {
    if (BetDigitHitBox(rod).Contains(point)) digitRod = rod;
  }
  if (digitRod != 0) {
    ChangeDigit(digitRod, point.y <= BetDigitUpperHalfLastRow(digitRod));
    return true;
  }
  int beadRod = 0;
  int beadPlace = 0;
  for (int rod = 1; rod <= kRodCount; ++rod) {
    for (int place = 1; place <= kBeadPlaceCount; ++place) {
      if (BeadHitBox(rod, place).Contains(point)) {
        beadRod = rod;
        beadPlace = place;
      }
    }
  }
  if (beadRod == 0) return false;
  MoveBead(beadRod, beadPlace);
  return true;
}

void PokerDiceGame::RightClick(Point /*point*/) {
  UndoDiscards();
}

bool PokerDiceGame::Key(char32_t character) {
  switch (character) {
    case U' ':
      SpaceKey();
      return true;
    case U'P':
    case U'p':
      EndTurn();
      return true;
    case U'U':
    case U'u':
      UndoDiscards();
      return true;
    default:
      return false;
  }
}

}  // namespace dakto
