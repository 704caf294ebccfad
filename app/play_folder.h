#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dakto {

// Where the program plays: the folder whose sounds, music and help it uses and where it keeps
// dakto.prf. A folder that already holds a wave file or a dakto.prf is a play folder (as the
// play script and the tests start it); from the menu, or from any other folder, it plays in the
// user's data folder, which it prepares from the installed files.
struct PlayFolderPlan {
  std::filesystem::path folder;
  bool prepare = false;  // make the folder and bring the installed files in
};

// `environment` looks a variable up (getenv in the program, a table in tests).
template <class Lookup>
std::optional<std::filesystem::path> UserDataFolder(Lookup environment);

PlayFolderPlan PlanPlayFolder(const std::filesystem::path& start,
                              const std::optional<std::filesystem::path>& userData);

// Makes the folder (for the player alone) and copies each installed file that is missing there
// or older there; a dakto.prf is never copied or touched. False when the folder cannot be made.
bool PreparePlayFolder(const std::filesystem::path& folder, const std::filesystem::path& installed);

// The installed sounds, music and help: share/dakto beside the program's bin folder, else the
// source tree's assets when the program runs from the build folder it was built in, else the
// folder the build was configured to install into; nothing when none exists.
std::optional<std::filesystem::path> InstalledDataFolder();

// Plans, prepares and enters the play folder; returns the folder the program plays in.
std::filesystem::path EnterPlayFolder();
// The folder EnterPlayFolder would choose, without making or entering anything.
std::filesystem::path PlannedPlayFolder();

// ${XDG_DATA_HOME:-$HOME/.local/share}/dakto; a relative XDG_DATA_HOME is ignored, as the
// desktop's rules ask; nothing without either.
template <class Lookup>
std::optional<std::filesystem::path> UserDataFolder(Lookup environment) {
  const char* dataHome = environment("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') return std::filesystem::path(dataHome) / "dakto";
  const char* home = environment("HOME");
  if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / ".local" / "share" / "dakto";
  return std::nullopt;
}

}  // namespace dakto
