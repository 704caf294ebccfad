#include "shell/preferences_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <span>
#include <string>

#include "platform/files.h"
#include "platform/trusted_folder.h"

namespace dakto {
namespace {

WriteFailureHook writeFailureHook = nullptr;

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t size) {
  std::size_t written = 0;
  while (written < size) {
    // Write in two halves so a refused second half leaves a half-written temporary file.
    const std::size_t chunk = std::min(size - written, size / 2 + 1);
    if (writeFailureHook != nullptr && writeFailureHook(written)) return false;
    const ssize_t result = ::write(fd, bytes + written, chunk);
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

// The bytes over the first bytes of the file itself; a whole file (anything but the preferences'
// fixed block) loses what follows them.
bool WriteInPlace(const std::string& target, std::span<const std::uint8_t> bytes, bool whole) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && WriteAll(fd, bytes.data(), bytes.size());
  if (ok && whole) ok = ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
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

// Writes `bytes` over the file at `path` through a fresh file beside it; `whole` when they are the
// whole file rather than the first bytes of it.
bool WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, bool whole) {
  const std::string target = PreferencesSaveTarget(path);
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
  if (fd < 0) return exists && WriteInPlace(target, bytes, whole);
  // The new file takes the old one's permissions and owner. A file of another user's that we may
  // write but not give away is written in place instead, so it stays theirs.
  if (exists && (::fchmod(fd, existing.st_mode & 07777) != 0 || !KeepOwner(fd, existing))) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return WriteInPlace(target, bytes, whole);
  }
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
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

}  // namespace

void SetPreferencesWriteFailureHook(WriteFailureHook hook) {
  writeFailureHook = hook;
}

PreferencesFileRead ReadPreferencesFile(const std::string& path) {
  PreferencesFileRead result;
  // Non-blocking, so a FIFO or a device in its place cannot hold up the start; anything but a
  // regular file is as good as no file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return result;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return result;
  }
  PreferencesBytes bytes{};
  const std::size_t got = ReadAllFrom(fd, bytes).value_or(0);
  ::close(fd);
  if (got < bytes.size()) {
    result.status = PreferencesFileRead::Status::TooShort;
    return result;
  }
  result.status = PreferencesFileRead::Status::Read;
  result.block = DecodePreferences(bytes);
  return result;
}

std::string PreferencesSaveTarget(const std::string& path) {
  return TrustedWriteTarget(path);
}

bool WritePreferencesFile(const std::string& path, const PreferencesBlock& block) {
  const PreferencesBytes bytes = EncodePreferences(block);
  return WriteFileSafely(path, bytes, false);
}

bool WriteFileBesidePreferences(const std::string& path, std::span<const std::uint8_t> bytes) {
  return WriteFileSafely(path, bytes, true);
}

}  // namespace dakto
