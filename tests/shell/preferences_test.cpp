/*
 * Checks the preferences block's fixed byte layout and the file that holds it. Random and all-zero
 * blocks must come back unchanged through decode and encode, set fields must land at fixed offsets
 * in little-endian order, and flipping any sampled byte must change the decoded block while still
 * encoding back to the changed bytes. Names keep their leftover bytes, and out-of-range delays are
 * clamped on load. The file tests cover reading by size and by kind of path, a read-only file left
 * alone, a write failing halfway, and a folder standing where the file should be.
 */
#include "shell/preferences.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "shell/preferences_file.h"
#include "tests/host/test_host.h"

namespace dakto {
namespace {

PreferencesBytes RandomBytes(unsigned seed) {
  std::mt19937 random(seed);
  PreferencesBytes bytes;
  // Each byte is the low 8 bits of one generator output; a fixed seed gives the same block every
  // run.
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

TEST(PreferencesBlock, AnyBlockOfBytesReadsAndWritesBackUnchanged) {
  // Fifty seeded blocks hold values no writer would produce; each must encode back byte for byte,
  // so decoding drops nothing.
  for (unsigned seed = 1; seed <= 50; ++seed) {
    const PreferencesBytes bytes = RandomBytes(seed);
    EXPECT_EQ(EncodePreferences(DecodePreferences(bytes)), bytes) << "seed " << seed;
  }
  PreferencesBytes zeros{};
  EXPECT_EQ(EncodePreferences(DecodePreferences(zeros)), zeros);
}

TEST(PreferencesBlock, FieldsLieAtTheirOffsetsLittleEndian) {
  PreferencesBlock block;
  block.NeedsSetup = 7;
  SetName(block.Player1Name, "ALICE");
  SetName(block.Player2Name, "BOB");
  block.MusicOn = 1;
  SetMusicFile(block, "orlo.mid");
  block.SoundEffectsOn = 1;
  block.TipIndex = 0x01020304;
  block.StbShowWelcome = 1;
  block.StbVsComputer = 1;
  block.StbDelay = 130;
  block.GremlinOn = 1;
  block.StbTopScores[1] = {MakeName("CAROL"), 42};
  block.StbTopScores[10] = {MakeName("LAST"), 1};
  block.TenThouShowWelcome = 1;
  block.TenThouVsApprentice = 2;
  block.TenThouVsMage = 3;
  block.TenThouVsWizard = 4;
  block.TenThouDelay = -5;
  block.TenThouTopScores[1] = {MakeName("DAVE"), 10050};
  block.PokerShowWelcome = 5;
  block.PokerVsApprentice = 6;
  block.PokerVsMage = 7;
  block.PokerVsWizard = 8;
  block.CoinTallies[1] = {MakeName("ERIN"), 5000};
  block.BillionaireClub[1] = {MakeName("RICH"), 3000000000u};
  block.AcesWild = 1;
  block.PokerDelay = 200;
  block.NumberOfRolls = 3;
  block.PokerBet = 100;
  block.Player1Coins = 0xAABBCCDD;
  block.Player2Coins = 5000;
  block.PokerTopScores[10] = {MakeName("ZED"), 77};
  const PreferencesBytes bytes = EncodePreferences(block);

  // Reads four bytes little-endian: TipIndex 0x01020304 at offset 277 is stored as 04 03 02 01, so
  // bytes[277] is 0x04; the top byte is widened to 32 bits before the shift by 24.
  auto u32 = [&](std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t{bytes[at + 3]} << 24);
  };
  // Reads up to the first NUL, so it needs a zero byte after the name within the array.
  auto text = [&](std::size_t at) { return std::string(reinterpret_cast<const char*>(&bytes[at])); };
  EXPECT_EQ(bytes[0], 7);
  EXPECT_EQ(text(1), "ALICE");
  EXPECT_EQ(text(10), "BOB");
  EXPECT_EQ(bytes[19], 1);
  EXPECT_EQ(text(20), "orlo.mid");
  EXPECT_EQ(bytes[276], 1);
  EXPECT_EQ(bytes[277], 0x04);
  EXPECT_EQ(u32(277), 0x01020304u);
  EXPECT_EQ(bytes[281], 1);
  EXPECT_EQ(bytes[282], 1);
  EXPECT_EQ(u32(283), 130u);
  EXPECT_EQ(bytes[287], 1);
  // Each table entry is 13 bytes, a 9-byte name followed by a 4-byte value, with place 0 first:
  // entry 1 of the table at 288 begins at 301 and its value at 310, and place 10 at 418 ends at
  // 431, where the next field sits.
  EXPECT_EQ(text(288 + 13), "CAROL");
  EXPECT_EQ(u32(288 + 13 + 9), 42u);
  EXPECT_EQ(text(288 + 130), "LAST");
  EXPECT_EQ(bytes[431], 1);
  EXPECT_EQ(bytes[432], 2);
  EXPECT_EQ(bytes[433], 3);
  EXPECT_EQ(bytes[434], 4);
  // -5 is stored as its 32-bit two's complement.
  EXPECT_EQ(u32(435), static_cast<std::uint32_t>(-5));
  EXPECT_EQ(text(439 + 13), "DAVE");
  EXPECT_EQ(bytes[582], 5);
  EXPECT_EQ(bytes[585], 8);
  EXPECT_EQ(text(586 + 13), "ERIN");
  EXPECT_EQ(text(729 + 13), "RICH");
  // The club's place 1 value lies at 729 + 13 + 9 = 751. Each table is 143 bytes, so the last one,
  // at 893, ends at 1036.
  EXPECT_EQ(u32(729 + 22), 3000000000u);
  EXPECT_EQ(bytes[872], 1);
  EXPECT_EQ(u32(873), 200u);
  EXPECT_EQ(u32(877), 3u);
  EXPECT_EQ(u32(881), 100u);
  EXPECT_EQ(u32(885), 0xAABBCCDDu);
  EXPECT_EQ(u32(889), 5000u);
  EXPECT_EQ(text(893 + 130), "ZED");
  EXPECT_EQ(u32(893 + 139), 77u);
}

TEST(PreferencesBlock, ChangingOneByteChangesOnlyTheFieldThatHoldsIt) {
  const PreferencesBytes original = RandomBytes(99);
  const PreferencesBlock before = DecodePreferences(original);
  // Offsets sit at the edges of fields: 1 and 9 are the first and last bytes of the first name,
  // 275 ends the music file name, 280 ends TipIndex, 430 ends the Shut The Box table, 888 ends
  // Player1Coins and 1035 is the block's last byte; XOR with 0x5A always changes the byte.
  for (std::size_t at : {1u, 9u, 19u, 275u, 280u, 287u, 430u, 434u, 872u, 888u, 1035u}) {
    PreferencesBytes changed = original;
    changed[at] ^= 0x5A;
    const PreferencesBlock after = DecodePreferences(changed);
    // The decoded block must differ, so no byte is ignored, and encoding it must give exactly the
    // changed bytes, so no other field moved.
    EXPECT_NE(after, before) << at;
    EXPECT_EQ(EncodePreferences(after), changed) << at;
  }
}

TEST(Names, KeepTheBytesAfterTheirEnd) {
  NameField field = MakeName("ABCDEFGH");
  // SetName writes the text with an ending NUL and leaves the bytes after it, and it cuts text
  // longer than eight characters to eight.
  SetName(field, "XY");
  EXPECT_EQ(NameText(field), "XY");
  EXPECT_EQ(field[3], 'D') << "leftovers of the longer name stay";
  SetName(field, "TOOLONGNAME");
  EXPECT_EQ(NameText(field), "TOOLONGN");
  NameField full;
  full.fill('Q');
  // With all nine bytes filled, NameText reads the whole field.
  EXPECT_EQ(NameText(full), "QQQQQQQQQ") << "no NUL: read up to the field's width";
}

TEST(Preferences, DelaysFromAHandEditedFileAreBroughtIntoRange) {
  PreferencesBlock block;
  block.StbDelay = -40;
  block.TenThouDelay = 2000000000;
  block.PokerDelay = 130;
  // Returns true when any value changed: -40 becomes 0 and 2000000000 becomes 200, while 130 is
  // kept; the second call finds everything in range and returns false.
  EXPECT_TRUE(ClampLoadedValues(block));
  EXPECT_EQ(block.StbDelay, 0);
  EXPECT_EQ(block.TenThouDelay, 200);
  EXPECT_EQ(block.PokerDelay, 130);
  EXPECT_FALSE(ClampLoadedValues(block));
}

class PreferencesFileTest : public ::testing::Test {
 protected:
  // Replaces dakto.prf with size bytes, each of value fill.
  void Write(std::size_t size, std::uint8_t fill = 0) {
    host_.WriteFile("dakto.prf", std::vector<std::uint8_t>(size, fill));
  }
  testing::TestHost host_;
};

TEST_F(PreferencesFileTest, ReadsBySize) {
  using Status = PreferencesFileRead::Status;
  EXPECT_EQ(ReadPreferencesFile("dakto.prf").status, Status::Unreadable) << "missing";
  Write(1035);
  // Both 1035 bytes and an empty file are too short.
  EXPECT_EQ(ReadPreferencesFile("dakto.prf").status, Status::TooShort);
  Write(0);
  EXPECT_EQ(ReadPreferencesFile("dakto.prf").status, Status::TooShort);
  // A longer file still reads, and its first byte, at offset 0, gives NeedsSetup = 3.
  Write(1037, 3);
  const PreferencesFileRead longer = ReadPreferencesFile("dakto.prf");
  EXPECT_EQ(longer.status, Status::Read);
  EXPECT_EQ(longer.block.NeedsSetup, 3);
  std::filesystem::remove("dakto.prf");
  // A folder at the path reads as Unreadable, not as too short.
  std::filesystem::create_directory("dakto.prf");
  EXPECT_EQ(ReadPreferencesFile("dakto.prf").status, Status::Unreadable) << "a folder";
}

TEST_F(PreferencesFileTest, AReadOnlyFileIsReadAndLeftAlone) {
  Write(1036, 0);
  std::filesystem::permissions("dakto.prf", std::filesystem::perms::owner_read);
  EXPECT_EQ(ReadPreferencesFile("dakto.prf").status, PreferencesFileRead::Status::Read);
  PreferencesBlock block;
  block.TipIndex = 5;
  // As an ordinary user who owns the file, since root may replace any file, in a folder of that
  // user's own; in a child, so the change of user stays there.
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 &&
            (::chown(host_.WorkDir().c_str(), 65534, 65534) != 0 || ::chown("dakto.prf", 65534, 65534) != 0 ||
             ::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
          std::_Exit(3);
        if (WritePreferencesFile("dakto.prf", block)) std::_Exit(4);
        if (host_.ReadFile("dakto.prf") != std::vector<std::uint8_t>(1036, 0)) std::_Exit(5);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(PreferencesFileTest, AFailedWriteLeavesThePreviousFileIntact) {
  PreferencesBlock saved;
  saved.TipIndex = 4;
  SetName(saved.Player1Name, "KEEPME");
  ASSERT_TRUE(WritePreferencesFile("dakto.prf", saved));
  const auto before = host_.ReadFile("dakto.prf");
  ASSERT_TRUE(before.has_value());
  ASSERT_EQ(before->size(), kPreferencesSize);

  PreferencesBlock next = saved;
  next.TipIndex = 5;
  // The hook gets the bytes written so far and returns true to fail the write, so this write fails
  // once any bytes are out.
  SetPreferencesWriteFailureHook([](std::size_t written) { return written > 0; });  // fails halfway
  EXPECT_FALSE(WritePreferencesFile("dakto.prf", next));
  // The hook is cleared before any later write, so the next write here and those of other tests go
  // through.
  SetPreferencesWriteFailureHook(nullptr);
  EXPECT_EQ(host_.ReadFile("dakto.prf"), before);
  EXPECT_FALSE(std::filesystem::exists(".dakto.prf.new")) << "no temporary file left behind";

  ASSERT_TRUE(WritePreferencesFile("dakto.prf", next));
  // With the hook gone the same block writes, and it reads back equal.
  EXPECT_EQ(ReadPreferencesFile("dakto.prf").block, next);
}

TEST_F(PreferencesFileTest, AFolderInThePlaceOfTheFileIsNeverReplaced) {
  std::filesystem::create_directory("dakto.prf");
  // The write returns false, and the folder is still there after it.
  EXPECT_FALSE(WritePreferencesFile("dakto.prf", PreferencesBlock{}));
  EXPECT_TRUE(std::filesystem::is_directory("dakto.prf"));
}

}  // namespace
}  // namespace dakto
