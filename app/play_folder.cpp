#include "app/play_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace dakto {
namespace fs = std::filesystem;

namespace {

bool HoldsPlayFiles(const fs::path& folder) {
  std::error_code error;
  if (fs::exists(folder / "dakto.prf", error)) return true;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".wav") return true;
  }
  return false;
}

// Copies beside the target and renames over it, so a copy cut short never leaves half a file.
void CopyInto(const fs::path& source, const fs::path& target) {
  const fs::path part = target.string() + ".part";
  std::error_code error;
  fs::remove(part, error);
  if (!fs::copy_file(source, part, fs::copy_options::overwrite_existing, error)) return;
  fs::last_write_time(part, fs::last_write_time(source, error), error);
  fs::rename(part, target, error);
  if (error) fs::remove(part, error);
}

}  // namespace

PlayFolderPlan PlanPlayFolder(const fs::path& start, const std::optional<fs::path>& userData) {
  if (!userData || HoldsPlayFiles(start)) return {start, false};
  return {*userData, true};
}

bool PreparePlayFolder(const fs::path& folder, const fs::path& installed) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    fs::create_directories(folder, error);
    if (error) return false;
    // Names, coins and scores are the player's own.
    ::chmod(folder.c_str(), 0700);
  }
  for (fs::directory_iterator it(installed, error), end; !error && it != end; it.increment(error)) {
    std::error_code fileError;
    if (!it->is_regular_file(fileError) || it->path().filename() == "dakto.prf") continue;
    const fs::path target = folder / it->path().filename();
    const auto sourceTime = fs::last_write_time(it->path(), fileError);
    if (fileError) continue;
    std::error_code targetError;
    const bool present = fs::exists(target, targetError);
    if (!present || fs::last_write_time(target, targetError) < sourceTime) CopyInto(it->path(), target);
  }
  return true;
}

std::optional<fs::path> InstalledDataFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    const fs::path beside = program.parent_path().parent_path() / "share" / "dakto";
    if (fs::is_directory(beside, error)) return beside;
#if defined(DAKTO_BUILD_DIR) && defined(DAKTO_SOURCE_ASSETS)
    // The program as built, never installed: its source tree's files stand in for share/dakto.
    if (fs::equivalent(program.parent_path(), DAKTO_BUILD_DIR, error) &&
        fs::is_directory(DAKTO_SOURCE_ASSETS, error)) {
      return fs::path(DAKTO_SOURCE_ASSETS);
    }
#endif
  }
#ifdef DAKTO_DATA_DIR
  if (fs::is_directory(DAKTO_DATA_DIR, error)) return fs::path(DAKTO_DATA_DIR);
#endif
  return std::nullopt;
}

namespace {

PlayFolderPlan CurrentPlan() {
  std::error_code error;
  const fs::path start = fs::current_path(error);
  return PlanPlayFolder(error ? fs::path(".") : start, UserDataFolder(std::getenv));
}

}  // namespace

fs::path PlannedPlayFolder() {
  return CurrentPlan().folder;
}

fs::path EnterPlayFolder() {
  const PlayFolderPlan plan = CurrentPlan();
  if (!plan.prepare) return plan.folder;
  const std::optional<fs::path> installed = InstalledDataFolder();
  const bool ready =
      installed ? PreparePlayFolder(plan.folder, *installed) : PreparePlayFolder(plan.folder, {});
  // Where the folder cannot be made the program plays where it was started, as it always could.
  if (!ready || ::chdir(plan.folder.c_str()) != 0) {
    std::error_code error;
    return fs::current_path(error);
  }
  return plan.folder;
}

}  // namespace dakto
