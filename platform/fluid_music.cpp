#include "platform/fluid_music.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fluidsynth.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/audio.h"

namespace dakto {
namespace {

// The instrument each channel starts with in the piece: its first program change, or the first
// instrument of the bank when it plays notes without one; -1 for a channel the piece leaves
// alone. Selecting these before the first note reads only their samples, and on the loading
// thread rather than the audio thread.
std::array<int, 16> ProgramsInUse(const std::vector<std::uint8_t>& smf) {
  std::array<int, 16> programs;
  programs.fill(-1);
  std::array<bool, 16> notes{};
  std::size_t at = 8 + ((std::size_t{smf[4]} << 24) | (smf[5] << 16) | (smf[6] << 8) | smf[7]);
  while (at + 8 <= smf.size()) {
    const std::size_t length =
        (std::size_t{smf[at + 4]} << 24) | (smf[at + 5] << 16) | (smf[at + 6] << 8) | smf[at + 7];
    const bool track = std::memcmp(&smf[at], "MTrk", 4) == 0;
    const std::size_t end = std::min(smf.size(), at + 8 + length);
    std::size_t p = at + 8;
    std::uint8_t status = 0;
    while (track && p < end) {
      for (int i = 0; i < 4 && p < end && (smf[p++] & 0x80) != 0; ++i) {
      }  // the delta time
      if (p >= end) break;
      if ((smf[p] & 0x80) != 0) status = smf[p++];
      if (status == 0xFF || status == 0xF0 || status == 0xF7) {
        if (status == 0xFF) ++p;  // the meta event's type
        std::size_t skip = 0;
        for (int i = 0; i < 4 && p < end; ++i) {
          const std::uint8_t b = smf[p++];
          skip = (skip << 7) | (b & 0x7F);
          if ((b & 0x80) == 0) break;
        }
        p += skip;
        status = 0;  // no running status across these
        continue;
      }
      if ((status & 0xF0) == 0xC0 && p < end) {
        int& first = programs[status & 0x0F];
        if (first < 0) first = smf[p] & 0x7F;
      }
      if ((status & 0xF0) == 0x90) notes[status & 0x0F] = true;
      if (status < 0x80) break;  // data without a status: the rest of the track is not readable
      p += (status & 0xE0) == 0xC0 ? 1 : 2;
    }
    if (length > smf.size()) break;
    at += 8 + length;
  }
  for (int channel = 0; channel < 16; ++channel) {
    if (notes[channel] && programs[channel] < 0) programs[channel] = 0;
  }
  return programs;
}

}  // namespace

std::string GeneralMidiSoundFont() {
  // The first that is there is the one: one that cannot be played is told, not passed over.
  for (const char* path : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
    struct stat status {};
    if (::stat(path, &status) == 0) return path;
  }
  return {};
}

SoundFontFile::~SoundFontFile() {
  Close();
}

std::uint32_t SoundFontFile::Open(const std::string& path) {
  Close();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? kMusicNoSoundFont : kMusicBadSoundFont;
  struct stat status {};
  const auto size = [&] { return static_cast<std::uint64_t>(status.st_size); };
  const auto read = [&](std::uint64_t at, std::uint8_t(&bytes)[12]) {
    return ::pread(fd, bytes, sizeof bytes, static_cast<off_t>(at)) == static_cast<ssize_t>(sizeof bytes);
  };
  const auto little = [](const std::uint8_t* bytes) {
    return std::uint64_t{bytes[0]} | (std::uint64_t{bytes[1]} << 8) | (std::uint64_t{bytes[2]} << 16) |
           (std::uint64_t{bytes[3]} << 24);
  };
  // "RIFF" <size> "sfbk", whole, holding the three lists a soundfont is made of.
  std::uint8_t head[12];
  bool sound = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && read(0, head) &&
               std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "sfbk", 4) == 0 &&
               8 + little(head + 4) <= size();
  if (sound) {
    const std::uint64_t end = 8 + little(head + 4);
    bool info = false, samples = false, presets = false;
    for (std::uint64_t at = 12; at + 12 <= end && sound;) {
      std::uint8_t chunk[12];
      sound = read(at, chunk) && at + 8 + little(chunk + 4) <= end;
      if (sound && std::memcmp(chunk, "LIST", 4) == 0) {
        info = info || std::memcmp(chunk + 8, "INFO", 4) == 0;
        samples = samples || std::memcmp(chunk + 8, "sdta", 4) == 0;
        presets = presets || std::memcmp(chunk + 8, "pdta", 4) == 0;
      }
      at += 8 + little(chunk + 4) + (little(chunk + 4) & 1);
    }
    sound = sound && info && samples && presets;
  }
  if (!sound) {
    ::close(fd);
    return kMusicBadSoundFont;
  }
  fd_ = fd;
  path_ = path;
  return kMusicOk;
}

void SoundFontFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string SoundFontFile::Name() const {
  if (fd_ < 0) return {};
  // Without /proc (a chroot that lacks it) the file is read by its own name after all.
  const std::string held = "/proc/self/fd/" + std::to_string(fd_);
  return ::access(held.c_str(), R_OK) == 0 ? held : path_;
}

bool SynthesiserLogLimit::Allow(std::uint64_t nowMs, std::uint64_t& dropped) {
  if (started_ && nowMs > lastMs_) {
    tokens_ =
        std::min<double>(kBurst, tokens_ + static_cast<double>(nowMs - lastMs_) * kLinesPerSecond / 1000.0);
  }
  if (!started_ || nowMs > lastMs_) lastMs_ = nowMs;
  started_ = true;
  if (tokens_ < 1) {
    ++dropped_;
    return false;
  }
  tokens_ -= 1;
  dropped = std::exchange(dropped_, 0);
  return true;
}

namespace {

void WriteSynthesiserLog(int /*level*/, const char* message, void* /*data*/) {
  static std::mutex mutex;
  static SynthesiserLogLimit limit;
  static const auto start = std::chrono::steady_clock::now();
  const auto now = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
          .count());
  std::lock_guard lock(mutex);
  std::uint64_t dropped = 0;
  if (!limit.Allow(now, dropped)) return;
  if (dropped > 0) {
    std::fprintf(stderr, "Dakto: music: (%llu more lines of the synthesiser not shown)\n",
                 static_cast<unsigned long long>(dropped));
  }
  std::fprintf(stderr, "Dakto: music: %s\n", message != nullptr ? message : "");
}

}  // namespace

void RouteSynthesiserLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN}) {
      fluid_set_log_function(level, WriteSynthesiserLog, nullptr);
    }
    for (const int level : {FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
  });
}

FluidMusic::FluidMusic(MixerAudio& audio, std::function<void(std::uint32_t)> notify, std::string soundFont)
    : audio_(audio), notify_(std::move(notify)), soundFontPath_(std::move(soundFont)) {
  RouteSynthesiserLog();
}

FluidMusic::~FluidMusic() {
  Close();
}

std::uint32_t FluidMusic::Open(const std::string& path) {
  Close();
  // The file is read once, here, and the loader works on those bytes: what is checked is what plays.
  if (const std::uint32_t error = ReadMusicFile(path, bytes_); error != kMusicOk) return error;
  const std::string installed = soundFontPath_.empty() ? GeneralMidiSoundFont() : soundFontPath_;
  if (installed.empty()) return kMusicNoSoundFont;
  if (const std::uint32_t error = soundFont_.Open(installed); error != kMusicOk) return error;
  if (!audio_.Open()) {
    soundFont_.Close();
    return kMusicNoDevice;
  }
  const std::string soundFont = soundFont_.Name();
  int rate = 44100;
  Uint16 format = AUDIO_S16SYS;
  int channels = 2;
  Mix_QuerySpec(&rate, &format, &channels);
  channels_ = channels;
  static std::uint32_t nextId = 1;
  deviceId_ = nextId++;
  open_ = true;
  loaded_ = false;
  playWanted_ = false;
  Mix_HookMusic(&FluidMusic::Mix, this);
  loader_ = std::thread([this, soundFont, rate] {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    if (settings != nullptr) {
      fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
      // Neither the soundfont nor a new play selects the default instruments on every channel,
      // which would read the piano's and the drums' samples for a piece that has neither.
      fluid_settings_setint(settings, "player.reset-synth", 0);
      fluid_settings_setnum(settings, "synth.sample-rate", rate);
      fluid_settings_setint(settings, "synth.polyphony", 128);
      fluid_settings_setint(settings, "synth.reverb.active", 1);
      fluid_settings_setint(settings, "synth.chorus.active", 1);
      // As loud as the mixer's own MIDI player at full volume.
      fluid_settings_setnum(settings, "synth.gain", 1.0);
      synth = new_fluid_synth(settings);
    }
    if (synth != nullptr && fluid_synth_sfload(synth, soundFont.c_str(), 0) == FLUID_FAILED) {
      delete_fluid_synth(synth);
      synth = nullptr;
    }
    if (synth != nullptr) {
      const std::array<int, 16> programs = ProgramsInUse(bytes_);
      for (int channel = 0; channel < 16; ++channel) {
        if (programs[channel] >= 0) fluid_synth_program_change(synth, channel, programs[channel]);
      }
    }
    std::lock_guard lock(mutex_);
    settings_ = settings;
    synth_ = synth;
    loaded_ = true;
    // The checks at the open found nothing wrong with the soundfont, but the synthesiser could
    // not read it: a play waiting for it ends at once and says why.
    loadError_ = synth == nullptr ? kMusicBadSoundFont : kMusicOk;
    if (playWanted_ && loadError_ != kMusicOk) {
      playWanted_ = false;
      if (notify_) notify_(kMusicNotifyFailure);
    } else if (playWanted_) {
      StartLoaded();
    }
  });
  return kMusicOk;
}

bool FluidMusic::WaitUntilLoaded() {
  if (loader_.joinable()) loader_.join();
  std::lock_guard lock(mutex_);
  return synth_ != nullptr;
}

std::uint32_t FluidMusic::StartLoaded() {
  playWanted_ = false;
  if (synth_ == nullptr) return loadError_ != kMusicOk ? loadError_ : kMusicCannotPlay;
  if (player_ != nullptr) delete_fluid_player(player_);
  // Controllers start afresh; the instruments stay selected, so their samples stay loaded.
  for (int channel = 0; channel < 16; ++channel) fluid_synth_cc(synth_, channel, 121, 0);
  player_ = new_fluid_player(synth_);
  if (player_ != nullptr) fluid_player_set_playback_callback(player_, &FluidMusic::Forward, this);
  if (player_ == nullptr || fluid_player_add_mem(player_, bytes_.data(), bytes_.size()) != FLUID_OK ||
      fluid_player_play(player_) != FLUID_OK) {
    return kMusicCannotPlay;
  }
  playing_ = true;
  sounding_ = false;
  toldDropped_ = false;
  return kMusicOk;
}

std::uint32_t FluidMusic::Play() {
  if (!open_) return kMusicNotOpen;
  Stop();
  std::lock_guard lock(mutex_);
  if (!loaded_) {
    playWanted_ = true;
    return kMusicOk;
  }
  return StartLoaded();
}

void FluidMusic::Stop() {
  if (!open_) return;
  std::lock_guard lock(mutex_);
  playWanted_ = false;
  playing_ = false;
  sounding_ = false;
  if (player_ != nullptr) {
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
  }
  if (synth_ != nullptr) fluid_synth_all_sounds_off(synth_, -1);
}

void FluidMusic::Close() {
  if (!open_) return;
  Stop();
  if (loader_.joinable()) loader_.join();
  // After this the mixer no longer calls Mix, so the synthesiser can go.
  Mix_HookMusic(nullptr, nullptr);
  ReleaseSynth();
  soundFont_.Close();
  bytes_.clear();
  bytes_.shrink_to_fit();
  open_ = false;
  deviceId_ = 0;
}

void FluidMusic::ReleaseSynth() {
  std::lock_guard lock(mutex_);
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  if (settings_ != nullptr) delete_fluid_settings(settings_);
  synth_ = nullptr;
  settings_ = nullptr;
  loaded_ = false;
  loadError_ = kMusicOk;
}

int FluidMusic::Forward(void* data, fluid_midi_event_t* event) {
  auto* self = static_cast<FluidMusic*>(data);
  const int type = fluid_midi_event_get_type(event);
  const bool noteOn = type == 0x90 && fluid_midi_event_get_velocity(event) > 0;
  const bool noteOff = type == 0x80 || (type == 0x90 && !noteOn);
  // A note's end always passes: dropping one would leave its note sounding.
  const bool dropped = (noteOn && ++self->notesThisBuffer_ > kMostNotesPerBuffer) ||
                       (!noteOn && !noteOff && ++self->eventsThisBuffer_ > kMostEventsPerBuffer);
  if (!dropped) return fluid_synth_handle_midi_event(self->synth_, event);
  if (!self->toldDropped_) {
    self->toldDropped_ = true;
    fluid_log(FLUID_WARN, "the piece asks more at once than the synthesiser can play; the rest is left out");
  }
  return FLUID_OK;
}

void FluidMusic::Mix(void* self, std::uint8_t* stream, int length) {
  static_cast<FluidMusic*>(self)->Render(stream, length);
}

void FluidMusic::Render(std::uint8_t* stream, int length) {
  std::memset(stream, 0, static_cast<std::size_t>(length));
  std::lock_guard lock(mutex_);
  if (synth_ == nullptr || player_ == nullptr || channels_ < 1) return;
  notesThisBuffer_ = 0;
  eventsThisBuffer_ = 0;
  const int frames = length / (2 * channels_);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  if (channels_ == 2) {
    fluid_synth_write_s16(synth_, frames, out, 0, 2, out, 1, 2);
  } else {
    // A device of one channel gets the mean; of more, the left and right in the first two.
    stereo_.resize(static_cast<std::size_t>(frames) * 2);
    fluid_synth_write_s16(synth_, frames, stereo_.data(), 0, 2, stereo_.data(), 1, 2);
    for (int f = 0; f < frames; ++f) {
      const int left = stereo_[2 * f];
      const int right = stereo_[2 * f + 1];
      if (channels_ == 1) {
        out[f] = static_cast<std::int16_t>((left + right) / 2);
      } else {
        out[f * channels_] = static_cast<std::int16_t>(left);
        out[f * channels_ + 1] = static_cast<std::int16_t>(right);
      }
    }
  }
  if (playing_ && !sounding_) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    for (int i = 0; i < length / 2 && !sounding_; ++i) sounding_ = samples[i] != 0;
  }
  if (playing_ && fluid_player_get_status(player_) == FLUID_PLAYER_DONE) {
    playing_ = false;
    if (notify_) notify_(kMusicNotifySuccessful);
  }
}

}  // namespace dakto
