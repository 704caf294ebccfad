#pragma once

// Small MIDI files that pass a glance at their first chunks but that the synthesiser's player
// refuses (or would misread) when a play starts, and files that ask more of the synthesiser than
// it can give: each made in the test, a few bytes to a megabyte.
#include <cstdint>
#include <string>
#include <vector>

namespace dakto::testing {

using MidiBytes = std::vector<std::uint8_t>;

inline void PutBig32(MidiBytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// "MThd" of the given length (6 unless told), format, tracks and division, padded to its length.
inline MidiBytes MidiHeader(std::uint16_t format, std::uint16_t tracks, std::uint16_t division,
                            std::uint32_t length = 6) {
  MidiBytes out{'M', 'T', 'h', 'd'};
  PutBig32(out, length);
  for (const std::uint16_t v : {format, tracks, division}) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
  }
  if (length > 6) out.resize(out.size() + length - 6);
  return out;
}

inline MidiBytes Chunk(const char* tag, const MidiBytes& body) {
  MidiBytes out(tag, tag + 4);
  PutBig32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

inline MidiBytes Join(std::initializer_list<MidiBytes> parts) {
  MidiBytes out;
  for (const MidiBytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

inline const MidiBytes kEndOfTrack{0x00, 0xFF, 0x2F, 0x00};
// A piano note of half a second, then the end of the track.
inline MidiBytes OneNote() {
  return Join({{0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x40}, kEndOfTrack});
}

// `count` notes started at the same tick, each with its status byte, ended a beat later.
inline MidiBytes Chord(int count) {
  MidiBytes events{0x00, 0xC0, 0x00};
  for (int i = 0; i < count; ++i) {
    events.insert(events.end(), {0x00, 0x90, static_cast<std::uint8_t>(16 + i % 96), 0x64});
  }
  events.insert(events.end(), {0x60, 0xB0, 0x7B, 0x00});  // all notes off
  return Join({events, kEndOfTrack});
}

struct OddMidi {
  std::string name;
  MidiBytes bytes;
};

// Files the synthesiser's player refuses while its header looks like MIDI.
inline std::vector<OddMidi> MidiFilesTheSynthesiserRefuses() {
  return {
      {"a header of 1024 bytes", Join({MidiHeader(0, 1, 96, 1024), Chunk("MTrk", OneNote())})},
      {"running status with no status before",
       Join({MidiHeader(0, 1, 96), Chunk("MTrk", Join({{0x00, 0x3C, 0x40}, OneNote()}))})},
      {"SMPTE division", Join({MidiHeader(0, 1, 0xE728), Chunk("MTrk", OneNote())})},
      {"a chunk inside the chunks", Join({MidiHeader(1, 2, 96), Chunk("MTrk", OneNote()),
                                          Chunk("XFIH", {1, 2, 3, 4}), Chunk("MTrk", OneNote())})},
      {"a track inside a track's meta event",
       Join({MidiHeader(1, 2, 96),
             Chunk("MTrk", Join({{0x00, 0xFF, 0x7F, 8 + 16}, Chunk("MTrk", OneNote()), kEndOfTrack}))})},
      {"more tracks than the file holds", Join({MidiHeader(1, 3, 96), Chunk("MTrk", OneNote())})},
      {"a tempo of two bytes",
       Join({MidiHeader(0, 1, 96), Chunk("MTrk", Join({{0x00, 0xFF, 0x51, 2, 7, 0xA1}, OneNote()}))})},
      {"a system message in a track",
       Join({MidiHeader(0, 1, 96), Chunk("MTrk", Join({{0x00, 0xF1, 0x10}, OneNote()}))})},
      {"a time of five bytes",
       Join({MidiHeader(0, 1, 96), Chunk("MTrk", Join({{0x81, 0x81, 0x81, 0x81, 0x00}, OneNote()}))})},
      {"an end of track with data",
       Join({MidiHeader(0, 1, 96), Chunk("MTrk", {0x00, 0xFF, 0x2F, 0x01, 0x00})})},
  };
}

// More events in all than a piece may hold: a chord of that many notes at the first tick.
inline MidiBytes TooManyEvents(int events) {
  return Join({MidiHeader(0, 1, 96), Chunk("MTrk", Chord(events))});
}

}  // namespace dakto::testing
