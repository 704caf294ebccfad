// Poker Dice input: which item of the table a click, a right click or a key reaches.
//
// A left click goes through four stages, each tried after the one before whatever it did,
// unless the click ended the game: the options on the panel; one chain of the candles, the
// dice, the shell's side controls and the aces-wild control; the abacus while a bet may be set;
// and the names and the options plate, which open the options dialog.
#include <array>

#include "games/pokerdice/pokerdice_game.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace dakto {

using namespace pokerdice;

namespace {

constexpr char kAcesWildWarning[] = "Turn aces wild on or off at beginning of hand";
constexpr char kQuitQuestion[] = "Quit Poker Dice and go back to the front screen?";
// The focus on the abacus: the dark of the wood and the brass of its beam.
constexpr Rgb kFocusDark{40, 16, 0};
constexpr Rgb kFocusLight{255, 214, 66};

}  // namespace

void PokerDiceGame::LeftClick(Point point) {
  // The bet's focus goes while the click draws, and comes back after it.
  betFocus_.Hide(GetPlatform());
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
  ShowBetFocus();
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
  if (character == U'Q' || character == U'q') {
    // Leaving from the options panel settles the scores and ends the game: asked first.
    if (!OptionsShown) return false;
    if (ShowMessageBox(GetPlatform(), kQuitQuestion, "Quit", MessageBoxButtons::YesNo) ==
        MessageBoxAnswer::Yes) {
      betFocus_.Hide(GetPlatform());
      QuitFromOptions();
    }
    return true;
  }
  betFocus_.Hide(GetPlatform());
  const bool taken = GameKey(character);
  ShowBetFocus();
  return taken;
}

bool PokerDiceGame::GameKey(char32_t character) {
  if (CoachKey(character)) return true;
  if (character >= U'1' && character <= U'5') {
    // The dice lie scattered on the cloth; the digits count them from the top down.
    static constexpr std::array<int, 6> kDieFromTheTop = {0, 1, 2, 3, 5, 4};
    DiscardDie(kDieFromTheTop[character - U'0']);
    return true;
  }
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
    case U'A':
    case U'a':
      ToggleAcesWild();
      return true;
    case U'N':
    case U'n':
      OpenOptions();
      return true;
    case 13:
      // Return answers the options panel's PLAY.
      if (!OptionsShown) return false;
      StartPlay();
      return true;
    case U'R':
    case U'r':
      if (!OptionsShown) return false;
      ChooseResetPlayers();
      OpenOptions();
      return true;
    default:
      return false;
  }
}

// Left and Right go from rod to rod, round from one end to the other; Up and Down raise and
// lower the digit of the rod in focus, as a click on its upper or lower half does.
bool PokerDiceGame::ArrowKey(Arrow arrow) {
  if (!BetMayBeSet()) return false;
  betFocus_.Hide(GetPlatform());
  if (!BetFocusOn) {
    BetFocusOn = true;
  } else {
    switch (arrow) {
      case Arrow::Left:
        BetFocusRod = BetFocusRod % kRodCount + 1;
        break;
      case Arrow::Right:
        BetFocusRod = (BetFocusRod + kRodCount - 2) % kRodCount + 1;
        break;
      case Arrow::Up:
        ChangeDigit(BetFocusRod, true);
        break;
      case Arrow::Down:
        ChangeDigit(BetFocusRod, false);
        break;
    }
  }
  ShowBetFocus();
  return true;
}

void PokerDiceGame::ShowBetFocus() {
  if (!BetFocusOn || !BetMayBeSet()) return;
  const Point digit = kBetDigitPlaces[BetFocusRod];
  // Bars above and below the digit; its neighbours stand close on either side.
  const Rect area{digit.x, digit.y - 4, kBetDigitSize.width, kBetDigitSize.height + 8};
  betFocus_.Show(GetPlatform(), shell_.PlayAreaOrigin(), area, FocusMark::Shape::Bars, kFocusDark,
                 kFocusLight);
}

}  // namespace dakto
