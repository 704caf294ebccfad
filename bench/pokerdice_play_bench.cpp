// Poker Dice on the real backend: whole APPRENTICE turns as the game plays them, with the
// processor time of the window's thread over each turn's length (goal: at most 2 % of one core).
// Run it under Xvfb; on a machine without a sound card with SDL_AUDIODRIVER=dummy.
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/play_window.h"
#include "games/pokerdice/pokerdice_game.h"

namespace {

// The computer's turn at the start of a hand, its dice still to be rolled.
void ComputerToMove(dakto::PokerDiceGame& game) {
  game.OptionsShown = false;
  game.FirstPlayerToPlay = false;
  game.FirstPlayerDone = game.SecondPlayerDone = false;  // no showdown, whose panel ends the hand
  game.FirstPlayerRolled = game.SecondPlayerRolled = false;
  game.RollsMade = 0;
  game.ToRoll = {false, true, true, true, true, true};
  game.OnTable = {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path source = argc > 1 ? argv[1] : DAKTO_SOURCE_DIR;
  dakto::bench::EnterPlayFolder(source, "dakto-pokerdice-bench", /*music=*/false);

  dakto::SdlPlatform platform("Dakto");
  if (!platform.IsOpen()) {
    std::fprintf(stderr, "no window: %s\n", platform.Error());
    return 1;
  }
  dakto::TDaktoWindow window(platform);
  dakto::bench::ShowFront(platform, window);
  dakto::bench::ClickPlayArea(platform, window, {100, 200});  // the Poker Dice picture
  auto* game = window.GameAs<dakto::PokerDiceGame>();
  if (game == nullptr) return 1;

  dakto::bench::TurnTimer timer;
  for (int turn = 0; turn < 5; ++turn) {
    ComputerToMove(*game);
    timer.Time([&] {
      game->PlayComputerTurn();
      return std::string();
    });
  }
  timer.Report("APPRENTICE");
  return 0;
}
