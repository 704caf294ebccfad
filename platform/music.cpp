#include "platform/music.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace dakto {

bool LooksLikeMidi(std::span<const std::uint8_t> head) {
  if (head.size() < 8 || std::string_view(reinterpret_cast<const char*>(head.data()), 4) != "MThd")
    return false;
  const std::uint32_t length = (std::uint32_t{head[4]} << 24) | (head[5] << 16) | (head[6] << 8) | head[7];
  if (length < 6 || length > 1024 || head.size() < 8 + length + 4) return false;
  return std::string_view(reinterpret_cast<const char*>(head.data()) + 8 + length, 4) == "MTrk";
}

bool LooksLikeMidi(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  return ReadMusicFile(path, bytes) == kMusicOk;
}

std::uint32_t CheckMusicFilePath(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return kMusicFileNotFound;
  if (static_cast<std::uint64_t>(status.st_size) > kMaxMusicFileBytes) return kMusicFileTooLarge;
  return kMusicOk;
}

std::uint32_t ReadMusicFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  // Non-blocking, and only a regular file: a FIFO or a device named as the music holds nothing up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return kMusicFileNotFound;
  struct stat status {};
  std::uint32_t result = kMusicOk;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    result = kMusicFileNotFound;
  } else if (static_cast<std::uint64_t>(status.st_size) > kMaxMusicFileBytes) {
    result = kMusicFileTooLarge;
  } else {
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);  // a file that shrank while read is taken as far as it went
    if (!LooksLikeMidi(bytes)) result = kMusicNotMidi;
  }
  ::close(fd);
  if (result != kMusicOk) bytes.clear();
  return result;
}

std::string MusicErrorText(std::uint32_t code) {
  switch (code) {
    case kMusicOk:
      return "The specified command was carried out.";
    case kMusicNoDevice:
      return "There is no sound device to play music on.";
    case kMusicFileNotFound:
      return "The specified file cannot be found. Make sure the path and filename are correct.";
    case kMusicNotMidi:
      return "The file is not a MIDI file that the sequencer can play.";
    case kMusicNoSoundFont:
      return "No General MIDI soundfont is installed (/usr/share/sounds/sf2/FluidR3_GM.sf2).";
    case kMusicNotOpen:
      return "The sequencer is not open.";
    case kMusicCannotPlay:
      return "The sequencer cannot play the file.";
    case kMusicFileTooLarge:
      return "The file is too large to be a MIDI file that the sequencer can play.";
    default:
      return "Unknown sequencer error " + std::to_string(code) + ".";
  }
}

}  // namespace dakto
