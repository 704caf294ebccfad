#include "app/play_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/trusted_folder.h"

namespace dakto {
namespace fs = std::filesystem;

namespace {

CopyHook copyHook = nullptr;

bool HoldsPlayFiles(const fs::path& folder) {
  std::error_code error;
  // Any entry of that name counts, a link too, wherever it leads: whether the folder may be
  // written in is checked next.
  if (fs::symlink_status(folder / "dakto.prf", error).type() != fs::file_type::not_found && !error)
    return true;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".wav") return true;
  }
  return false;
}

// Why the program may not write its preferences in `folder`, or "".
std::string WriteProblem(const fs::path& folder) {
  const FolderTrust trust = CheckFolderTrust(folder.string());
  if (!trust.trusted) return trust.problem;
  std::string problem;
  TrustedWriteTarget((folder / "dakto.prf").string(), &problem);
  return problem;
}

bool WriteAllOf(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool CopyBytes(int from, int to) {
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAllOf(to, buffer, static_cast<std::size_t>(got))) return false;
  }
}

// Copies beside the target and renames over it, so a copy cut short never leaves half a file.
// The copy is always a file of our own making: created afresh, never through a link or over
// something already there; a copy that fails (a full disk) is removed.
void CopyInto(int folder, const fs::path& source, const std::string& name) {
  const std::string part = name + ".part";
  ::unlinkat(folder, part.c_str(), 0);  // left over from a copy cut short; a link goes, never followed
  if (copyHook != nullptr) copyHook(part);
  const int in = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return;
  struct stat status {};
  if (::fstat(in, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(in);
    return;
  }
  const int out = ::openat(folder, part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (out < 0) {
    // Something of someone else's got there in between: it is removed, never written through.
    ::unlinkat(folder, part.c_str(), 0);
    ::close(in);
    return;
  }
  const struct timespec times[2] = {status.st_atim, status.st_mtim};
  bool ok = CopyBytes(in, out) && ::fchmod(out, status.st_mode & 0755) == 0 && ::futimens(out, times) == 0;
  ok = ::close(out) == 0 && ok;
  ::close(in);
  if (!ok || ::renameat(folder, part.c_str(), folder, name.c_str()) != 0) ::unlinkat(folder, part.c_str(), 0);
}

}  // namespace

void SetPlayFolderCopyHook(CopyHook hook) {
  copyHook = hook;
}

PlayFolderPlan PlanPlayFolder(const fs::path& start, const std::optional<fs::path>& userData) {
  if (!userData || !HoldsPlayFiles(start)) return {userData.value_or(start), userData.has_value(), {}};
  const std::string problem = WriteProblem(start);
  if (problem.empty()) return {start, false, {}};
  return {*userData, true,
          "Dakto does not write in " + start.string() + ": " + problem + ". It plays in " +
              userData->string() + " instead.\n"};
}

bool PreparePlayFolder(const fs::path& folder, const fs::path& installed, std::string* problem) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    fs::create_directories(folder, error);
    if (error) {
      if (problem != nullptr) *problem = folder.string() + " cannot be made (" + error.message() + ")";
      return false;
    }
    // Names, coins and scores are the player's own.
    ::chmod(folder.c_str(), 0700);
  }
  // A folder made earlier, by the player or by someone else, is checked like a new one: the
  // player's own, written by nobody else, as is every folder above it.
  const FolderTrust trust = CheckFolderTrust(folder.string());
  std::string why =
      trust.trusted && trust.sticky ? folder.string() + " may be written by other users" : trust.problem;
  // The folder itself may be a link of the player's own (to a synced folder, say): what counts is
  // where it leads, which the check above has looked at.
  const fs::path real = fs::canonical(folder, error);
  const int dir =
      why.empty() && !error ? ::open(real.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
  struct stat status {};
  if (why.empty() &&
      (dir < 0 || ::fstat(dir, &status) != 0 || status.st_uid != ::geteuid() || OthersMayWrite(status))) {
    why = folder.string() + " is not a folder of the player's own";
  }
  if (!why.empty()) {
    if (dir >= 0) ::close(dir);
    if (problem != nullptr) *problem = why;
    return false;
  }
  for (fs::directory_iterator it(installed, error), end; !error && it != end; it.increment(error)) {
    std::error_code fileError;
    if (!it->is_regular_file(fileError) || it->path().filename() == "dakto.prf") continue;
    const fs::path target = folder / it->path().filename();
    const auto sourceTime = fs::last_write_time(it->path(), fileError);
    if (fileError) continue;
    std::error_code targetError;
    const bool present = fs::exists(target, targetError);
    if (!present || fs::last_write_time(target, targetError) < sourceTime) {
      CopyInto(dir, it->path(), it->path().filename().string());
    }
  }
  ::close(dir);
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
  if (!plan.why.empty()) std::fputs(plan.why.c_str(), stderr);
  if (!plan.prepare) return plan.folder;
  const std::optional<fs::path> installed = InstalledDataFolder();
  std::string problem;
  const bool ready = PreparePlayFolder(plan.folder, installed.value_or(fs::path()), &problem);
  if (!ready) {
    // Where the folder cannot be made or may not be written in, the program plays from the
    // installed files, which the player cannot write either, so it leaves nothing anywhere else
    // (a dakto.prf left in the start folder would make that folder the play folder from then on).
    std::error_code error;
    const bool fromInstalled = installed && ::chdir(installed->c_str()) == 0;
    const fs::path here = fs::current_path(error);
    const std::string message = "Dakto does not play in " + plan.folder.string() + ": " + problem +
                                ". It plays " +
                                (fromInstalled ? "from " + here.string() + " this time and keeps nothing."
                                               : "in " + here.string() + ".") +
                                "\n";
    std::fputs(message.c_str(), stderr);
    return here;
  }
  if (::chdir(plan.folder.c_str()) != 0) {
    std::error_code error;
    return fs::current_path(error);
  }
  return plan.folder;
}

}  // namespace dakto
