#include "shell/safe_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/trusted_folder.h"

namespace dakto {
namespace {

WriteFailureHook writeFailureHook = nullptr;

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  const std::size_t size = bytes.size();
  std::size_t written = 0;
  while (written < size) {
    // Write in two halves so a refused second half leaves a half-written temporary file.
    const std::size_t chunk = std::min(size - written, size / 2 + 1);
    if (writeFailureHook != nullptr && writeFailureHook(written)) return false;
    const ssize_t result = ::write(fd, bytes.data() + written, chunk);
    if (result < 0 && errno == EINTR) continue;
    if (result <= 0) return false;
    written += static_cast<std::size_t>(result);
  }
  return true;
}

bool KeepOwner(int fd, const struct stat& existing) {
  if (::fchown(fd, existing.st_uid, existing.st_gid) == 0) return true;
  struct stat made {};
  return ::fstat(fd, &made) == 0 && made.st_uid == existing.st_uid && made.st_gid == existing.st_gid;
}

// The bytes over the first bytes of the file itself; a whole file loses what followed them.
bool WriteInPlace(const std::string& target, std::span<const std::uint8_t> bytes, bool wholeFile) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && WriteAll(fd, bytes);
  if (ok && wholeFile) ok = ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

// The folder's entry for the renamed file reaches the disk too.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void SetWriteFailureHook(WriteFailureHook hook) {
  writeFailureHook = hook;
}

bool WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, bool wholeFile) {
  const std::string target = TrustedWriteTarget(path);
  if (target.empty()) return false;
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // Never replace a folder, a FIFO or a device; a file the player made read-only stays as it is,
  // as it would if written in place.
  if (exists && !S_ISREG(existing.st_mode)) return false;
  if (exists && ::access(target.c_str(), W_OK) != 0) return false;
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  const std::string temporary = folder + "." + name + ".new";
  ::unlink(temporary.c_str());  // left over from a run that died while writing
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : 0666);
  // A folder the player may not add files to (or a name taken by someone else's file in a shared
  // folder) still lets a file the player may write be written where it stands.
  if (fd < 0) return exists && WriteInPlace(target, bytes, wholeFile);
  // The new file takes the old one's permissions and owner. A file of another user's that we may
  // write but not give away is written in place instead, so it stays theirs.
  if (exists && (::fchmod(fd, existing.st_mode & 07777) != 0 || !KeepOwner(fd, existing))) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return WriteInPlace(target, bytes, wholeFile);
  }
  bool ok = WriteAll(fd, bytes);
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder.empty() ? "." : folder);
  return true;
}

}  // namespace dakto
