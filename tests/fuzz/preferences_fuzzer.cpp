// Starts the whole program on the headless backend with the input as "dakto.prf", answers every
// modal the plain way (OK, No, cancel), takes a short walk (next tip, Shut The Box, a throw,
// faster, quit; 10,000, a roll, a pass, quit; Poker Dice, a roll, quit) and closes. A well-formed block (at
// least 1036 bytes, first byte 0) must come back byte for byte, apart from what the start and the walk
// change.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/front_geometry.h"
#include "app/front_screen.h"
#include "games/pokerdice/pokerdice_geometry.h"
#include "games/shutbox/shutbox_game.h"
#include "games/shutbox/shutbox_geometry.h"
#include "games/tenthou/tenthou_geometry.h"
#include "platform/files.h"
#include "shell/preferences_file.h"
#include "shell/score_tables.h"
#include "tests/soak/shell_driver.h"

namespace dakto::testing {
namespace {

Point Middle(const HitBox& box) {
  return {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
}

const HitBox& Spot(front::FrontAction action) {
  for (const front::FrontSpot& spot : front::kSpots) {
    if (spot.action == action) return spot.area;
  }
  std::abort();
}

void Fail(const char* what) {
  std::fprintf(stderr, "preferences fuzzer: %s\n", what);
  std::abort();
}

// Each start and each click on the next-tip spot shows the following tip, wrapping to the first.
std::int32_t FollowingTip(std::int32_t tip) {
  const std::int64_t next = std::int64_t{tip} + 1;
  return next > kTipCount || next < 1 ? 1 : static_cast<std::int32_t>(next);
}

// The block the walk should leave, from the one the file held.
PreferencesBlock ExpectedAfterWalk(PreferencesBlock block) {
  for (std::int32_t* delay : {&block.StbDelay, &block.TenThouDelay, &block.PokerDelay}) {
    *delay = std::clamp(*delay, kMinDelay, kMaxDelay);
  }
  // Start-up and the next-tip click.
  block.TipIndex = FollowingTip(FollowingTip(block.TipIndex));
  // A missing music file is answered "No": the music stays off from then on.
  if (block.MusicOn != 0 && !FindFile(MusicFileText(block))) block.MusicOn = 0;
  // The welcome shows once; "faster" takes 10 ms off the delay.
  block.StbShowWelcome = 0;
  block.StbDelay = std::max(kMinDelay, block.StbDelay - 10);
  block.TenThouShowWelcome = 0;
  // Poker Dice: its welcome shows once, a turn is two or three rolls, the bet is kept on the seven
  // rods and within the coins of every person who could lose it, and leaving with the quit control
  // admits new billionaires (nobody's coins change: a roll settles no hand).
  block.PokerShowWelcome = 0;
  if (block.NumberOfRolls != 2 && block.NumberOfRolls != 3) block.NumberOfRolls = 3;
  const bool secondIsPerson =
      block.PokerVsApprentice == 0 && block.PokerVsMage == 0 && block.PokerVsWizard == 0;
  block.PokerBet = std::min<std::uint32_t>(block.PokerBet, 9'999'999);
  if (!secondIsPerson) {
    block.PokerBet = std::min(block.PokerBet, block.Player1Coins);
  } else if (block.Player1Coins < block.PokerBet || block.Player2Coins < block.PokerBet) {
    block.PokerBet = std::min(block.Player1Coins, block.Player2Coins);
  }
  AdmitBillionaires(block, secondIsPerson);
  return block;
}

void Walk(ShellDriver& driver) {
  const auto click = [&driver](Point play) {
    driver.Send({.kind = Message::Kind::LeftDown, .point = driver.Client(play)});
    driver.Send({.kind = Message::Kind::LeftUp, .point = driver.Client(play)});
  };
  click(Middle(Spot(front::FrontAction::NextTip)));
  click(Middle(Spot(front::FrontAction::ShutTheBox)));
  if (driver.Window().Game == nullptr) Fail("Shut The Box did not open");
  click(Middle(shutbox::kDiceCupHit));
  click(Middle(kShutTheBoxSideControls.faster));
  click(Middle(kShutTheBoxSideControls.quit));
  if (driver.Window().Game != nullptr) Fail("Shut The Box did not end");
  // 10,000: play begins, a roll, a pass, and back to the front. A panel that came up (a
  // disaster, say) takes the quit click, so the walk answers it with a key and quits again.
  click(Middle(Spot(front::FrontAction::TenThou)));
  if (driver.Window().Game == nullptr) Fail("10,000 did not open");
  for (char32_t key : {U'x', U' ', U'p'}) driver.Send({.kind = Message::Kind::Char, .character = key});
  for (int tries = 0; tries < 4 && driver.Window().Game != nullptr; ++tries) {
    click(Middle(kTenThouSideControls.quit));
    driver.Send({.kind = Message::Kind::Char, .character = U'x'});
  }
  if (driver.Window().Game != nullptr) Fail("10,000 did not end");
  // Poker Dice: the space bar begins the hand and rolls (or the computer plays its turn), and the
  // quit control leaves.
  click(Middle(Spot(front::FrontAction::PokerDice)));
  if (driver.Window().Game == nullptr) Fail("Poker Dice did not open");
  driver.Send({.kind = Message::Kind::Char, .character = U' '});
  click(Middle(kPokerDiceSideControls.quit));
  if (driver.Window().Game != nullptr) Fail("Poker Dice did not end");
}

}  // namespace
}  // namespace dakto::testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dakto;
  using namespace dakto::testing;
  const std::vector<std::uint8_t> input(data, data + size);
  ShellDriver driver;
  driver.WriteFile(kPreferencesFile, input);
  driver.Start();
  Walk(driver);
  if (!driver.Close()) Fail("the window did not close");
  if (!driver.Platform().ModalFaults().empty()) Fail("a modal could not be answered");

  const auto saved = driver.ReadFile(kPreferencesFile);
  if (!saved || saved->size() != kPreferencesSize) Fail("the saved file is not one whole block");
  if ((*saved)[0] != 0) Fail("the saved file asks for the setup");
  if (size >= kPreferencesSize && data[0] == 0) {
    const PreferencesBlock loaded =
        DecodePreferences(std::span<const std::uint8_t, kPreferencesSize>(data, kPreferencesSize));
    const PreferencesBytes expected = EncodePreferences(ExpectedAfterWalk(loaded));
    for (std::size_t i = 0; i < kPreferencesSize; ++i) {
      if ((*saved)[i] != expected[i]) {
        std::fprintf(stderr, "byte %zu saved as %u, expected %u\n", i, (*saved)[i], expected[i]);
        Fail("the block did not come back as it should");
      }
    }
  }
  return 0;
}
