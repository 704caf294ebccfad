/*
 * Runs the Poker Dice options dialog. It loads the template and fills its transfer buffer from the
 * preferences, with the name box empty and the change and reset boxes clear. After the player
 * accepts, it applies each kind of change in a fixed order: opponent, name, coin reset, number of
 * rolls, then aces wild. Each change restarts the hand once, and the preferences are saved only
 * when at least one change was made. The Field enum indexes the buffer, so it must follow the
 * template's field order; a template with fewer fields makes the dialog do nothing.
 */
#include "games/pokerdice/pokerdice_options.h"

#include <string>

#include "games/pokerdice/pokerdice_game.h"
#include "platform/dialog.h"
#include "shell/game_shell.h"
#include "shell/preferences.h"
#include "shell/score_tables.h"

namespace dakto {
namespace {

constexpr int kOptionsDialog = 204;
// Transfer fields, in the template's order.
enum Field : std::size_t {
  kVsApprentice,
  kVsMage,
  kVsWizard,
  kVsPlayer2,
  kChangeFirst,
  kChangeSecond,
  kNewName,
  kTwoRolls,
  kThreeRolls,
  kAcesWild,
  kResetCoins,
  kFieldCount
};

void FillBuffer(TransferBuffer& buffer, const PreferencesBlock& prefs) {
  // The second seat is a person exactly when no computer level is set.
  const bool person = prefs.PokerVsApprentice == 0 && prefs.PokerVsMage == 0 && prefs.PokerVsWizard == 0;
  buffer.SetFlag(kVsApprentice, prefs.PokerVsApprentice != 0 ? 1 : 0);
  buffer.SetFlag(kVsMage, prefs.PokerVsMage != 0 ? 1 : 0);
  buffer.SetFlag(kVsWizard, prefs.PokerVsWizard != 0 ? 1 : 0);
  buffer.SetFlag(kVsPlayer2, person ? 1 : 0);
  buffer.SetFlag(kChangeFirst, 0);
  buffer.SetFlag(kChangeSecond, 0);
  buffer.SetText(kNewName, "");
  const bool threeRolls = prefs.NumberOfRolls == 3;
  // Any stored number of rolls other than 3 shows as two rolls.
  buffer.SetFlag(kTwoRolls, threeRolls ? 0 : 1);
  buffer.SetFlag(kThreeRolls, threeRolls ? 1 : 0);
  buffer.SetFlag(kAcesWild, prefs.AcesWild != 0 ? 1 : 0);
  buffer.SetFlag(kResetCoins, 0);
}

// The opponent chosen, when it differs from the one playing now. True when it changed.
bool ApplyOpponent(const TransferBuffer& buffer, PreferencesBlock& prefs) {
  const bool person = prefs.PokerVsApprentice == 0 && prefs.PokerVsMage == 0 && prefs.PokerVsWizard == 0;
  auto setLevel = [&](std::uint8_t apprentice, std::uint8_t mage, std::uint8_t wizard) {
    // The second person's coins stay with that name for the next time it plays.
    if (person) SaveCoinTally(prefs, NameText(prefs.Player2Name), Seat::Second);
    prefs.PokerVsApprentice = apprentice;
    prefs.PokerVsMage = mage;
    prefs.PokerVsWizard = wizard;
  };
  // The radio buttons are checked in a fixed order, and the first one checked whose level is not
  // already playing wins. Choosing the opponent already playing returns false and restarts
  // nothing. The person's coins are saved only when leaving a person for a computer level.
  if (buffer.Flag(kVsApprentice) != 0 && prefs.PokerVsApprentice == 0) {
    setLevel(1, 0, 0);
  } else if (buffer.Flag(kVsMage) != 0 && prefs.PokerVsMage == 0) {
    setLevel(0, 1, 0);
  } else if (buffer.Flag(kVsWizard) != 0 && prefs.PokerVsWizard == 0) {
    setLevel(0, 0, 1);
  } else if (buffer.Flag(kVsPlayer2) != 0 && !person) {
    prefs.PokerVsApprentice = prefs.PokerVsMage = prefs.PokerVsWizard = 0;
  } else {
    return false;
  }
  return true;
}

// A new name for a seat: the old name keeps its coins, the new one brings its own.
bool ApplyName(const TransferBuffer& buffer, PreferencesBlock& prefs) {
  // The name is upper-cased, and an empty name changes nothing. When both change boxes are set,
  // the first seat wins.
  const std::string name = UpperCase(buffer.Text(kNewName));
  if (name.empty()) return false;
  Seat seat = Seat::First;
  if (buffer.Flag(kChangeFirst) != 0) {
    seat = Seat::First;
  } else if (buffer.Flag(kChangeSecond) != 0) {
    seat = Seat::Second;
  } else {
    return false;
  }
  NameField& field = seat == Seat::First ? prefs.Player1Name : prefs.Player2Name;
  // The old name's coins are saved before the rename, then the new name's coins are looked up.
  // Swapping these steps would file the coins under the wrong name.
  SaveCoinTally(prefs, NameText(field), seat);
  SetName(field, name);
  FindCoinTally(prefs, NameText(field), seat);
  return true;
}

}  // namespace

void RunPokerDiceOptions(GameShell& shell, PokerDiceGame& game) {
  const auto dialog = LoadDialogTemplate(kOptionsDialog);
  if (!dialog) return;
  TransferBuffer buffer(*dialog);
  if (buffer.FieldCount() < kFieldCount) return;
  PreferencesBlock& prefs = shell.Preferences();
  FillBuffer(buffer, prefs);
  // If the dialog does not return true, nothing is applied or saved.
  if (!RunDialog(shell.GetPlatform(), *dialog, buffer)) return;

  bool changed = false;
  // Every change starts the hand afresh, once per change.
  auto restart = [&] {
    changed = true;
    game.RestartHand();
  };
  if (ApplyOpponent(buffer, prefs)) restart();
  if (ApplyName(buffer, prefs)) restart();
  // Runs after every accepted dialog, whether or not a name changed.
  shell.CheckSameNames();
  if (buffer.Flag(kResetCoins) != 0) {
    game.ResetCoins();
    restart();
  }
  // Only a real switch between 3 and 2 rolls counts as a change.
  if (buffer.Flag(kTwoRolls) != 0 && prefs.NumberOfRolls == 3) {
    prefs.NumberOfRolls = 2;
    restart();
  } else if (buffer.Flag(kThreeRolls) != 0 && prefs.NumberOfRolls == 2) {
    prefs.NumberOfRolls = 3;
    restart();
  }
  if (buffer.Flag(kAcesWild) != 0 && prefs.AcesWild == 0) {
    prefs.AcesWild = 1;
    // The aces control on the side is redrawn so it matches the new setting.
    game.DrawControl(pokerdice::kAcesWildControl, 1);
    restart();
  } else if (buffer.Flag(kAcesWild) == 0 && prefs.AcesWild != 0) {
    prefs.AcesWild = 0;
    game.DrawControl(pokerdice::kAcesWildControl, 0);
    restart();
  }
  if (changed) shell.SavePreferences();
}

}  // namespace dakto
