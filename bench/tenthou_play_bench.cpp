// 10,000 on the real backend: whole APPRENTICE turns, driven the way the game drives them, with
// the processor time of the window's thread over each turn's length (goal: at most 2 % of one
// core) and how late each timed wait returned (goal: exact to the millisecond, as the median;
// the latest shows what the machine's scheduler adds). Run it
// under Xvfb; on a machine without a sound card with SDL_AUDIODRIVER=dummy.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/dakto_window.h"
#include "bench/play_setup.h"
#include "games/tenthou/tenthou_game.h"
#include "platform/sdl/sdl_platform.h"

namespace {

// The SDL backend, noting how far past its deadline each wait came back.
class TimedPlatform : public dakto::SdlPlatform {
 public:
  using SdlPlatform::SdlPlatform;
  void SleepUntil(std::uint32_t deadline) override {
    SdlPlatform::SleepUntil(deadline);
    const auto late = static_cast<std::int32_t>(Ticks() - deadline);
    if (late >= 0) lateness.push_back(late);
  }
  std::vector<std::int32_t> lateness;
};

// A fresh turn of the computer: its dice in hand, nothing scored, no panel.
void ComputerToMove(dakto::TenThouGame& game) {
  if (game.PanelShown) game.HidePanel();
  game.DisasterPending = game.NewGameOnDismiss = game.GameOver = false;
  game.EraseDiceOnTable();
  game.InPlay = {false, true, true, true, true, true, true};
  game.TakeHistory.Clear();
  game.TurnScore = {0, 0, 0};
  game.TotalScore = {0, 0, 0};  // no game end, whose panel would wait for a person
  game.Player1ToMove = false;
  game.Player1First = true;
  game.FirstRollOfTurn = true;
  game.MustRollAgain = game.LastDieFirstTry = game.LastDieSecondTry = false;
  game.LastDieBonus = 500;
  game.ScoredSinceRoll = {false, false, false};
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path source = argc > 1 ? argv[1] : DAKTO_SOURCE_DIR;
  dakto::bench::EnterPlayFolder(source, "dakto-tenthou-bench", /*music=*/false);

  TimedPlatform platform("Dakto");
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
  platform.Queue().Post({.kind = dakto::Message::Kind::LeftDown, .point = {origin.x + 100, origin.y + 75}});
  dakto::DispatchPending(platform, window);
  auto* game = window.GameAs<dakto::TenThouGame>();
  if (game == nullptr) return 1;

  double cpu = 0;
  double wall = 0;
  double worst = 0;
  constexpr int kTurns = 5;
  platform.lateness.clear();
  for (int turn = 0; turn < kTurns; ++turn) {
    ComputerToMove(*game);
    const double cpuBefore = dakto::bench::ThreadProcessorSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    game->ComputerTurn();
    const double turnWall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double turnCpu = dakto::bench::ThreadProcessorSeconds() - cpuBefore;
    wall += turnWall;
    cpu += turnCpu;
    worst = std::max(worst, 100.0 * turnCpu / turnWall);
    std::printf("turn %d: %.2f s long, %.1f ms of processor time (%.2f %%), %d points\n", turn + 1, turnWall,
                turnCpu * 1000, 100.0 * turnCpu / turnWall, game->TotalScore[2]);
  }
  const double share = 100.0 * cpu / wall;
  std::printf(
      "%d APPRENTICE turns: %.2f s long, %.1f ms of processor time: %.2f %% of one core, worst turn %.2f %% "
      "(goal: at most 2 %%) %s\n",
      kTurns, wall, cpu * 1000, share, worst, worst <= 2.0 ? "MET" : "NOT MET");
  std::vector<std::int32_t> late = platform.lateness;
  std::sort(late.begin(), late.end());
  if (late.empty()) return 1;
  const std::int32_t median = late[late.size() / 2];
  const auto exact = std::count_if(late.begin(), late.end(), [](std::int32_t ms) { return ms <= 1; });
  std::printf(
      "%zu waits: median %d ms past the deadline, %ld within 1 ms, the latest %d ms (a busy machine's "
      "scheduler); goal: median within 1 ms %s\n",
      late.size(), median, static_cast<long>(exact), late.back(), median <= 1 ? "MET" : "NOT MET");
  return 0;
}
