/*
 * Builds the shared starting state for the shell tests. SettledPreferences fills a preferences
 * block, Bytes encodes it with the program's own encoder, and ShellTest::Start creates the main
 * window on the host, shows it and runs the host. Tests queue their modal answers and write an
 * encoded block into the working directory before Start, because the first-run dialogs come up
 * during Run. After closing, they read the saved file back with SavedPreferences and filter the
 * recorded modals with ModalsOf.
 */
#include "tests/shell/shell_fixture.h"

#include "shell/preferences_file.h"
#include "shell/score_tables.h"

namespace dakto::testing {

PreferencesBlock SettledPreferences() {
  PreferencesBlock block;
  SetName(block.Player1Name, "PLAYERA");
  SetName(block.Player2Name, "PLAYERB");
  block.MusicOn = 0;
  SetMusicFile(block, "orlo.mid");
  block.SoundEffectsOn = 1;
  block.TipIndex = 1;
  block.StbShowWelcome = 1;
  block.StbVsComputer = 1;
  block.StbDelay = 130;
  block.TenThouShowWelcome = 1;
  block.TenThouVsApprentice = 1;
  block.TenThouDelay = 130;
  block.PokerShowWelcome = 1;
  block.PokerVsApprentice = 1;
  block.PokerDelay = 130;
  block.NumberOfRolls = 3;
  block.PokerBet = 100;
  block.Player1Coins = 5000;
  block.Player2Coins = 5000;
  // Ties each name to its seat's tally after the names and coin counts above are in place: PLAYERA
  // to the first seat, PLAYERB to the second.
  FindCoinTally(block, "PLAYERA", Seat::First);
  FindCoinTally(block, "PLAYERB", Seat::Second);
  return block;
}

std::vector<std::uint8_t> Bytes(const PreferencesBlock& block) {
  // This goes through the same encoder the program uses, so a file written by the window can be
  // compared byte for byte with an expected block.
  const PreferencesBytes bytes = EncodePreferences(block);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> TinyMidi() {
  return {'M', 'T', 'h', 'd', 0,   0, 0, 6, 0, 0, 0,    1,    0,
          96,  'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0};
}

void ShellTest::Start() {
  window_ = std::make_unique<TDaktoWindow>(host_.Platform());
  // The callback captures this and reads window_ each time it is called, so it relies on window_
  // still holding the window.
  host_.Attach(*window_, [this] { return window_->PlayOrigin; });
  // Showing and invalidating before Run queues the first paint, which Run then handles.
  host_.Platform().ShowWindow();
  host_.Platform().Invalidate();
  host_.Run();
}

PreferencesBlock ShellTest::SavedPreferences() {
  // A status other than Read fails the test without stopping it, and the block is still returned.
  const PreferencesFileRead read = ReadPreferencesFile(host_.WorkDir() + "/dakto.prf");
  EXPECT_EQ(read.status, PreferencesFileRead::Status::Read);
  return read.block;
}

// The host's order is kept, so index 0 is the first modal of that kind that was shown.
std::vector<ModalRecord> ShellTest::ModalsOf(ModalRecord::Kind kind) {
  std::vector<ModalRecord> found;
  for (const ModalRecord& record : host_.Modals()) {
    if (record.kind == kind) found.push_back(record);
  }
  return found;
}

}  // namespace dakto::testing
