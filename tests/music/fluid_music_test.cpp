/*
 * Checks FluidMusic with the installed General MIDI soundfont on the dummy audio driver. One test
 * checks that loading a two-instrument piece grows resident memory by far less than the
 * soundfont's size. Another checks that each play run to its end notifies success once, while a
 * stopped or closed play notifies nothing. The fixture skips every test when no soundfont is
 * installed and writes its MIDI files to a per-process temporary folder.
 */
#include "platform/fluid_music.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/audio.h"
#include "tests/modals/audio_fixtures.h"

namespace dakto::testing {
namespace {

namespace fs = std::filesystem;

// Resident memory of this process in kilobytes.
long ResidentKb() {
  // Reads the status file token by token. Any key other than VmRSS: has the rest of its line
  // skipped, up to 4096 characters. The function returns 0 when the key never appears.
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// Two instruments, a violin and a flute, a note each.
std::vector<std::uint8_t> TwoInstrumentMidi() {
  // Program changes 40 and 73 go to channels 1 and 2, both notes start at tick 0, and both end
  // 0x30 = 48 ticks later, half a beat at 96 ticks per beat.
  return {'M',  'T',  'h',  'd',  0, 0, 0, 6,  0, 0, 0, 1, 0, 96,  //
          'M',  'T',  'r',  'k',  0, 0, 0, 27,                     //
          0x00, 0xC0, 40,                                          // violin on channel 1
          0x00, 0xC1, 73,                                          // flute on channel 2
          0x00, 0x90, 0x3C, 0x64,                                  //
          0x00, 0x91, 0x48, 0x64,                                  //
          0x30, 0x80, 0x3C, 0x40,                                  //
          0x00, 0x81, 0x48, 0x40,                                  //
          0x00, 0xFF, 0x2F, 0x00};
}

class FluidMusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (GeneralMidiSoundFont().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    dir_ = fs::temp_directory_path() / ("dakto-fluid-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return (dir_ / name).string();
  }

  fs::path dir_;
  // As a member, the driver scope is set up before SetUp and every test body, so every MixerAudio
  // made in a test opens on the dummy driver.
  AudioDriverScope driver_{"dummy"};
};

TEST_F(FluidMusicTest, APieceLoadsOnlyTheSamplesOfItsInstruments) {
  const std::string path = Write("two.mid", TwoInstrumentMidi());
  MixerAudio audio;
  ASSERT_TRUE(audio.Open()) << audio.Error();
  // The baseline is taken after the audio device is open, so only the synthesiser, the load and
  // the play count toward the growth.
  const long before = ResidentKb();
  FluidMusic music(audio, [](std::uint32_t) {});
  ASSERT_EQ(music.Open(path), kMusicOk);
  ASSERT_TRUE(music.WaitUntilLoaded());
  ASSERT_EQ(music.Play(), kMusicOk);
  // The 200 ms of play put both instruments' samples in use before memory is measured again.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const long grown = ResidentKb() - before;
  const auto soundFontKb = static_cast<long>(fs::file_size(GeneralMidiSoundFont()) / 1024);
  // The whole soundfont is 140 MB and more; two instruments and the synthesiser are a fraction.
  EXPECT_LT(grown, soundFontKb / 3) << "grew by " << grown << " kB for a soundfont of " << soundFontKb
                                    << " kB";
}

TEST_F(FluidMusicTest, EachPlayToItsEndNotifiesOnceAndAReplayStartsAgain) {
  const std::string path = Write("tune.mid", ShortMidi());
  MixerAudio audio;
  std::atomic<int> notified{0};
  // The check inside the callback makes any code other than success fail the test, whenever it
  // arrives.
  FluidMusic music(audio, [&](std::uint32_t code) {
    EXPECT_EQ(code, kMusicNotifySuccessful);
    ++notified;
  });
  ASSERT_EQ(music.Open(path), kMusicOk);
  // Asked to play before the load is done: it starts when the load is.
  ASSERT_EQ(music.Play(), kMusicOk);
  // Each round waits up to 10 s for the next notification, then 300 ms more to see that no
  // duplicate follows. After the first round, Play starts the piece again from its beginning.
  for (int expected = 1; expected <= 2; ++expected) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (notified < expected && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(notified, expected);
    if (expected == 1) {
      ASSERT_EQ(music.Play(), kMusicOk);
    }
  }
  // Stopped before its end, a play says nothing; closing leaves nothing to say either.
  ASSERT_EQ(music.Play(), kMusicOk);
  music.Stop();
  music.Close();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // Half a second after Stop and Close the count is still 2, so neither produced a notification.
  EXPECT_EQ(notified, 2);
  EXPECT_EQ(music.Play(), kMusicNotOpen);
}

}  // namespace
}  // namespace dakto::testing
