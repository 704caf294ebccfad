#include "platform/display_settings.h"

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

// Far more than the file ever holds; anything bigger is not ours.
constexpr std::uint64_t kMostBytes = 4096;

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

void ReadLine(std::string_view line, DisplaySettings& settings) {
  line = Trim(line);
  if (line.empty() || line.front() == '#') return;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view key = Trim(line.substr(0, equals));
  const std::string_view value = Trim(line.substr(equals + 1));
  if (key == "scale") {
    if (const std::optional<ScaleMode> mode = ParseScaleMode(value)) settings.scale = *mode;
  } else if (key == "fullscreen") {
    if (value == "yes") settings.fullScreen = true;
    if (value == "no") settings.fullScreen = false;
  }
}

// The missing folders of `folder` are made for the player alone, as the desktop's own are.
void MakeFolders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string prefix = folder.substr(0, slash);
    if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return;
    if (slash == std::string::npos) return;
  }
}

constexpr const char* kFileName = "display.conf";

}  // namespace

std::string DisplaySettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return std::string(config) + "/dakto/display.conf";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.config/dakto/display.conf";
  return {};
}

DisplaySettings ParseDisplaySettings(std::string_view text) {
  DisplaySettings settings;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    ReadLine(text.substr(0, end), settings);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return settings;
}

std::string FormatDisplaySettings(const DisplaySettings& settings) {
  return "# Dakto's display: F10 changes the scaling (fit, pixel or 1), F11 full screen (yes or no).\n"
         "scale=" +
         std::string(ScaleModeName(settings.scale)) + "\nfullscreen=" + (settings.fullScreen ? "yes" : "no") +
         "\n";
}

DisplaySettings ReadDisplaySettings(const std::string& path) {
  if (path.empty()) return {};
  // Settings kept where another user could steer them went to the player's private folder.
  const std::string from = TrustedWriteTarget(path).empty() ? PrivateFilePath(kFileName) : path;
  if (from.empty()) return {};
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(from, kMostBytes);
  if (!bytes) return {};
  return ParseDisplaySettings(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool WriteDisplaySettings(const std::string& path, const DisplaySettings& settings) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash + 1 == path.size()) return false;
  MakeFolders(path.substr(0, slash));
  // A link of someone else's, or a folder others may write in: the settings go to the player's
  // private folder instead.
  const std::string target = TrustedWriteTarget(path);
  if (target.empty()) return !WritePrivateFile(kFileName, FormatDisplaySettings(settings)).empty();
  const std::size_t targetSlash = target.rfind('/');
  const std::string folder = targetSlash == std::string::npos ? "." : target.substr(0, targetSlash);
  const std::string name = targetSlash == std::string::npos ? target : target.substr(targetSlash + 1);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // A folder or a device where the file should be is left alone.
  if (exists && !S_ISREG(existing.st_mode)) return false;
  const std::string temporary = folder + "/." + name + ".new";
  ::unlink(temporary.c_str());  // left over from a run that died while writing
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The player's choice of who may read the file stays.
  bool ok = !exists || ::fchmod(fd, existing.st_mode & 07777) == 0;
  ok = WriteAllTo(fd, FormatDisplaySettings(settings)) && ok;
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

}  // namespace dakto
