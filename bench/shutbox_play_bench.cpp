// Shut The Box on the real backend, driven by synthetic events: how much processor time a whole
// computer turn takes over its length (goal: at most 2 % of one core), and the peak memory
// while playing with music against a bare SDL2 program playing the same MIDI file (goal: at
// most 30 MB above it). Run it under Xvfb; on a machine without a sound card with
// SDL_AUDIODRIVER=dummy.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/dakto_window.h"
#include "bench/child_process.h"
#include "bench/play_window.h"
#include "games/shutbox/shutbox_game.h"
#include "platform/fluid_music.h"
#include "platform/sdl/sdl_platform.h"

namespace {

// The bare program's peak once its music has played for a second.
long BarePeakKb(const std::string& program) {
  dakto::bench::Child child(program);
  std::string word;
  long long ns = 0;
  while (child.Started() && child.ReadReport(word, ns) && word != "music") {
  }
  if (word != "music") return -1;
  std::this_thread::sleep_for(std::chrono::seconds(1));
  return child.PeakResidentKb();
}

// This process's peak resident memory in kB.
long OwnPeakKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path here = std::filesystem::absolute(argv[0]).parent_path();
  const std::filesystem::path source = argc > 1 ? argv[1] : DAKTO_SOURCE_DIR;
  dakto::bench::EnterPlayFolder(source, "dakto-play-bench", /*music=*/true);

  dakto::SdlPlatform platform("Dakto");
  if (!platform.IsOpen()) {
    std::fprintf(stderr, "no window: %s\n", platform.Error());
    return 1;
  }
  dakto::TDaktoWindow window(platform);
  dakto::bench::ShowFront(platform, window);
  if (auto* music = dynamic_cast<dakto::FluidMusic*>(&platform.Music())) {
    for (int i = 0; i < 400 && !music->Sounding(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  auto post = [&](dakto::Message message) {
    platform.Queue().Post(message);
    dakto::DispatchPending(platform, window);
  };
  dakto::bench::ClickPlayArea(platform, window, {100, 350});  // open the game
  if (window.Game == nullptr) return 1;

  double cpu = 0;
  double wall = 0;
  constexpr int kTurns = 3;
  for (int turn = 0; turn < kTurns; ++turn) {
    // The person throws and shuts everything by hand so that the turn passes at once.
    post({.kind = dakto::Message::Kind::Char, .character = U' '});
    dakto::ShutTheBoxGame& game = *window.GameAs<dakto::ShutTheBoxGame>();
    for (int n = 1; n <= 9; ++n) game.BoxShut[n] = true;
    game.DiceThrown = true;
    game.GameOver = false;
    game.TotalScore = {0, 0, 0};  // no game end, whose top-score box would wait for a person
    const double cpuBefore = dakto::bench::ThreadProcessorSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    post({.kind = dakto::Message::Kind::Char,
          .character = U' '});  // ends the turn: the computer plays its whole turn
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    cpu += dakto::bench::ThreadProcessorSeconds() - cpuBefore;
  }
  const long ourPeak = OwnPeakKb();
  const double share = 100.0 * cpu / wall;
  std::printf(
      "%d computer turns: %.2f s long, %.1f ms of processor time: %.2f %% of one core (goal: at most 2 %%) "
      "%s\n",
      kTurns, wall, cpu * 1000, share, share <= 2.0 ? "MET" : "NOT MET");
  const long barePeak = BarePeakKb((here / "bare_sdl_startup").string());
  const double aboveMb = (ourPeak - barePeak) / 1024.0;
  std::printf(
      "peak resident memory playing with music: %.1f MB; bare SDL2 program with the same music: %.1f MB; "
      "%.1f MB above (goal: at most 30 MB) %s\n",
      ourPeak / 1024.0, barePeak / 1024.0, aboveMb, aboveMb <= 30.0 ? "MET" : "NOT MET");
  return 0;
}
