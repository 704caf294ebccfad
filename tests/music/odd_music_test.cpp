// Odd music files and odd soundfonts: what is refused when the music opens, with which error, and
// how much a piece the synthesiser takes can ask of it. The real synthesiser, on SDL's dummy audio
// driver where a device is needed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/audio.h"
#include "platform/fluid_music.h"
#include "platform/music.h"
#include "tests/modals/audio_fixtures.h"
#include "tests/music/odd_midi_files.h"
#include "tests/music/synthesiser_probe.h"

namespace dakto::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

TEST(MidiCheckTest, WhatTheSynthesisersPlayerRefusesIsRefusedAtOpen) {
  for (const OddMidi& odd : MidiFilesTheSynthesiserRefuses()) {
    EXPECT_EQ(CheckMidi(odd.bytes), kMusicNotMidi) << odd.name;
    EXPECT_FALSE(SynthesiserPlays(odd.bytes)) << odd.name << ": the player takes it after all";
  }
  // And what it plays is taken: running status, meta events, two tracks, many tracks, no notes.
  const std::vector<OddMidi> plays{
      {"one note", Join({MidiHeader(0, 1, 96), Chunk("MTrk", OneNote())})},
      {"running status",
       Join({MidiHeader(0, 1, 96),
             Chunk("MTrk", Join({{0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00}, kEndOfTrack}))})},
      {"a tempo, then two tracks",
       Join({MidiHeader(1, 2, 480), Chunk("MTrk", Join({{0x00, 0xFF, 0x51, 3, 7, 0xA1, 0x20}, kEndOfTrack})),
             Chunk("MTrk", OneNote())})},
      {"255 tracks",
       [] {
         MidiBytes file = MidiHeader(1, 255, 96);
         for (int i = 0; i < 255; ++i) file = Join({file, Chunk("MTrk", kEndOfTrack)});
         return file;
       }()},
      {"only the end of its track", Join({MidiHeader(0, 1, 96), Chunk("MTrk", kEndOfTrack)})},
      {"a chord of 400 notes", Join({MidiHeader(0, 1, 96), Chunk("MTrk", Chord(400))})},
  };
  for (const OddMidi& good : plays) {
    EXPECT_EQ(CheckMidi(good.bytes), kMusicOk) << good.name;
    EXPECT_TRUE(SynthesiserPlays(good.bytes)) << good.name;
  }
}

TEST(MidiCheckTest, APieceOfMoreEventsThanTheBoundIsRefused) {
  // The chord comes with a program change, an all-notes-off and the end of its track.
  EXPECT_EQ(CheckMidi(TooManyEvents(static_cast<int>(kMaxMusicEvents) - 3)), kMusicOk);
  EXPECT_EQ(CheckMidi(TooManyEvents(static_cast<int>(kMaxMusicEvents) - 2)), kMusicTooManyEvents);
  EXPECT_NE(MusicErrorText(kMusicTooManyEvents).find("more notes"), std::string::npos);
}

TEST(SynthesiserLogLimitTest, LetsABurstThroughThenAFewLinesASecondAndCountsTheRest) {
  SynthesiserLogLimit limit;
  std::uint64_t dropped = 0;
  int through = 0;
  // A thousand lines in the same millisecond: the burst passes, the rest waits.
  for (int i = 0; i < 1000; ++i) through += limit.Allow(5000, dropped) ? 1 : 0;
  EXPECT_EQ(through, SynthesiserLogLimit::kBurst);
  // Half a second later one more line passes, and tells how many were held back.
  EXPECT_FALSE(limit.Allow(5499, dropped));
  ASSERT_TRUE(limit.Allow(5500, dropped));
  EXPECT_EQ(dropped, 991u);
  // A line every millisecond for ten seconds: about two a second come through.
  through = 0;
  for (std::uint64_t ms = 6000; ms < 16000; ++ms) through += limit.Allow(ms, dropped) ? 1 : 0;
  EXPECT_GE(through, 19);
  EXPECT_LE(through, 21);
  // After a quiet minute the burst is back, no more.
  through = 0;
  for (int i = 0; i < 100; ++i) through += limit.Allow(80000, dropped) ? 1 : 0;
  EXPECT_EQ(through, SynthesiserLogLimit::kBurst);
}

class OddFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dakto-odd-music-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const MidiBytes& bytes) {
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return (dir_ / name).string();
  }

  fs::path dir_;
  AudioDriverScope driver_{"dummy"};
};

// A RIFF file of the soundfont's kind, with the lists given (each empty but for its type).
MidiBytes RiffOf(const char* kind, std::initializer_list<const char*> lists, int cutShort = 0) {
  MidiBytes body(kind, kind + 4);
  for (const char* list : lists) {
    body.insert(body.end(), {'L', 'I', 'S', 'T', 4, 0, 0, 0});
    body.insert(body.end(), list, list + 4);
  }
  MidiBytes file{'R', 'I', 'F', 'F'};
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(body.size() >> (8 * i)));
  file.insert(file.end(), body.begin(), body.end() - cutShort);
  return file;
}

TEST_F(OddFileTest, ASoundfontIsOpenedOnlyWhenItIsARegularFileShapedAsOne) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo.sf2").c_str(), 0600), 0);
  fs::create_directory(dir_ / "folder.sf2");
  struct Case {
    std::string path;
    std::uint32_t error;
  };
  const Case cases[] = {
      {(dir_ / "missing.sf2").string(), kMusicNoSoundFont},
      {(dir_ / "fifo.sf2").string(), kMusicBadSoundFont},  // and no wait for a writer
      {(dir_ / "folder.sf2").string(), kMusicBadSoundFont},
      {"/dev/zero", kMusicBadSoundFont},
      {Write("empty.sf2", {}), kMusicBadSoundFont},
      {Write("text.sf2", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd', 'f', 'o', 'n', 't'}),
       kMusicBadSoundFont},
      {Write("wave.sf2", RiffOf("WAVE", {"INFO", "sdta", "pdta"})), kMusicBadSoundFont},
      {Write("cut.sf2", RiffOf("sfbk", {"INFO", "sdta", "pdta"}, 4)), kMusicBadSoundFont},
      {Write("no-presets.sf2", RiffOf("sfbk", {"INFO", "sdta"})), kMusicBadSoundFont},
      {Write("shaped.sf2", RiffOf("sfbk", {"INFO", "sdta", "pdta"})), kMusicOk},
  };
  for (const Case& c : cases) {
    SoundFontFile file;
    const auto start = Clock::now();
    EXPECT_EQ(file.Open(c.path), c.error) << c.path;
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2)) << c.path;
    EXPECT_EQ(file.Name().empty(), c.error != kMusicOk) << c.path;
  }
  if (!GeneralMidiSoundFont().empty()) {
    SoundFontFile installed;
    EXPECT_EQ(installed.Open(GeneralMidiSoundFont()), kMusicOk);
  }
}

TEST_F(OddFileTest, TheSequencerNamesABadSoundfontAtOpenOrAtTheFirstPlay) {
  const std::string midi = Write("tune.mid", ShortMidi());
  MixerAudio audio;
  ASSERT_TRUE(audio.Open()) << audio.Error();
  ASSERT_EQ(::mkfifo((dir_ / "fifo.sf2").c_str(), 0600), 0);
  {
    FluidMusic music(
        audio, [](std::uint32_t) {}, (dir_ / "fifo.sf2").string());
    EXPECT_EQ(music.Open(midi), kMusicBadSoundFont);
    EXPECT_FALSE(music.IsOpen());
  }
  // Shaped as a soundfont, but with nothing inside: the synthesiser cannot load it. A play asked
  // for meanwhile is told once, by a failure notification; the play asked for then names it.
  const std::string empty = Write("shaped.sf2", RiffOf("sfbk", {"INFO", "sdta", "pdta"}));
  std::atomic<int> failures{0};
  std::atomic<int> others{0};
  FluidMusic music(
      audio, [&](std::uint32_t code) { ++(code == kMusicNotifyFailure ? failures : others); }, empty);
  ASSERT_EQ(music.Open(midi), kMusicOk);
  ASSERT_EQ(music.Play(), kMusicOk);
  EXPECT_FALSE(music.WaitUntilLoaded());
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(music.Play(), kMusicBadSoundFont);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(others, 0);
  EXPECT_NE(MusicErrorText(kMusicBadSoundFont).find("damaged"), std::string::npos);
}

TEST_F(OddFileTest, TheSequencerRefusesAnOddFileAtOpenWithoutASoundfontOrDevice) {
  for (const OddMidi& odd : MidiFilesTheSynthesiserRefuses()) {
    MixerAudio audio;
    FluidMusic music(audio, [](std::uint32_t) {});
    EXPECT_EQ(music.Open(Write("odd.mid", odd.bytes)), kMusicNotMidi) << odd.name;
  }
  MixerAudio audio;
  FluidMusic music(audio, [](std::uint32_t) {});
  EXPECT_EQ(music.Open(Write("dense.mid", TooManyEvents(static_cast<int>(kMaxMusicEvents)))),
            kMusicTooManyEvents);
}

// The densest piece taken: nearly the bound of events, all notes at the first tick. Each buffer
// starts a bounded number of them, so the play sounds, and stopping waits for one buffer at most.
TEST_F(OddFileTest, ADensePieceSoundsAndStopsAtOnce) {
  if (GeneralMidiSoundFont().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  const std::string path = Write("dense.mid", TooManyEvents(static_cast<int>(kMaxMusicEvents) - 3));
  MixerAudio audio;
  ASSERT_TRUE(audio.Open()) << audio.Error();
  FluidMusic music(audio, [](std::uint32_t) {});
  ASSERT_EQ(music.Open(path), kMusicOk);
  ASSERT_TRUE(music.WaitUntilLoaded());
  ASSERT_EQ(music.Play(), kMusicOk);
  const auto give_up = Clock::now() + std::chrono::seconds(20);
  while (!music.Sounding() && Clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(music.Sounding());
  // Let it play a few buffers of the chord, then stop in the middle of one.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto start = Clock::now();
  music.Stop();
  music.Close();
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  // It takes a few milliseconds; the bound is generous for a sanitized build on a busy machine.
  EXPECT_LT(took.count(), 1000) << "stopping took " << took.count() << " ms";
}

}  // namespace
}  // namespace dakto::testing
