#pragma once

// What the play benchmarks do on the real backend alike: show the program's window with its
// front screen, click in the play area, and time whole computer turns against the goal of at
// most 2 % of one core.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/dakto_window.h"
#include "bench/play_setup.h"
#include "platform/sdl/sdl_platform.h"

namespace dakto::bench {

// Shows `window` on the open platform and paints its front screen.
inline void ShowFront(SdlPlatform& platform, TDaktoWindow& window) {
  platform.AttachWindow(&window);
  platform.ShowWindow();
  platform.Invalidate();
  DispatchPending(platform, window);
}

// A left click at a point of the play area, and everything it leads to.
inline void ClickPlayArea(SdlPlatform& platform, TDaktoWindow& window, Point point) {
  const Point origin = window.PlayOrigin;
  platform.Queue().Post({.kind = Message::Kind::LeftDown, .point = {origin.x + point.x, origin.y + point.y}});
  DispatchPending(platform, window);
}

// Whole turns, each with its length and the window thread's processor time over it.
class TurnTimer {
 public:
  // Plays one turn; `turn` returns what to add to its line ("" for nothing).
  template <class Turn>
  void Time(Turn&& turn) {
    const double cpuBefore = ThreadProcessorSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    const std::string note = turn();
    const double turnWall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double turnCpu = ThreadProcessorSeconds() - cpuBefore;
    wall_ += turnWall;
    cpu_ += turnCpu;
    worst_ = std::max(worst_, 100.0 * turnCpu / turnWall);
    std::printf("turn %d: %.2f s long, %.1f ms of processor time (%.2f %%)%s\n", ++turns_, turnWall,
                turnCpu * 1000, 100.0 * turnCpu / turnWall, note.c_str());
  }

  // The whole, and the goal for the worst turn.
  void Report(const char* who) const {
    std::printf(
        "%d %s turns: %.2f s long, %.1f ms of processor time: %.2f %% of one core, worst turn %.2f %% "
        "(goal: at most 2 %%) %s\n",
        turns_, who, wall_, cpu_ * 1000, 100.0 * cpu_ / wall_, worst_, worst_ <= 2.0 ? "MET" : "NOT MET");
  }

 private:
  int turns_ = 0;
  double cpu_ = 0;
  double wall_ = 0;
  double worst_ = 0;
};

}  // namespace dakto::bench
