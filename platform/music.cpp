#include "platform/music.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

#include "platform/files.h"

namespace dakto {

namespace {

// Walks a MIDI file byte by byte the way the synthesiser's own reader does when a play starts.
// That reader, on a file it refuses, leaves the play silent and ends it at once, so the window
// would start it again and again; here the same file is refused when it is opened, with a message.
// Where that reader would misread a file rather than refuse it (a header longer than six bytes,
// a track's length past its end), the file is refused too.
class MidiWalk {
 public:
  explicit MidiWalk(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint32_t Check() {
    // "MThd", a length of 6, format 0 to 2, 1 to 255 tracks, ticks a beat (not SMPTE frames).
    if (bytes_.size() < 14 || std::string_view(reinterpret_cast<const char*>(bytes_.data()), 4) != "MThd" ||
        Big32(4) != 6 || bytes_[8] != 0 || bytes_[9] > 2 || bytes_[10] != 0 || bytes_[11] == 0 ||
        (bytes_[12] & 0x80) != 0 || (bytes_[12] == 0 && bytes_[13] == 0)) {
      return kMusicNotMidi;
    }
    at_ = 14;
    for (int track = 0; track < bytes_[11]; ++track) {
      // The reader takes the next chunk as the track, whatever came before it.
      if (at_ + 8 > bytes_.size() ||
          std::string_view(reinterpret_cast<const char*>(bytes_.data()) + at_, 4) != "MTrk") {
        return kMusicNotMidi;
      }
      const std::uint32_t length = Big32(at_ + 4);
      if ((length & 0x80000000u) != 0) return kMusicNotMidi;
      at_ += 8;
      const std::size_t start = at_;
      endOfTrack_ = false;
      // An event may run past the track's end; the next track is then read from where it stopped.
      while (!endOfTrack_ && at_ - start < length) {
        if (!Event()) return kMusicNotMidi;
        if (events_ > kMaxMusicEvents) return kMusicTooManyEvents;
      }
      if (at_ - start < length) at_ = start + length;
    }
    return kMusicOk;
  }

 private:
  std::uint32_t Big32(std::size_t at) const {
    return (std::uint32_t{bytes_[at]} << 24) | (std::uint32_t{bytes_[at + 1]} << 16) |
           (std::uint32_t{bytes_[at + 2]} << 8) | bytes_[at + 3];
  }

  // The next byte: the one a running status gave back first, else the file's; -1 at its end.
  int Next() {
    if (givenBack_ >= 0) return std::exchange(givenBack_, -1);
    return at_ < bytes_.size() ? bytes_[at_++] : -1;
  }

  // A variable-length number of at most four bytes.
  bool Number(std::uint64_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      const int c = Next();
      if (c < 0) return false;
      value = (value << 7) | static_cast<std::uint64_t>(c & 0x7F);
      if ((c & 0x80) == 0) return true;
    }
    return false;
  }

  // `count` bytes of data, all of them in the file.
  bool Data(std::uint64_t count) {
    if (count > bytes_.size() - at_) return false;
    at_ += static_cast<std::size_t>(count);
    return true;
  }

  bool Event() {
    std::uint64_t delta = 0;
    if (!Number(delta)) return false;
    int status = Next();
    if (status < 0) return false;
    if ((status & 0x80) == 0) {
      // Running status: the byte is the first of the data. The reader keeps the last status
      // across every kind of event, meta events and system exclusive ones included.
      if (running_ < 0x80) return false;
      givenBack_ = status;
      status = running_;
    }
    running_ = status;
    ++events_;
    std::uint64_t length = 0;
    if (status == 0xF0) return Number(length) && Data(length);
    if (status == 0xFF) {
      const int type = Next();
      if (type < 0 || !Number(length) || !Data(length)) return false;
      switch (type) {
        case 0x2F:  // end of track
          endOfTrack_ = true;
          return length == 0;
        case 0x51:  // tempo
          return length == 3;
        case 0x54:  // SMPTE offset
          return length == 5;
        case 0x58:  // time signature
          return length == 4;
        case 0x59:  // key signature
          return length == 2;
        default:
          return true;
      }
    }
    switch (status & 0xF0) {
      case 0x80:
      case 0x90:
      case 0xA0:
      case 0xB0:
      case 0xE0:
        return Next() >= 0 && Next() >= 0;
      case 0xC0:
      case 0xD0:
        return Next() >= 0;
      default:  // system messages other than the two above have no place in a file
        return false;
    }
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  int givenBack_ = -1;
  int running_ = -1;
  bool endOfTrack_ = false;
  std::uint64_t events_ = 0;
};

}  // namespace

std::uint32_t CheckMidi(std::span<const std::uint8_t> bytes) {
  return MidiWalk(bytes).Check();
}

bool LooksLikeMidi(std::span<const std::uint8_t> bytes) {
  return CheckMidi(bytes) == kMusicOk;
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
    // A file that shrank while read is taken as far as it went; one that cannot be read, as empty.
    bytes.resize(ReadAllFrom(fd, bytes).value_or(0));
    result = CheckMidi(bytes);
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
    case kMusicTooManyEvents:
      return "The file holds more notes and events than the sequencer can play.";
    case kMusicBadSoundFont:
      return "The General MIDI soundfont in /usr/share/sounds/sf2 is damaged and cannot be played.";
    default:
      return "Unknown sequencer error " + std::to_string(code) + ".";
  }
}

}  // namespace dakto
