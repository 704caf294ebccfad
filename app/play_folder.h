#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dakto {

// Where the program plays: the folder whose sounds, music and help it uses and where it keeps
// dakto.prf. A folder that already holds a wave file or a dakto.prf is a play folder (as the
// play script and the tests start it); from the menu, or from any other folder, it plays in the
// user's data folder, which it prepares from the installed files. A play folder where another
// user could steer the save (see TrustedWriteTarget) sends the player to the data folder too.
struct PlayFolderPlan {
  std::filesystem::path folder;
  bool prepare = false;  // make the folder and bring the installed files in
  std::string why;       // a line for standard error when the start folder is passed over
};

// `environment` looks a variable up (getenv in the program, a table in tests).
template <class Lookup>
std::optional<std::filesystem::path> UserDataFolder(Lookup environment);

PlayFolderPlan PlanPlayFolder(const std::filesystem::path& start,
                              const std::optional<std::filesystem::path>& userData);

// Makes the folder (for the player alone) and copies each installed file that is missing there
// or older there; a dakto.prf is never copied or touched. False, with the reason in `problem`,
// when the folder cannot be made or is not the player's alone (an owner, a mode or a folder above
// it that would let another user in), and then nothing is written.
bool PreparePlayFolder(const std::filesystem::path& folder, const std::filesystem::path& installed,
                       std::string* problem = nullptr);

// For tests of a race: called with the name of each temporary copy just before it is created.
using CopyHook = void (*)(const std::string& temporaryName);
void SetPlayFolderCopyHook(CopyHook hook);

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
