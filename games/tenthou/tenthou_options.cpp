/*
 * Runs the 10,000 options dialog and applies what it returns to the preferences. The transfer
 * buffer starts with the game's current level, both name-change flags off and an empty name. At
 * most one second-seat change and one name change are applied, and each one calls game.Restart.
 * CheckSameNames runs whether or not anything changed. The function returns false, with nothing
 * applied, when the template is missing, has too few fields or RunDialog fails.
 */
#include "games/tenthou/tenthou_options.h"

#include <string>

#include "games/tenthou/tenthou_game.h"
#include "platform/dialog.h"
#include "shell/game_shell.h"
#include "shell/preferences.h"
#include "shell/score_tables.h"

namespace dakto {
namespace {

constexpr int kOptionsDialog = 203;
// Transfer fields, in the template's order.
enum Field : std::size_t {
  kVsApprentice,
  kVsMage,
  kVsWizard,
  kVsPlayer2,
  kChangeFirst,
  kChangeSecond,
  kNewName,
  kFieldCount
};

void SetSecondSeat(PreferencesBlock& prefs, bool apprentice, bool mage, bool wizard) {
  prefs.TenThouVsApprentice = apprentice ? 1 : 0;
  prefs.TenThouVsMage = mage ? 1 : 0;
  prefs.TenThouVsWizard = wizard ? 1 : 0;
}

}  // namespace

bool RunTenThouOptions(GameShell& shell, TenThouGame& game) {
  const auto dialog = LoadDialogTemplate(kOptionsDialog);
  if (!dialog) return false;
  TransferBuffer buffer(*dialog);
  // Every Field index below must exist in the buffer, so a shorter template is refused before any
  // field is touched.
  if (buffer.FieldCount() < kFieldCount) return false;
  PreferencesBlock& prefs = shell.Preferences();
  const tenthou::ComputerLevel level = game.Level();
  // The flags start from game.Level(), but the tests below compare them with the preference
  // fields, so a level counts as a change only when its preference is off.
  buffer.SetFlag(kVsApprentice, level == tenthou::ComputerLevel::Apprentice ? 1 : 0);
  buffer.SetFlag(kVsMage, level == tenthou::ComputerLevel::Mage ? 1 : 0);
  buffer.SetFlag(kVsWizard, level == tenthou::ComputerLevel::Wizard ? 1 : 0);
  buffer.SetFlag(kVsPlayer2, level == tenthou::ComputerLevel::None ? 1 : 0);
  buffer.SetFlag(kChangeFirst, 0);
  buffer.SetFlag(kChangeSecond, 0);
  buffer.SetText(kNewName, "");
  if (!RunDialog(shell.GetPlatform(), *dialog, buffer)) return false;

  const std::string name = UpperCase(buffer.Text(kNewName));
  bool changed = false;
  // Read before any change: choosing the second person is a change only if some computer level was
  // set.
  const bool anyLevel =
      prefs.TenThouVsApprentice != 0 || prefs.TenThouVsMage != 0 || prefs.TenThouVsWizard != 0;
  bool seatChanged = true;
  // The first branch that matches wins. For example, with the MAGE flag on and TenThouVsMage
  // already 1, this falls through to the later branches and, without the second-person flag,
  // changes nothing.
  if (buffer.Flag(kVsApprentice) != 0 && prefs.TenThouVsApprentice == 0) {
    SetSecondSeat(prefs, true, false, false);
  } else if (buffer.Flag(kVsMage) != 0 && prefs.TenThouVsMage == 0) {
    SetSecondSeat(prefs, false, true, false);
  } else if (buffer.Flag(kVsWizard) != 0 && prefs.TenThouVsWizard == 0) {
    SetSecondSeat(prefs, false, false, true);
  } else if (buffer.Flag(kVsPlayer2) != 0 && anyLevel) {
    SetSecondSeat(prefs, false, false, false);
  } else {
    seatChanged = false;
  }
  if (seatChanged) {
    changed = true;
    game.Restart();
  }
  bool nameChanged = true;
  // The name is upper-cased, and an empty one changes nothing even with a flag on; the
  // first-player flag wins over the second.
  if (buffer.Flag(kChangeFirst) != 0 && !name.empty()) {
    SetName(prefs.Player1Name, name);
  } else if (buffer.Flag(kChangeSecond) != 0 && !name.empty()) {
    SetName(prefs.Player2Name, name);
  } else {
    nameChanged = false;
  }
  // When both the seat and a name change, Restart runs twice.
  if (nameChanged) {
    changed = true;
    game.Restart();
  }
  shell.CheckSameNames();
  return changed;
}

}  // namespace dakto
