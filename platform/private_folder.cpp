#include "platform/private_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/files.h"
#include "platform/trusted_folder.h"

namespace dakto {
namespace {

// An environment variable that holds an absolute path; relative ones are to be ignored.
std::string AbsoluteFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

// Makes each missing folder of `path` with mode 0700; folders already there are left as they are.
void MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return;
    if (slash == std::string::npos) return;
  }
}

// The folder opened without following a link, when it is a directory of the player's own that
// nobody else may write, below folders nobody else could swap it out of; -1 otherwise.
// Everything after works through this descriptor, so the folder cannot be swapped for another
// between the check and the write.
int OpenOwnFolder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
      OthersMayWrite(status) || !CheckFolderTrust(path).trusted) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The runtime folder, then the cache folder: the first that is the player's alone is used.
std::vector<std::string> PrivateFolders() {
  std::vector<std::string> folders;
  if (std::string runtime = AbsoluteFromEnvironment("XDG_RUNTIME_DIR"); !runtime.empty()) {
    folders.push_back(runtime + "/dakto");
  }
  if (std::string cache = AbsoluteFromEnvironment("XDG_CACHE_HOME"); !cache.empty()) {
    folders.push_back(cache + "/dakto");
  } else if (std::string home = AbsoluteFromEnvironment("HOME"); !home.empty()) {
    folders.push_back(home + "/.cache/dakto");
  }
  return folders;
}

bool ValidName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

std::string PrivateFolderPath() {
  const std::vector<std::string> folders = PrivateFolders();
  return folders.empty() ? std::string() : folders.front();
}

std::string PrivateFilePath(const std::string& name) {
  if (!ValidName(name)) return {};
  for (const std::string& folder : PrivateFolders()) {
    const int dir = OpenOwnFolder(folder);
    if (dir < 0) continue;
    ::close(dir);
    return folder + "/" + name;
  }
  return {};
}

std::string WritePrivateFile(const std::string& name, const std::string& contents) {
  if (!ValidName(name)) return {};
  for (const std::string& folder : PrivateFolders()) {
    // Nothing is made inside a folder of someone else's either.
    const std::string parent = folder.substr(0, folder.rfind('/'));
    struct stat status {};
    if (::stat(parent.c_str(), &status) == 0 && !CheckFolderTrust(parent).trusted) continue;
    MakeFolders(folder);
    const int dir = OpenOwnFolder(folder);
    if (dir < 0) continue;
    // Whatever is there goes (a link is removed, not followed); the file is then created afresh.
    ::unlinkat(dir, name.c_str(), 0);
    const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && WriteAllTo(fd, contents);
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (fd >= 0 && !ok) ::unlinkat(dir, name.c_str(), 0);
    ::close(dir);
    return ok ? folder + "/" + name : std::string();
  }
  return {};
}

}  // namespace dakto
