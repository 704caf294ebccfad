// The music file: a valid Standard MIDI File that a player can loop without a
// bump, checked with our own reader and then played through the sequencer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>
#include <utility>

#include "platform/audio.h"
#include "platform/fluid_music.h"
#include "tests/assets/asset_files.h"
#include "tests/assets/smf_reader.h"

namespace dakto::test {
namespace {

// One sounded note: its channel and key, and the ticks of its start and its release.
struct NoteSpan {
  int channel, key;
  std::uint32_t on, off;
};

// The outcome of pairing starts with releases across a whole file.
struct NoteCheck {
  std::vector<NoteSpan> notes;
  int strayReleases = 0;  // a release with no note sounding on that key
  int hanging = 0;        // a note never released
};

// Each track keeps, per (channel, key), a queue of start ticks, and a release pairs with the
// oldest start. Pairing does not cross tracks: a note started in one track and released in another
// counts once as hanging and once as a stray release.
NoteCheck PairNotes(const SmfFile& file) {
  NoteCheck check;
  for (const SmfTrack& track : file.tracks) {
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> sounding;
    for (const SmfEvent& e : track.events) {
      // Meta and system exclusive events are skipped. For channel events, data1 is the key.
      if (!e.IsChannel()) continue;
      // operator[] also creates an empty queue for other channel events, such as program changes.
      // These queues stay empty and add nothing to the hanging count.
      auto& starts = sounding[{e.Channel(), e.data1}];
      // The pairing tests expect a note-on with velocity 0 to count as a release, which IsNoteOff
      // must report.
      if (e.IsNoteOn()) {
        starts.push_back(e.tick);
      } else if (e.IsNoteOff()) {
        if (starts.empty()) {
          ++check.strayReleases;
          continue;
        }
        // Overlapping notes on one key pair first in, first out. Starts at ticks 0 and 10 with
        // releases at 20 and 30 give the spans 0–20 and 10–30.
        check.notes.push_back({e.Channel(), e.data1, starts.front(), e.tick});
        starts.erase(starts.begin());
      }
    }
    // Whatever starts are still queued at the end of a track were never released.
    for (const auto& [key, starts] : sounding) check.hanging += static_cast<int>(starts.size());
  }
  return check;
}

// Narrows each int to a byte, so tests can mix character literals and numbers in one list.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<std::uint8_t> out;
  for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

// The header declares format 0, one track and 96 ticks per quarter note. Only the two low bytes of
// the track length are written, so a body must stay under 65536 bytes.
std::vector<std::uint8_t> OneTrackFile(std::initializer_list<int> track) {
  std::vector<std::uint8_t> file = Bytes({'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96});
  const auto length = static_cast<std::uint32_t>(track.size());
  const auto head =
      Bytes({'M', 'T', 'r', 'k', 0, 0, static_cast<int>(length >> 8), static_cast<int>(length & 0xFF)});
  file.insert(file.end(), head.begin(), head.end());
  const auto body = Bytes(track);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// The reader first: the checks on the real file are only as good as it is.
TEST(SmfReader, FollowsRunningStatusMetaAndSystemExclusiveEvents) {
  // Delta 0x60 is 96 ticks, so the first release lands at tick 96. The variable-length delta 0x81
  // 0x40 is 1×128 + 64 = 192, so the last release lands at 96 + 192 = 288. At 500000 µs per
  // quarter note, 288 / 96 = 3 quarters, which is 1.5 s.
  const auto bytes = OneTrackFile({0,    0xFF, 0x51, 3,    0x07, 0xA1, 0x20,  // tempo 500000
                                   0,    0xF0, 3,    0x7E, 0x7F, 0xF7,        // system exclusive
                                   0,    0x90, 60,   64,                      // note on
                                   0x60, 60,   0,                             // running status: release
                                   0,    62,   80,                            // running status: note on
                                   0x81, 0x40, 0x80, 62,   0,                 // delta 192, note off
                                   0,    0xFF, 0x2F, 0});
  SmfFile file;
  std::string error;
  ASSERT_TRUE(ReadSmf(bytes, file, error)) << error;
  ASSERT_EQ(file.tracks.size(), 1u);
  const auto& events = file.tracks[0].events;
  // The seven events are tempo, system exclusive, note on, release, note on, release and end of
  // track: the system exclusive event is kept as an event too.
  ASSERT_EQ(events.size(), 7u);
  EXPECT_TRUE(events[2].IsNoteOn());
  EXPECT_TRUE(events[3].IsNoteOff());
  EXPECT_EQ(events[3].tick, 96u);
  EXPECT_TRUE(events[4].IsNoteOn());
  EXPECT_EQ(events[4].data1, 62);
  EXPECT_EQ(events[5].tick, 288u);
  EXPECT_TRUE(events[6].IsMeta());
  EXPECT_EQ(events[6].metaType, 0x2F);
  EXPECT_DOUBLE_EQ(TickToSeconds(file, 288), 1.5);
  const NoteCheck notes = PairNotes(file);
  EXPECT_EQ(notes.notes.size(), 2u);
  EXPECT_EQ(notes.hanging, 0);
  EXPECT_EQ(notes.strayReleases, 0);
}

TEST(SmfReader, RefusesBrokenFiles) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // Cutting 5 bytes leaves the header claiming more track bytes than the file holds.
  auto truncated = OneTrackFile({0, 0x90, 60, 64, 0, 0xFF, 0x2F, 0});
  truncated.resize(truncated.size() - 5);
  // In the second case, the bytes 0, 60, 0 after the text meta event (FF 01 0) lean on running
  // status, which the reader must refuse once a meta event has intervened.
  const Case cases[] = {
      {"no header", Bytes({'R', 'I', 'F', 'F', 0, 0, 0, 6})},
      {"running status after a meta event", OneTrackFile({0, 0x90, 60, 64, 0, 0xFF, 0x01, 0, 0, 60, 0})},
      {"data byte before any status", OneTrackFile({0, 60, 64})},
      {"track cut short", truncated},
  };
  for (const Case& c : cases) {
    SmfFile file;
    std::string error;
    EXPECT_FALSE(ReadSmf(c.bytes, file, error)) << c.what;
  }
}

TEST(SmfReader, PairingFindsHangingNotesAndStrayReleases) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    int hanging, stray;
  };
  // 0x81 is a release on the second channel, so key 60 on the first channel hangs and the release
  // is stray. In "released twice", the second velocity-0 event has no start left to pair with.
  const Case cases[] = {
      {"released by velocity 0", OneTrackFile({0, 0x90, 60, 64, 10, 60, 0, 0, 0xFF, 0x2F, 0}), 0, 0},
      {"never released", OneTrackFile({0, 0x90, 60, 64, 0, 0xFF, 0x2F, 0}), 1, 0},
      {"released on another channel", OneTrackFile({0, 0x90, 60, 64, 10, 0x81, 60, 0, 0, 0xFF, 0x2F, 0}), 1,
       1},
      {"released twice", OneTrackFile({0, 0x90, 60, 64, 10, 60, 0, 10, 60, 0, 0, 0xFF, 0x2F, 0}), 0, 1},
  };
  for (const Case& c : cases) {
    SmfFile file;
    std::string error;
    ASSERT_TRUE(ReadSmf(c.bytes, file, error)) << c.what << ": " << error;
    const NoteCheck check = PairNotes(file);
    EXPECT_EQ(check.hanging, c.hanging) << c.what;
    EXPECT_EQ(check.strayReleases, c.stray) << c.what;
  }
}

// orlo.mid is parsed once per suite. The outcome and the reader's message are kept so that SetUp
// can fail each test with that message.
class MusicFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    // SetUpTestSuite cannot stop the tests with ASSERT, so the result is stored for SetUp to check
    // instead.
    parsed_ = ReadSmf(ReadAsset("orlo.mid"), file_, error);
    error_ = error;
  }
  void SetUp() override { ASSERT_TRUE(parsed_) << "orlo.mid: " << error_; }

  static double Seconds(std::uint32_t tick) { return TickToSeconds(file_, tick); }

  static inline SmfFile file_;
  static inline bool parsed_ = false;
  static inline std::string error_;
};

TEST_F(MusicFileTest, IsAStandardMidiFileTimedInBeats) {
  EXPECT_TRUE(file_.format == 0 || file_.format == 1);
  EXPECT_GT(file_.division, 0);
  if (file_.format == 0) {
    EXPECT_EQ(file_.tracks.size(), 1u);
  }
  EXPECT_GE(file_.tracks.size(), 1u);
}

TEST_F(MusicFileTest, EveryTrackEndsWithEndOfTrackAndOnlyThere) {
  for (std::size_t t = 0; t < file_.tracks.size(); ++t) {
    const auto& events = file_.tracks[t].events;
    ASSERT_FALSE(events.empty()) << "track " << t;
    // Meta type 0x2F, end of track, must be the last event and must appear exactly once per track.
    EXPECT_TRUE(events.back().IsMeta() && events.back().metaType == 0x2F) << "track " << t;
    const auto ends = std::count_if(events.begin(), events.end(),
                                    [](const SmfEvent& e) { return e.IsMeta() && e.metaType == 0x2F; });
    EXPECT_EQ(ends, 1) << "track " << t;
  }
}

TEST_F(MusicFileTest, LastsBetweenOneAndTwoMinutesAtItsTempo) {
  // The file's last tick is converted to seconds with the file's tempo through TickToSeconds.
  const double length = Seconds(LastTick(file_));
  EXPECT_GE(length, 60.0);
  EXPECT_LE(length, 120.0);
}

TEST_F(MusicFileTest, ReleasesEveryNoteItStarts) {
  const NoteCheck check = PairNotes(file_);
  EXPECT_FALSE(check.notes.empty());
  EXPECT_EQ(check.hanging, 0);
  EXPECT_EQ(check.strayReleases, 0);
}

TEST_F(MusicFileTest, ChoosesEveryInstrumentBeforeItPlays) {
  // Per channel, across all tracks, this records the tick of the first note-on and of the first
  // program change (status kind 0xC0).
  std::map<int, std::uint32_t> firstNote, program;
  for (const SmfTrack& track : file_.tracks) {
    for (const SmfEvent& e : track.events) {
      if (e.IsNoteOn() && !firstNote.count(e.Channel())) firstNote[e.Channel()] = e.tick;
      if (e.IsChannel() && e.Kind() == 0xC0 && !program.count(e.Channel())) program[e.Channel()] = e.tick;
    }
  }
  for (const auto& [channel, tick] : firstNote) {
    // Channel 9, counted from zero, is General MIDI percussion, which has no program to choose.
    if (channel == 9) continue;  // percussion has no program
    ASSERT_TRUE(program.count(channel)) << "channel " << channel << " has no program";
    // A program change at the same tick as the first note passes.
    EXPECT_LE(program[channel], tick) << "channel " << channel;
  }
}

TEST_F(MusicFileTest, LoopsWithoutSilenceAtEitherEnd) {
  const NoteCheck check = PairNotes(file_);
  // UINT32_MAX starts the minimum search so that the first note's start always replaces it.
  std::uint32_t firstOn = UINT32_MAX, lastOff = 0;
  for (const NoteSpan& n : check.notes) {
    firstOn = std::min(firstOn, n.on);
    lastOff = std::max(lastOff, n.off);
  }
  // Allows at most a quarter second of lead-in, and at most 1.5 s between the last release and the
  // end, where the loop restarts.
  EXPECT_LE(Seconds(firstOn), 0.25) << "the music starts late";
  EXPECT_LE(Seconds(LastTick(file_)) - Seconds(lastOff), 1.5) << "silence before the restart";
  EXPECT_LE(lastOff, LastTick(file_));
}

TEST_F(MusicFileTest, EndsOnTheKeyItStartsIn) {
  // The lowest note sounding in the first second and in the last second before the
  // final release share their pitch class: the loop comes home before it restarts.
  const NoteCheck check = PairNotes(file_);
  std::uint32_t lastOff = 0;
  for (const NoteSpan& n : check.notes) lastOff = std::max(lastOff, n.off);
  // 128 lies above the highest MIDI key, 127, and means no note was found. The ASSERT_LTs below
  // require at least one note in each window.
  int lowestFirst = 128, lowestLast = 128;
  for (const NoteSpan& n : check.notes) {
    if (n.channel == 9) continue;
    if (Seconds(n.on) < 1.0) lowestFirst = std::min(lowestFirst, n.key);
    // A note belongs to the last second if its release falls within one second before the final
    // release.
    if (Seconds(n.off) > Seconds(lastOff) - 1.0) lowestLast = std::min(lowestLast, n.key);
  }
  ASSERT_LT(lowestFirst, 128);
  ASSERT_LT(lowestLast, 128);
  // Keys are compared by pitch class, so 48 and 60 (both C, 48 % 12 = 60 % 12 = 0) count as the
  // same key.
  EXPECT_EQ(lowestFirst % 12, lowestLast % 12);
}

// What the program's music service does: load the file with the General MIDI soundfont and play
// it until its first notes reach the audio device.
TEST(MusicPlayback, TheSequencerLoadsAndPlaysTheFile) {
  if (GeneralMidiSoundFont().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  // Overwrite flag 0 keeps a driver already set in the environment. Otherwise SDL's dummy driver
  // lets the test run without sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  MixerAudio audio;
  FluidMusic music(audio, [](std::uint32_t) {});
  ASSERT_EQ(music.Open(AssetPath("orlo.mid")), kMusicOk) << audio.Error();
  ASSERT_TRUE(music.WaitUntilLoaded());
  ASSERT_EQ(music.Play(), kMusicOk);
  // Polls for up to 300 × 10 ms, about 3 seconds, for the first notes to sound.
  for (int i = 0; i < 300 && !music.Sounding(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(music.Sounding());
  music.Close();
}

}  // namespace
}  // namespace dakto::test
