/*
 * Exercises the MIDI sequencer against real files in a per-process temporary folder: each test
 * builds a FluidMusic over a MixerAudio and counts the codes its notify callback delivers. Before
 * each test the fixture writes a playable tune, a text file and a MIDI header with no track, and
 * it removes the folder afterwards. Notifications arrive while the test thread polls or sleeps, so
 * the count and the last code are atomics. Each check that nothing more arrived is a timed sleep
 * followed by a compare.
 */
#include "platform/music.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio.h"
#include "platform/fluid_music.h"
#include "tests/modals/audio_fixtures.h"

namespace dakto::testing {
namespace {

namespace fs = std::filesystem;

class SequencerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time from sharing or
    // deleting each other's files.
    dir_ = fs::temp_directory_path() / ("dakto-music-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    Write("tune.mid", ShortMidi());
    Write("notes.txt", {'h', 'e', 'l', 'l', 'o'});
    // This is a 14-byte header chunk that declares format 0, one track and 96 ticks per beat, but
    // no track chunk follows, so Open must refuse it as not MIDI.
    Write("header-only.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96});
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // The ofstream is a temporary, so it is flushed and closed at the end of this statement and
    // the file is whole before any test opens it.
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Waits up to `limit` for the count to reach `count`.
  bool WaitFor(int count, std::chrono::milliseconds limit) {
    // The loop polls every 10 ms until the deadline. The final check also catches a count reached
    // during the last sleep.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (notifications_ >= count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return notifications_ >= count;
  }

  fs::path dir_;
  std::atomic<int> notifications_{0};
  // Holds the code of the most recent notification, compared after the first play ends.
  std::atomic<std::uint32_t> lastCode_{0};
};

TEST_F(SequencerTest, APlayThatEndsNotifiesExactlyOnceAndAStoppedOneNever) {
  if (GeneralMidiSoundFont().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  AudioDriverScope driver("dummy");
  MixerAudio audio;
  FluidMusic music(audio, [this](std::uint32_t code) {
    lastCode_ = code;
    ++notifications_;
  });
  ASSERT_EQ(music.Open(Path("tune.mid")), kMusicOk) << audio.Error();
  EXPECT_NE(music.DeviceId(), 0u);
  ASSERT_EQ(music.Play(), kMusicOk);
  EXPECT_TRUE(WaitFor(1, std::chrono::seconds(30)));
  // The extra 600 ms after the first notification gives a duplicate notification for the same play
  // time to show up.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_EQ(notifications_, 1);
  EXPECT_EQ(lastCode_, kMusicNotifySuccessful);

  // Played again from the start: one more.
  ASSERT_EQ(music.Play(), kMusicOk);
  EXPECT_TRUE(WaitFor(2, std::chrono::seconds(30)));

  // Stopped at once: nothing, not even later.
  ASSERT_EQ(music.Play(), kMusicOk);
  // Stop comes right after Play, so the count must still be 2 after 800 ms.
  music.Stop();
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_EQ(notifications_, 2);

  // Closed while playing: nothing either.
  ASSERT_EQ(music.Play(), kMusicOk);
  music.Close();
  EXPECT_FALSE(music.IsOpen());
  EXPECT_EQ(music.DeviceId(), 0u);
  // After Close, Play reports kMusicNotOpen instead of starting anything, and DeviceId is back to
  // 0.
  EXPECT_EQ(music.Play(), kMusicNotOpen);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_EQ(notifications_, 2);

  // Opened again and stopped while the soundfont is still loading: the play never starts.
  ASSERT_EQ(music.Open(Path("tune.mid")), kMusicOk);
  ASSERT_EQ(music.Play(), kMusicOk);
  music.Stop();
  // The 2.5 s give a soundfont load that was under way time to finish. A play that the load still
  // started would notify and raise the count.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  EXPECT_EQ(notifications_, 2);
  music.Close();
}

TEST_F(SequencerTest, MissingFilesAndOtherFilesAreErrorsWithTexts) {
  AudioDriverScope driver("dummy");
  MixerAudio audio;
  FluidMusic music(audio, [this](std::uint32_t) { ++notifications_; });
  struct Case {
    std::string path;
    std::uint32_t error;
  };
  // Each case pairs a path with the error Open must return. After every failure the sequencer must
  // stay closed and the error must have a text.
  for (const Case& c : {Case{Path("missing.mid"), kMusicFileNotFound}, Case{Path("notes.txt"), kMusicNotMidi},
                        Case{Path("header-only.mid"), kMusicNotMidi},
                        // A folder is not a file to play, as a FIFO or a device is not.
                        Case{dir_.string(), kMusicFileNotFound}}) {
    EXPECT_EQ(music.Open(c.path), c.error) << c.path;
    EXPECT_FALSE(music.IsOpen());
    EXPECT_FALSE(MusicErrorText(c.error).empty());
  }
  EXPECT_EQ(music.Play(), kMusicNotOpen);
}

TEST_F(SequencerTest, WithoutAnAudioDeviceOpeningIsAnErrorNotACrash) {
  if (GeneralMidiSoundFont().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  AudioDriverScope driver("no-such-driver");
  MixerAudio audio;
  FluidMusic music(audio, [this](std::uint32_t) { ++notifications_; });
  // An unknown driver name makes Open fail with kMusicNoDevice. Stop and Close after the failed
  // Open must still run and notify nothing.
  EXPECT_EQ(music.Open(Path("tune.mid")), kMusicNoDevice);
  EXPECT_EQ(music.Play(), kMusicNotOpen);
  music.Stop();
  music.Close();
  EXPECT_EQ(notifications_, 0);
}

}  // namespace
}  // namespace dakto::testing
