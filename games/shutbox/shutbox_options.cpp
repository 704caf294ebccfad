/*
 * Shows the options dialog with the current opponent selected and both name boxes clear, then
 * applies what the player chose. A different opponent or a nonempty new name starts a new game,
 * and the preferences are saved after every accepted dialog.
 */
#include "games/shutbox/shutbox_options.h"

#include <string>

#include "games/shutbox/shutbox_game.h"
#include "platform/dialog.h"
#include "shell/game_shell.h"
#include "shell/preferences.h"
#include "shell/score_tables.h"

namespace dakto {
namespace {

constexpr int kOptionsDialog = 201;
// Transfer fields, in the template's order.
enum Field : std::size_t { kVsComputer, kVsPlayer2, kChangeFirst, kChangeSecond, kNewName, kFieldCount };

}  // namespace

void RunShutTheBoxOptions(GameShell& shell, ShutTheBoxGame& game) {
  const auto dialog = LoadDialogTemplate(kOptionsDialog);
  if (!dialog) return;
  TransferBuffer buffer(*dialog);
  // A template with too few fields is not shown.
  if (buffer.FieldCount() < kFieldCount) return;
  PreferencesBlock& prefs = shell.Preferences();
  buffer.SetFlag(kVsComputer, prefs.StbVsComputer != 0 ? 1 : 0);
  buffer.SetFlag(kVsPlayer2, prefs.StbVsComputer != 0 ? 0 : 1);
  buffer.SetFlag(kChangeFirst, 0);
  buffer.SetFlag(kChangeSecond, 0);
  buffer.SetText(kNewName, "");
  // If the dialog is cancelled or fails, nothing changes and nothing is saved.
  if (!RunDialog(shell.GetPlatform(), *dialog, buffer)) return;

  const std::string name = UpperCase(buffer.Text(kNewName));
  // Only a real change of opponent starts a new game; keeping the current one does nothing.
  if (buffer.Flag(kVsComputer) != 0 && prefs.StbVsComputer == 0) {
    prefs.StbVsComputer = 1;
    game.NewGame();
  } else if (buffer.Flag(kVsPlayer2) != 0 && prefs.StbVsComputer != 0) {
    prefs.StbVsComputer = 0;
    game.NewGame();
  }
  bool nameChanged = false;
  // With both boxes ticked, only the first player is renamed; an empty name renames no one.
  if (buffer.Flag(kChangeFirst) != 0 && !name.empty()) {
    SetName(prefs.Player1Name, name);
    nameChanged = true;
  } else if (buffer.Flag(kChangeSecond) != 0 && !name.empty()) {
    SetName(prefs.Player2Name, name);
    nameChanged = true;
  }
  if (nameChanged) game.NewGame();
  shell.CheckSameNames();
  if (nameChanged) game.DrawNames();
  shell.SavePreferences();
}

}  // namespace dakto
