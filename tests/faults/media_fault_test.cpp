// Broken media: wave files that are empty, cut short, random or huge; a MIDI file of random bytes;
// no soundfont; no help file; no audio device. Each is quiet or gives its message, and the game
// plays on with what it has.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "games/shutbox/shutbox_game.h"
#include "games/shutbox/shutbox_geometry.h"
#include "platform/audio.h"
#include "platform/fluid_music.h"
#include "platform/help.h"
#include "platform/music.h"
#include "platform/sound.h"
#include "shell/preferences_file.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

using Bytes8 = std::vector<std::uint8_t>;

void PutLittle(Bytes8& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Bytes8 Prefix(const Bytes8& bytes, std::size_t size) {
  return {bytes.begin(), bytes.begin() + size};
}

// An 8-bit mono PCM wave of `samples` samples at 8000 Hz; `claimed` overrides the data size.
Bytes8 Wave(std::uint32_t samples, std::optional<std::uint32_t> claimed = {}) {
  Bytes8 w = {'R', 'I', 'F', 'F'};
  PutLittle(w, 36 + samples, 4);
  for (char c : std::string("WAVEfmt ")) w.push_back(static_cast<std::uint8_t>(c));
  PutLittle(w, 16, 4);
  PutLittle(w, 1, 2);     // PCM
  PutLittle(w, 1, 2);     // mono
  PutLittle(w, 8000, 4);  // samples per second
  PutLittle(w, 8000, 4);  // bytes per second
  PutLittle(w, 1, 2);
  PutLittle(w, 8, 2);
  for (char c : std::string("data")) w.push_back(static_cast<std::uint8_t>(c));
  PutLittle(w, claimed.value_or(samples), 4);
  w.resize(w.size() + samples, 128);
  return w;
}

// The same wave declaring another sample rate and byte rate, as a hostile file would.
Bytes8 Retimed(Bytes8 wave, std::uint32_t framesPerSecond, std::uint32_t bytesPerSecond) {
  for (int i = 0; i < 4; ++i) {
    wave[24 + i] = static_cast<std::uint8_t>(framesPerSecond >> (8 * i));
    wave[28 + i] = static_cast<std::uint8_t>(bytesPerSecond >> (8 * i));
  }
  return wave;
}

// A chunk of `size` bytes before the data, whose step `8 + size` wraps to nothing in 32 bits.
Bytes8 WithChunkBeforeData(std::uint32_t size) {
  const Bytes8 good = Wave(800);
  Bytes8 w = Prefix(good, 36);
  for (char c : std::string("junk")) w.push_back(static_cast<std::uint8_t>(c));
  PutLittle(w, size, 4);
  w.insert(w.end(), good.begin() + 36, good.end());
  return w;
}

// A wave whose fmt chunk declares only its first `formatBytes` bytes, then `samples` of data: the
// fields it lacks would come from the data chunk's own header and samples.
Bytes8 WithShortFormat(std::uint32_t formatBytes, std::uint32_t samples) {
  const Bytes8 good = Wave(samples);
  Bytes8 w = Prefix(good, 16);
  PutLittle(w, formatBytes, 4);
  w.insert(w.end(), good.begin() + 20, good.begin() + 20 + formatBytes);
  w.insert(w.end(), good.begin() + 36, good.end());
  return w;
}

Bytes8 RandomBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes8 bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

struct BrokenWave {
  const char* name;
  Bytes8 bytes;
  std::uint32_t durationMs;  // what its header is good for
};

std::vector<BrokenWave> BrokenWaves() {
  const Bytes8 good = Wave(800);
  return {
      {"empty", {}, 0},
      {"RIFF only", Prefix(good, 4), 0},
      {"cut inside the fmt chunk", Prefix(good, 28), 0},
      {"cut just before the byte rate ends", Prefix(good, 31), 0},
      {"cut after the fmt chunk", Prefix(good, 36), 0},
      {"cut inside the data", Prefix(good, 44 + 400), 50},
      {"data size beyond the file", Wave(80, 50'000'000u), 10},
      {"data size near 4 GB", Wave(80, 0xFFFFFFF0u), 10},
      {"random bytes", RandomBytes(5000, 7), 0},
      {"random bytes after a RIFF WAVE header",
       [] {
         Bytes8 w = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
         const Bytes8 noise = RandomBytes(3000, 8);
         w.insert(w.end(), noise.begin(), noise.end());
         return w;
       }(),
       0},
      {"huge", Wave(4'000'000), 500'000},
      {"20 KB declaring 1 Hz", Retimed(Wave(20'000), 1, 1), 20'000'000},
      {"20 KB declaring 1 Hz with a byte rate of 8000", Retimed(Wave(20'000), 1, 8000), 2500},
      {"a chunk size that wraps the step to 0", WithChunkBeforeData(0xFFFFFFF8u), 0},
      {"a chunk size that wraps the step to 0 after padding", WithChunkBeforeData(0xFFFFFFF7u), 0},
      {"whole", good, 100},
  };
}

// The header arithmetic never reads past the bytes it was given (AddressSanitizer watches the
// exactly sized copies) and gives the length the header and the bytes present allow.
TEST(WaveFaultTest, LengthsOfBrokenWavesStayInsideTheirBytes) {
  for (const BrokenWave& wave : BrokenWaves()) {
    if (wave.name == std::string("random bytes after a RIFF WAVE header")) {
      (void)WaveDurationMs(wave.bytes);  // any length will do; it must only read its own bytes
      continue;
    }
    const auto copy = std::make_unique<std::uint8_t[]>(wave.bytes.size() + 1);
    std::copy(wave.bytes.begin(), wave.bytes.end(), copy.get());
    EXPECT_EQ(WaveDurationMs({copy.get(), wave.bytes.size()}), wave.durationMs) << wave.name;
  }
}

// Only what a sound effect can be reaches the mixer: the limits are 30 seconds however the
// header counts it, and 16 MB of samples present or claimed.
TEST(WaveFaultTest, WavesBeyondASoundEffectAreRefused) {
  const struct {
    const char* name;
    Bytes8 bytes;
    bool playable;
  } cases[] = {
      {"a tenth of a second", Wave(800), true},
      {"30 seconds", Wave(240'000), true},
      {"31 seconds", Wave(248'000), false},
      {"20 KB declaring 1 Hz", Retimed(Wave(20'000), 1, 1), false},
      {"declaring 1 Hz with a byte rate of 8000", Retimed(Wave(20'000), 1, 8000), false},
      {"a byte rate of 1 at 8000 Hz", Retimed(Wave(20'000), 8000, 1), false},
      {"no sample rate", Retimed(Wave(800), 0, 8000), false},
      {"a data size of 50 MB claimed", Wave(80, 50'000'000u), false},
      {"no data", Wave(0), false},
      {"a chunk size that wraps the step", WithChunkBeforeData(0xFFFFFFF8u), false},
      {"a fmt chunk of no bytes", WithShortFormat(0, 800), false},
      {"a fmt chunk of 14 bytes", WithShortFormat(14, 800), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlayableSoundEffect(c.bytes), c.playable) << c.name;
}

// The real player refuses the 1 Hz wave before the mixer converts it to a gigabyte.
TEST(WaveFaultTest, TheMixerRefusesA1HzWaveAtOnce) {
  HeadlessPlatform platform;
  MixerAudio audio;
  MixerSound sound(platform, audio);
  const auto start = std::chrono::steady_clock::now();
  sound.PlayAndWait(Retimed(Wave(20'000), 1, 1), "laugh.wav");
  EXPECT_FALSE(sound.Playing());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Shut The Box loads all its waves when it opens and plays them through a throw and the turns
// after it; every broken file in every slot leaves it playing on in silence where it must.
class BrokenWaveGameTest : public ShellTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(BrokenWaveGameTest, TheGamePlaysOn) {
  const BrokenWave wave = BrokenWaves()[GetParam()];
  for (const char* name : {"Dice1.wav", "Dice3.wav", "Dice4.wav", "closing2.wav", "creak.wav", "note1.wav",
                           "note5.wav", "note8.wav", "laugh.wav"}) {
    host_.WriteFile(name, wave.bytes);
  }
  PreferencesBlock block = SettledPreferences();
  block.StbShowWelcome = 0;
  block.GremlinOn = 1;
  WritePreferences(block);
  Start();
  host_.Click(100, 350);
  ASSERT_NE(window_->Game, nullptr);
  const std::uint64_t waitedBefore = host_.Platform().TotalWaited();
  for (int turn = 0; turn < 12 && !window_->GameAs<ShutTheBoxGame>()->GameOver; ++turn) {
    host_.Click(shutbox::kDiceCupHit.x1 + 5, shutbox::kDiceCupHit.y1 + 5);
    for (int n = 9; n >= 1; --n) host_.Key(static_cast<char32_t>(U'0' + n));
  }
  // Waits follow the header only as far as the bytes present: a header that claims more cannot
  // stall the game.
  EXPECT_LT(host_.Platform().TotalWaited() - waitedBefore, 40'000'000u) << wave.name;
  EXPECT_TRUE(host_.Modals().empty()) << "a broken sound is never reported";
  const PreferencesBlock held = window_->Prefs;
  EXPECT_TRUE(host_.Close());
  EXPECT_EQ(SavedPreferences(), held);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BrokenWaveGameTest,
                         ::testing::Range(std::size_t{0}, BrokenWaves().size()));

// Bytes this process has read from files so far, by the kernel's count.
std::uint64_t BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return 0;
}

// A wave file of `size` bytes whose first `head` bytes are `wave` and the rest a hole: as big as
// asked on the disk's word, nothing on the disk itself.
void WriteSparse(const std::string& path, const Bytes8& wave, std::uint64_t size) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
  std::filesystem::resize_file(path, size);
}

// A sound is read no further than it could ever play: a file too big or too long for a sound
// effect is left after its head, and a playable one is read to the end of its sound data, not
// through what follows.
TEST_F(ShellTest, OnlyWhatCouldPlayOfAWaveFileIsRead) {
  const std::string dir = host_.WorkDir() + "/";
  constexpr std::uint64_t kBig = 32u << 20;
  const Bytes8 good = Wave(800);
  const struct {
    const char* name;
    Bytes8 head;
    std::uint64_t size;
    std::size_t expected;  // bytes handed over; 0 for none
  } cases[] = {
      {"whole", good, good.size(), good.size()},
      {"32 MB of sound data", Wave(0, kBig - 44), kBig, 0},
      {"32 MB of sound data claimed in 1 KB", Wave(0, kBig - 44), 1024, 0},
      {"31 seconds of sound", Wave(248'000), 44 + 248'000, 0},
      {"a short sound, then 32 MB of another chunk",
       [&] {
         Bytes8 w = good;
         for (char c : std::string("junk")) w.push_back(static_cast<std::uint8_t>(c));
         PutLittle(w, static_cast<std::uint32_t>(kBig), 4);
         return w;
       }(),
       kBig, good.size()},
      {"sound data cut short", Prefix(good, 44 + 400), 44 + 400, 44 + 400},
      {"not a wave", RandomBytes(100, 3), kBig, 0},
      // Its format would be read from the data chunk's header and samples, which the read
      // then leaves out.
      {"a fmt chunk of no bytes, then one byte of data",
       {'R', 'I', 'F', 'F', 28, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 0, 0, 0, 0,
        'd', 'a', 't', 'a', 1, 0, 0, 0, 0, 1, 0x11, 0x2B},
       32, 0},
  };
  for (const auto& c : cases) {
    WriteSparse(dir + "case.wav", c.head, c.size);
    const std::uint64_t before = BytesReadSoFar();
    const std::optional<Bytes8> read = ReadSoundEffectFile(dir + "case.wav");
    const std::uint64_t readNow = BytesReadSoFar() - before;
    EXPECT_EQ(read ? read->size() : 0u, c.expected) << c.name;
    if (read && c.expected > 0) {
      EXPECT_EQ(*read, Prefix(c.head, c.expected)) << c.name;
    }
    EXPECT_LE(readNow, std::max<std::uint64_t>(c.expected, kMaxWaveHeadBytes) + 4096) << c.name;
  }
  ASSERT_EQ(::mkfifo((dir + "fifo.wav").c_str(), 0600), 0);
  EXPECT_FALSE(ReadSoundEffectFile(dir + "fifo.wav"));
  EXPECT_FALSE(ReadSoundEffectFile(dir + "none.wav"));

  // Every wave of Shut The Box 32 MB (the mixer refuses such sounds): entering the game reads a
  // few of their kilobytes, not half a gigabyte, and the game plays on in silence.
  for (const char* name :
       {"Dice1.wav", "Dice3.wav", "Dice4.wav", "closing2.wav", "creak.wav", "note1.wav", "note2.wav",
        "note3.wav", "note4.wav", "note5.wav", "note6.wav", "note7.wav", "note8.wav", "laugh.wav"}) {
    WriteSparse(dir + name, Wave(0, kBig - 44), kBig);
  }
  PreferencesBlock block = SettledPreferences();
  block.StbShowWelcome = 0;
  WritePreferences(block);
  Start();
  const std::uint64_t before = BytesReadSoFar();
  host_.Click(100, 350);
  ASSERT_NE(window_->Game, nullptr);
  const std::uint64_t entering = BytesReadSoFar() - before;
  // The count takes in everything the process reads: the faces of the game's fonts (read once
  // each) and, under the sanitizers, the process's map when a thread starts, a megabyte or two,
  // against the half gigabyte of the waves.
  EXPECT_LT(entering, 64u * kMaxWaveHeadBytes) << "entering the game read " << entering << " bytes";
  host_.Click(shutbox::kDiceCupHit.x1 + 5, shutbox::kDiceCupHit.y1 + 5);
  EXPECT_TRUE(host_.Modals().empty());
  EXPECT_TRUE(host_.Close());
}

// The real player on SDL's silent driver: a broken wave starts nothing or plays what it has, and
// a wait for it ends.
TEST(WaveFaultTest, TheMixerPlayerTakesEveryBrokenWave) {
  HeadlessPlatform platform;
  MixerAudio audio;
  MixerSound sound(platform, audio);
  for (const BrokenWave& wave : BrokenWaves()) {
    // Those too long or too big for a sound effect are refused before the mixer sees them; the
    // rest play, and a long one would play for seconds in real time.
    if (IsPlayableSoundEffect(wave.bytes) && wave.durationMs > 2000) continue;
    const auto start = std::chrono::steady_clock::now();
    sound.PlayAndWait(wave.bytes, wave.name);
    sound.Play(wave.bytes, wave.name);
    sound.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << wave.name;
    EXPECT_FALSE(sound.Playing()) << wave.name;
  }
}

class MusicFaultTest : public ShellTest {
 protected:
  void StartWithMusicFile(const Bytes8& bytes) {
    host_.WriteFile("tune.mid", bytes);
    PreferencesBlock block = SettledPreferences();
    block.MusicOn = 1;
    SetMusicFile(block, "tune.mid");
    WritePreferences(block);
    host_.AnswerMessageBox(MessageBoxAnswer::Ok);
    Start();
  }
};

// The sequencer refuses a file that is not MIDI; the player is told with the device's own text.
TEST_F(MusicFaultTest, AMidiFileOfRandomBytesIsReportedAndTheMusicSwitchKept) {
  StartWithMusicFile(RandomBytes(4000, 3));
  const auto boxes = ModalsOf(ModalRecord::Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "MCI Error");
  EXPECT_EQ(boxes[0].text, MusicErrorText(kMusicNotMidi));
  EXPECT_TRUE(boxes[0].exclamation);
  EXPECT_TRUE(host_.Close());
  EXPECT_EQ(SavedPreferences().MusicOn, 1) << "a device error leaves the switch as it was";
}

// The real sequencer on SDL's silent driver.
class SequencerDeviceTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const Bytes8& bytes) {
    const std::string path = host_.WorkDir() + "/" + name;
    host_.WriteFile(name, bytes);
    return path;
  }
  TestHost host_;
};

TEST_F(SequencerDeviceTest, FilesThatAreNotMidiAreRefusedAtOnce) {
  MixerAudio audio;
  FluidMusic music(audio, [](std::uint32_t) {});
  const struct {
    const char* name;
    Bytes8 bytes;
  } cases[] = {{"random", RandomBytes(4000, 11)},
               {"empty", {}},
               {"header chunk only", Prefix(TinyMidi(), 14)},
               {"header cut short", Prefix(TinyMidi(), 6)}};
  for (const auto& c : cases) {
    EXPECT_EQ(music.Open(Write("bad.mid", c.bytes)), kMusicNotMidi) << c.name;
    EXPECT_FALSE(music.IsOpen()) << c.name;
    EXPECT_EQ(music.Play(), kMusicNotOpen) << c.name;
  }
  EXPECT_EQ(music.Open(host_.WorkDir() + "/none.mid"), kMusicFileNotFound);
}

TEST_F(SequencerDeviceTest, RandomTrackDataAfterGoodChunkHeadersPlaysOrFailsButReturns) {
  if (GeneralMidiSoundFont().empty()) GTEST_SKIP() << "no soundfont installed";
  Bytes8 midi = Prefix(TinyMidi(), 22);  // header chunk and the track chunk's tag and length
  midi[21] = 200;
  const Bytes8 noise = RandomBytes(200, 5);
  midi.insert(midi.end(), noise.begin(), noise.end());
  MixerAudio audio;
  FluidMusic music(audio, [](std::uint32_t) {});
  const std::uint32_t opened = music.Open(Write("noise.mid", midi));
  if (opened == kMusicOk) {
    music.Play();
    music.Stop();
  }
  music.Close();
  EXPECT_FALSE(music.IsOpen());
}

// No soundfont: the folder it is looked for in is hidden behind an empty one, in a child with a
// mount namespace of its own (needs root; skipped otherwise).
TEST_F(SequencerDeviceTest, WithoutASoundfontOpeningSaysSo) {
  if (geteuid() != 0) GTEST_SKIP() << "hiding the soundfont needs root";
  const std::string midi = Write("tune.mid", TinyMidi());
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        if (unshare(CLONE_NEWNS) != 0) std::_Exit(10);  // not allowed here: counted as a skip below
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) std::_Exit(10);
        if (mount("tmpfs", "/usr/share/sounds", "tmpfs", 0, nullptr) != 0) std::_Exit(10);
        if (!GeneralMidiSoundFont().empty()) std::_Exit(2);
        MixerAudio audio;
        FluidMusic music(audio, [](std::uint32_t) {});
        if (music.Open(midi) != kMusicNoSoundFont) std::_Exit(3);
        if (music.IsOpen() || music.Play() != kMusicNotOpen) std::_Exit(4);
        if (MusicErrorText(kMusicNoSoundFont).empty()) std::_Exit(5);
        std::_Exit(0);
      },
      [](int status) { return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 10); },
      "");
}

// No audio device at all: sounds are silent, the sequencer says there is no device.
class NoAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* driver = std::getenv("SDL_AUDIODRIVER")) saved_ = driver;
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  }
  void TearDown() override {
    if (saved_) {
      setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  std::optional<std::string> saved_;
};

TEST_F(NoAudioDeviceTest, SoundsAreSilentAndTheSequencerSaysSo) {
  TestHost host;
  MixerAudio audio;
  MixerSound sound(host.Platform(), audio);
  const auto start = std::chrono::steady_clock::now();
  sound.PlayAndWait(Wave(8000), "a second");
  sound.Play(Wave(800), "short");
  EXPECT_FALSE(sound.Playing());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900))
      << "nothing to wait for";
  EXPECT_FALSE(audio.IsOpen());
  EXPECT_FALSE(audio.Error().empty());

  host.WriteFile("tune.mid", TinyMidi());
  FluidMusic music(audio, [](std::uint32_t) {});
  const std::uint32_t opened = music.Open(host.WorkDir() + "/tune.mid");
  EXPECT_EQ(opened, GeneralMidiSoundFont().empty() ? kMusicNoSoundFont : kMusicNoDevice);
  EXPECT_FALSE(music.IsOpen());
  EXPECT_FALSE(MusicErrorText(opened).empty());
}

// The help viewer says what is wrong and where it looked, once per request, and opens the help
// quietly once it is there.
TEST(HelpFaultTest, EachMissingPieceIsReportedWithWhereTheHelpWasLookedFor) {
  const struct {
    const char* name;
    const char* file;  // "": none; "/": a folder of that name
    const char* opener;
    const char* problem;  // "": opened without a message
  } cases[] = {
      {"no help file", "", "true", "The help file was not found."},
      {"a folder in its place", "/", "true", "The help file was not found."},
      {"no opener", "<html></html>", "no-such-opener-program", "No program to open it was found"},
      {"all there", "<html></html>", "true", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host;
    if (c.file == std::string("/")) {
      std::filesystem::create_directory(host.WorkDir() + "/dakto.html");
    } else if (*c.file != '\0') {
      host.WriteFile("dakto.html", Bytes8(c.file, c.file + std::strlen(c.file)));
    }
    BrowserHelp help(host.Platform());
    help.SetOpener(c.opener);
    const bool reported = *c.problem != '\0';
    for (const HelpRequest& request :
         {HelpRequest{HelpCommand::Contents, {}}, HelpRequest{HelpCommand::Keyword, "Shut The Box"}}) {
      if (reported) host.AnswerMessageBox(MessageBoxAnswer::Ok);
      help.Request(request);
    }
    ASSERT_EQ(host.Modals().size(), reported ? 2u : 0u);
    for (const ModalRecord& box : host.Modals()) {
      EXPECT_EQ(box.caption, "Help");
      EXPECT_NE(box.text.find("The help could not be opened."), std::string::npos);
      EXPECT_NE(box.text.find(c.problem), std::string::npos) << box.text;
      EXPECT_NE(box.text.find(host.WorkDir() + "/dakto.html"), std::string::npos) << box.text;
    }
    help.Quit();
    EXPECT_EQ(host.Modals().size(), reported ? 2u : 0u) << "quitting the help shows nothing";
  }
}

}  // namespace
}  // namespace dakto::testing
