#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dakto {

// Error codes of the sequencer; 0 is success. MusicErrorText gives the text shown to the user.
enum MusicError : std::uint32_t {
  kMusicOk = 0,
  kMusicNoDevice = 1,
  kMusicFileNotFound = 2,
  kMusicNotMidi = 3,
  kMusicNoSoundFont = 4,
  kMusicNotOpen = 5,
  kMusicCannotPlay = 6,
  kMusicFileTooLarge = 7,
  kMusicTooManyEvents = 8,
  kMusicBadSoundFont = 9,
};
// A MIDI piece is kilobytes: a bigger file is refused before it is read.
inline constexpr std::uint64_t kMaxMusicFileBytes = 8u << 20;
// The code a play's end notification carries when the file played to its end, and when the play
// could not go on (the synthesiser could not be made).
inline constexpr std::uint32_t kMusicNotifySuccessful = 1;
inline constexpr std::uint32_t kMusicNotifyFailure = 8;

// The most events a piece may hold: the synthesiser reads them all while it plays, and keeps each.
inline constexpr std::uint64_t kMaxMusicEvents = 250'000;

// Reads a MIDI file through as the synthesiser will: kMusicOk for one it plays, kMusicNotMidi for
// one it would refuse (or misread), kMusicTooManyEvents beyond kMaxMusicEvents.
std::uint32_t CheckMidi(std::span<const std::uint8_t> bytes);
// Whether CheckMidi takes the bytes, or the file of that name.
bool LooksLikeMidi(std::span<const std::uint8_t> bytes);
bool LooksLikeMidi(const std::string& path);
// What can be told of a music file from its name alone, without opening it: kMusicFileNotFound
// for anything but a regular file, kMusicFileTooLarge, or kMusicOk.
std::uint32_t CheckMusicFilePath(const std::string& path);
// Reads a music file whole, checking on the way everything that can be told without playing it:
// kMusicFileNotFound for anything but a regular file (without waiting on a FIFO or a device),
// kMusicFileTooLarge beyond kMaxMusicFileBytes (before reading), what CheckMidi answers; kMusicOk
// and the bytes otherwise.
std::uint32_t ReadMusicFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// The text of an error code, at most 99 characters.
std::string MusicErrorText(std::uint32_t code);

// A MIDI "sequencer" device: opens one file, plays it from the start with one end notification
// (a MusicNotify message in the platform's queue) per play, stops and closes at once. A play that
// was stopped or closed posts no notification.
class MusicDevice {
 public:
  virtual ~MusicDevice() = default;
  // 0 when the device is open on `path`; otherwise an error code and the device stays closed.
  // An open device is closed first.
  virtual std::uint32_t Open(const std::string& path) = 0;
  // Plays the open file from its beginning; 0 or an error code.
  virtual std::uint32_t Play() = 0;
  virtual void Stop() = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // A nonzero number for the open device, 0 when closed.
  virtual std::uint32_t DeviceId() const = 0;
};

}  // namespace dakto
