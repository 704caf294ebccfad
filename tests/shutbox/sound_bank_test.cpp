// The sound bank: wave files read at load, plays and stops guarded by the switch of the moment.
#include "media/sound_bank.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "tests/host/test_host.h"
#include "tests/modals/audio_fixtures.h"

namespace dakto::testing {
namespace {

using ::testing::ElementsAre;

// Each test loads four names in order, one of them missing, so a slot's index is the name's
// position in the list.
class SoundBankTest : public ::testing::Test {
 protected:
  SoundBankTest() {
    host.WriteFile("one.wav", ShortWave(10));
    host.WriteFile("two.wav", ShortWave(20));
    // Not a wave: refused at load, as silent as a missing file.
    host.WriteFile("bad.wav", {'R', 'I', 'F', 'F', 4, 5});
    static constexpr std::string_view kFiles[] = {"one.wav", "missing.wav", "two.wav", "bad.wav"};
    bank.LoadSoundBank(kFiles);
  }
  std::vector<SoundRecord> Records() { return host.Sounds(); }

  TestHost host;
  // The bank reads this byte at each call, as the switch test shows. It is declared before `bank`
  // so that it and `host` are built before the bank is.
  std::uint8_t soundOn = 1;
  SoundBank bank{host.Platform(), soundOn};
};

TEST_F(SoundBankTest, SlotsFollowTheListAndAMissingFileLeavesItsSlotEmpty) {
  EXPECT_EQ(bank.SlotCount(), 4u);
  EXPECT_TRUE(bank.IsLoaded(0));
  EXPECT_FALSE(bank.IsLoaded(1));
  EXPECT_TRUE(bank.IsLoaded(2));
  EXPECT_FALSE(bank.IsLoaded(3));
  bank.PlaySoundEffect(1);
  bank.PlaySoundEffect(3);
  // Slot 7 lies past the four slots; like the empty slots 1 and 3, it plays nothing and leaves no
  // record.
  bank.PlaySoundEffect(7);
  EXPECT_TRUE(Records().empty());
  bank.PlaySoundEffect(2);
  bank.PlaySoundEffectAndWait(0);
  bank.StopSoundEffect();
  EXPECT_THAT(Records(), ElementsAre(SoundRecord{SoundRecord::Kind::Play, "two.wav"},
                                     SoundRecord{SoundRecord::Kind::PlayAndWait, "one.wav"},
                                     SoundRecord{SoundRecord::Kind::Stop, ""}));
}

// While the switch is off, plays and stops are both dropped, so the sound started first goes on
// playing until the stop issued after the switch is back on.
TEST_F(SoundBankTest, TheSwitchIsReadAtEachCall) {
  bank.PlaySoundEffect(0);
  soundOn = 0;
  bank.PlaySoundEffect(2);
  bank.PlaySoundEffectAndWait(2);
  bank.StopSoundEffect();  // the sound already started plays on
  soundOn = 1;
  bank.StopSoundEffect();
  EXPECT_THAT(Records(), ElementsAre(SoundRecord{SoundRecord::Kind::Play, "one.wav"},
                                     SoundRecord{SoundRecord::Kind::Stop, ""}));
}

// After freeing there are no slots at all, so even slot 0, which loaded, plays nothing.
TEST_F(SoundBankTest, FreeingEmptiesEverySlot) {
  bank.FreeSoundBank();
  bank.PlaySoundEffect(0);
  EXPECT_EQ(bank.SlotCount(), 0u);
  EXPECT_TRUE(Records().empty());
}

}  // namespace
}  // namespace dakto::testing
