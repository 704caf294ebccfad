// 10,000 on the real backend: whole APPRENTICE turns, driven the way the game drives them, with
// the processor time of the window's thread over each turn's length (goal: at most 2 % of one
// core) and how late each timed wait returned (goal: exact to the millisecond, as the median;
// the latest shows what the machine's scheduler adds). Run it
// under Xvfb; on a machine without a sound card with SDL_AUDIODRIVER=dummy.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/play_window.h"
#include "games/tenthou/tenthou_game.h"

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
  dakto::bench::ShowFront(platform, window);
  dakto::bench::ClickPlayArea(platform, window, {100, 75});  // the 10,000 picture
  auto* game = window.GameAs<dakto::TenThouGame>();
  if (game == nullptr) return 1;

  dakto::bench::TurnTimer timer;
  platform.lateness.clear();
  for (int turn = 0; turn < 5; ++turn) {
    ComputerToMove(*game);
    timer.Time([&] {
      game->ComputerTurn();
      return ", " + std::to_string(game->TotalScore[2]) + " points";
    });
  }
  timer.Report("APPRENTICE");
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
