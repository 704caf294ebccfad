#include "shell/preferences_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/files.h"
#include "platform/trusted_folder.h"
#include "shell/safe_file_write.h"

namespace dakto {

void SetPreferencesWriteFailureHook(WriteFailureHook hook) {
  SetWriteFailureHook(hook);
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
  return WriteFileSafely(path, bytes, /*wholeFile=*/false);
}

}  // namespace dakto
