// Games left in progress: kept in games.json when the window closes, continued when picked again.
#include <nlohmann/json.hpp>

#include "app/dakto_window.h"
#include "shell/kept_games.h"

namespace dakto {
namespace {

// Each game's place in games.json.
std::string_view KeptName(ScreenKind screen) {
  switch (screen) {
    case ScreenKind::ShutTheBoxScreen:
      return "shutbox";
    case ScreenKind::TenThouScreen:
      return "tenthou";
    case ScreenKind::PokerDiceScreen:
      return "pokerdice";
    case ScreenKind::FrontScreen:
      break;
  }
  return {};
}

}  // namespace

std::string TDaktoWindow::PlayFolderFile(std::string_view name) const {
  // The chooser may have moved the working directory; the files belong where the program started.
  return StartupDirectory.empty() ? std::string(name) : StartupDirectory + "/" + std::string(name);
}

void TDaktoWindow::KeepGameInProgress() {
  // A display lost in the middle of a handler leaves a game half way through a change: it is not
  // kept, and the one it came from was already taken out when it was picked.
  if (!Game || handling_ > 0) return;
  nlohmann::json state;
  if (!Game->KeepState(state)) return;
  const std::string path = PlayFolderFile(KeptGames::kFileName);
  KeptGames kept = KeptGames::Read(path);
  kept.Keep(KeptName(ActiveScreen), std::move(state));
  kept.Write(path);
}

bool TDaktoWindow::ResumeKeptGame(ScreenKind screen) {
  const std::string path = PlayFolderFile(KeptGames::kFileName);
  KeptGames kept = KeptGames::Read(path);
  const nlohmann::json state = kept.Take(KeptName(screen));
  if (state.is_null()) return false;
  // Out of the file before play goes on: what happens next cannot be undone by a restart.
  kept.Write(path);
  return Game->ResumeFrom(state);
}

}  // namespace dakto
