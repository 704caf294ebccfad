#include "platform/music.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <mutex>

#include "platform/audio.h"

namespace dakto {
namespace {

// The mixer's finished hook is a plain function: it reaches the device through these. `playing`
// is cleared by whoever ends a play first, the hook or Stop, so a stopped play (whose halt also
// runs the hook) posts nothing and a finished one posts exactly once.
std::mutex hookMutex;
std::function<void(std::uint32_t)>* hookNotify = nullptr;
std::atomic<bool> playing{false};

}  // namespace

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

std::string MixerMusic::SoundFontPath() {
  for (const char* path : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
    if (std::ifstream(path)) return path;
  }
  return {};
}

MixerMusic::MixerMusic(MixerAudio& audio, std::function<void(std::uint32_t)> notify)
    : audio_(audio), notify_(std::move(notify)) {}

MixerMusic::~MixerMusic() {
  Close();
  std::lock_guard lock(hookMutex);
  if (hookNotify == &notify_) hookNotify = nullptr;
}

void MixerMusic::Finished() {
  if (!playing.exchange(false)) return;
  std::lock_guard lock(hookMutex);
  if (hookNotify != nullptr && *hookNotify) (*hookNotify)(kMusicNotifySuccessful);
}

std::uint32_t MixerMusic::Open(const std::string& path) {
  Close();
  // The file is read once, here, and the loader works on those bytes: what is checked is what plays.
  if (const std::uint32_t error = ReadMusicFile(path, bytes_); error != kMusicOk) return error;
  const std::string soundFont = SoundFontPath();
  if (soundFont.empty()) return kMusicNoSoundFont;
  if (!audio_.Open()) return kMusicNoDevice;
  Mix_SetSoundFonts(soundFont.c_str());
  {
    std::lock_guard lock(hookMutex);
    hookNotify = &notify_;
  }
  Mix_HookMusicFinished(&MixerMusic::Finished);
  static std::uint32_t nextId = 1;
  deviceId_ = nextId++;
  open_ = true;
  loaded_ = false;
  playWanted_ = false;
  loader_ = std::thread([this] {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    ::_Mix_Music* music = stream != nullptr ? Mix_LoadMUS_RW(stream, 1) : nullptr;
    std::lock_guard lock(mutex_);
    music_ = music;
    loaded_ = true;
    if (playWanted_) StartLoaded();
  });
  return kMusicOk;
}

std::uint32_t MixerMusic::StartLoaded() {
  playWanted_ = false;
  if (music_ == nullptr) return kMusicCannotPlay;
  playing = true;
  if (Mix_PlayMusic(music_, 1) != 0) {
    playing = false;
    return kMusicCannotPlay;
  }
  return kMusicOk;
}

std::uint32_t MixerMusic::Play() {
  if (!open_) return kMusicNotOpen;
  Stop();
  std::lock_guard lock(mutex_);
  if (!loaded_) {
    playWanted_ = true;
    return kMusicOk;
  }
  return StartLoaded();
}

void MixerMusic::Stop() {
  if (!open_) return;
  std::lock_guard lock(mutex_);
  playWanted_ = false;
  playing = false;
  if (music_ != nullptr) Mix_HaltMusic();
}

void MixerMusic::Close() {
  if (!open_) return;
  Stop();
  if (loader_.joinable()) loader_.join();
  if (music_ != nullptr) Mix_FreeMusic(music_);
  music_ = nullptr;
  bytes_.clear();
  bytes_.shrink_to_fit();
  loaded_ = false;
  open_ = false;
  deviceId_ = 0;
}

}  // namespace dakto
