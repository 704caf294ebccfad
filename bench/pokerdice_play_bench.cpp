// Poker Dice on the real backend: whole APPRENTICE turns as the game plays them, with the
// processor time of the window's thread over each turn's length (goal: at most 2 % of one core).
// Run it under Xvfb; on a machine without a sound card with SDL_AUDIODRIVER=dummy.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/dakto_window.h"
#include "bench/play_setup.h"
#include "games/pokerdice/pokerdice_game.h"
#include "platform/sdl/sdl_platform.h"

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
  platform.AttachWindow(&window);
  platform.ShowWindow();
  platform.Invalidate();
  dakto::DispatchPending(platform, window);
  const dakto::Point origin = window.PlayOrigin;
  platform.Queue().Post({.kind = dakto::Message::Kind::LeftDown, .point = {origin.x + 100, origin.y + 200}});
  dakto::DispatchPending(platform, window);
  auto* game = window.GameAs<dakto::PokerDiceGame>();
  if (game == nullptr) return 1;

  double cpu = 0;
  double wall = 0;
  double worst = 0;
  constexpr int kTurns = 5;
  for (int turn = 0; turn < kTurns; ++turn) {
    ComputerToMove(*game);
    const double cpuBefore = dakto::bench::ThreadProcessorSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    game->PlayComputerTurn();
    const double turnWall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double turnCpu = dakto::bench::ThreadProcessorSeconds() - cpuBefore;
    wall += turnWall;
    cpu += turnCpu;
    worst = std::max(worst, 100.0 * turnCpu / turnWall);
    std::printf("turn %d: %.2f s long, %.1f ms of processor time (%.2f %%)\n", turn + 1, turnWall,
                turnCpu * 1000, 100.0 * turnCpu / turnWall);
  }
  const double share = 100.0 * cpu / wall;
  std::printf(
      "%d APPRENTICE turns: %.2f s long, %.1f ms of processor time: %.2f %% of one core, worst turn %.2f %% "
      "(goal: at most 2 %%) %s\n",
      kTurns, wall, cpu * 1000, share, worst, worst <= 2.0 ? "MET" : "NOT MET");
  return 0;
}
