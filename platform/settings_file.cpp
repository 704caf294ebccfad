/*
 * Keeps small settings files below $XDG_CONFIG_HOME/dakto or $HOME/.config/dakto. Reading and
 * writing both ask TrustedWriteTarget about the path; when it answers "", both fall back to a file
 * with the same base name in the private folder, so a value written there is read back from there.
 * A trusted target is replaced through a temporary file renamed over it, and ForEachSetting splits
 * the text into key=value lines.
 */
#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/files.h"
#include "platform/private_folder.h"
#include "platform/trusted_folder.h"

namespace dakto {
namespace {

// Far more than a settings file ever holds; anything bigger is not ours.
constexpr std::uint64_t kMostBytes = 4096;

// The missing folders of `folder` are made for the player alone, as the desktop's own are.
void MakeFolders(const std::string& folder) {
  // Starting at index 1 keeps a leading slash from making an empty prefix: "/a/b" tries mkdir "/a"
  // and then "/a/b" (when find gives npos, the last prefix is the whole folder). Any failure other
  // than EEXIST stops the walk.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string prefix = folder.substr(0, slash);
    if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return;
    if (slash == std::string::npos) return;
  }
}

std::string FileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string SettingsFilePath(const std::string& name) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // Only absolute values count; a relative one falls through to HOME, and the result is "" when
  // neither variable gives an absolute path.
  if (config != nullptr && config[0] == '/') return std::string(config) + "/dakto/" + name;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.config/dakto/" + name;
  return {};
}

std::optional<std::string> ReadSettingsFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::string from = TrustedWriteTarget(path).empty() ? PrivateFilePath(FileName(path)) : path;
  if (from.empty()) return std::nullopt;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(from, kMostBytes);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool WriteSettingsFile(const std::string& path, const std::string& text) {
  const std::size_t slash = path.rfind('/');
  // With no slash or a trailing slash there is no file name, so "settings" and "/a/" both give
  // false.
  if (slash == std::string::npos || slash + 1 == path.size()) return false;
  MakeFolders(path.substr(0, slash));
  const std::string target = TrustedWriteTarget(path);
  if (target.empty()) return !WritePrivateFile(FileName(path), text).empty();
  const std::size_t targetSlash = target.rfind('/');
  const std::string folder = targetSlash == std::string::npos ? "." : target.substr(0, targetSlash);
  const std::string name = FileName(target);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // A folder or a device where the file should be is left alone.
  if (exists && !S_ISREG(existing.st_mode)) return false;
  // The temporary sits beside the target so the rename replaces it in one step: "/c/dakto/display"
  // is written as "/c/dakto/.display.new".
  const std::string temporary = folder + "/." + name + ".new";
  ::unlink(temporary.c_str());  // left over from a run that died while writing
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The player's choice of who may read the file stays.
  bool ok = !exists || ::fchmod(fd, existing.st_mode & 07777) == 0;
  ok = WriteAllTo(fd, text) && ok;
  // Each step runs even after an earlier one fails, so the descriptor is always closed; the rename
  // happens only when every step succeeded.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

namespace {

std::string_view TrimSetting(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

void ForEachSetting(std::string_view text,
                    const std::function<void(std::string_view key, std::string_view value)>& use) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = TrimSetting(text.substr(0, end));
    const std::size_t equals = line.find('=');
    // Splits at the first '=': "a = b=c" gives key "a" and value "b=c". Blank lines, lines
    // starting with '#' and lines without '=' are skipped.
    if (!line.empty() && line.front() != '#' && equals != std::string_view::npos) {
      use(TrimSetting(line.substr(0, equals)), TrimSetting(line.substr(equals + 1)));
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace dakto
