// The scaled window on the real backend, at the screen's size (run it under Xvfb at 1920 x 1080:
// `Xvfb :7 -screen 0 1920x1080x24 & DISPLAY=:7 SDL_AUDIODRIVER=dummy build/rel/bench/scale_play_bench`).
//
// 1. A Shut The Box lid shut and opened again, over and over, at the fastest speed (delay 0), in
//    "fit" and at "1:1": the pictures that reach the screen (each wait presents one) must be the
//    same in number, and "fit" may take at most 10 % longer.
// 2. Idle: the processor time of the window's thread while the program waits for input, on the
//    front screen and each game's screen in "fit" (goal: at most 0.5 % of one core).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/dakto_window.h"
#include "app/front_geometry.h"
#include "bench/play_window.h"
#include "games/shutbox/shutbox_game.h"
#include "games/shutbox/shutbox_geometry.h"
#include "platform/sdl/sdl_platform.h"

namespace {

// Counts the pictures that reach the screen: each Present of a picture not shown before.
class CountingPlatform : public dakto::SdlPlatform {
 public:
  using SdlPlatform::SdlPlatform;
  void Present() override {
    SdlPlatform::Present();
    if (Screen().Version() == shown_) return;
    shown_ = Screen().Version();
    ++frames;
  }
  int frames = 0;

 private:
  std::uint64_t shown_ = ~std::uint64_t{0};
};

struct Session {
  explicit Session(dakto::ScaleMode mode)
      : platform("Dakto", {.playArea = dakto::kPlayAreaSize, .settingsFile = "", .scaleForThisRun = mode}) {}
  bool Open() {
    if (!platform.IsOpen()) return false;
    window = std::make_unique<dakto::TDaktoWindow>(platform);
    dakto::bench::ShowFront(platform, *window);
    platform.Present();
    return true;
  }
  // A click at a play-area point, handled with all it causes, then shown as the idle loop would.
  void Click(dakto::Point at) {
    const dakto::Point origin = window->PlayOrigin;
    platform.Queue().Post(
        {.kind = dakto::Message::Kind::LeftDown, .point = {origin.x + at.x, origin.y + at.y}});
    platform.Queue().Post(
        {.kind = dakto::Message::Kind::LeftUp, .point = {origin.x + at.x, origin.y + at.y}});
    dakto::DispatchPending(platform, *window);
    platform.Present();
  }
  void Open(dakto::front::FrontAction action) {
    for (const dakto::front::FrontSpot& spot : dakto::front::kSpots) {
      if (spot.action == action)
        Click({(spot.area.x1 + spot.area.x2) / 2, (spot.area.y1 + spot.area.y2) / 2});
    }
  }
  ~Session() {
    window.reset();
    platform.AttachWindow(nullptr);
  }

  CountingPlatform platform;
  std::unique_ptr<dakto::TDaktoWindow> window;
};

struct LidResult {
  double seconds = 0;
  double cpu = 0;
  int frames = 0;
  dakto::Size logical;
};

constexpr int kCycles = 40;

LidResult LidCycles(dakto::ScaleMode mode) {
  Session session(mode);
  if (!session.Open()) return {};
  session.window->Prefs.StbDelay = 0;
  session.Open(dakto::front::FrontAction::ShutTheBox);
  auto* game = session.window->GameAs<dakto::ShutTheBoxGame>();
  if (game == nullptr) return {};
  const dakto::HitBox box = dakto::shutbox::BoxHitBox(5);
  const dakto::Point middle = {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
  LidResult result;
  result.logical = session.platform.ClientSize();
  const int framesBefore = session.platform.frames;
  const auto start = std::chrono::steady_clock::now();
  const double cpuBefore = dakto::bench::ThreadProcessorSeconds();
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    game->BoxShut.fill(false);
    game->BoxInThrow.fill(false);
    game->DiceThrown = true;
    game->TwoDice = true;
    game->Die1 = game->Die2 = 6;
    session.Click(middle);  // the lid rises: its pictures follow each other with no wait at delay 0
    session.Click(middle);  // and falls again, 5 ms between its pictures
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.cpu = dakto::bench::ThreadProcessorSeconds() - cpuBefore;
  result.frames = session.platform.frames - framesBefore;
  return result;
}

// The window's thread while the program waits for input for `seconds`: a mouse movement sent
// from another thread ends the wait.
double IdleShare(Session& session, double seconds) {
  std::thread wake([seconds] {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&event);
  });
  const double cpuBefore = dakto::bench::ThreadProcessorSeconds();
  const auto start = std::chrono::steady_clock::now();
  session.platform.WaitForInput();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu = dakto::bench::ThreadProcessorSeconds() - cpuBefore;
  wake.join();
  session.platform.Queue() = dakto::MessageQueue();
  return 100.0 * cpu / wall;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path source = argc > 1 ? argv[1] : DAKTO_SOURCE_DIR;
  dakto::bench::EnterPlayFolder(source, "dakto-scale-bench", /*music=*/false);

  // The lid, one mode after the other, then again, to even out what else the machine does.
  LidResult fit;
  LidResult one;
  for (int round = 0; round < 2; ++round) {
    const LidResult f = LidCycles(dakto::ScaleMode::Fit);
    const LidResult o = LidCycles(dakto::ScaleMode::OneToOne);
    fit = {fit.seconds + f.seconds, fit.cpu + f.cpu, fit.frames + f.frames, f.logical};
    one = {one.seconds + o.seconds, one.cpu + o.cpu, one.frames + o.frames, o.logical};
  }
  if (fit.frames == 0 || one.frames == 0) {
    std::fprintf(stderr, "no window or no game\n");
    return 1;
  }
  const double longer = 100.0 * (fit.seconds / one.seconds - 1.0);
  std::printf(
      "%d lids shut and opened at delay 0: fit (logical %d x %d) %.3f s, %d pictures shown; "
      "1:1 (%d x %d) %.3f s, %d pictures shown; fit takes %+.1f %% (goal: at most +10 %%, the same "
      "pictures) %s\n",
      2 * kCycles, fit.logical.width, fit.logical.height, fit.seconds, fit.frames, one.logical.width,
      one.logical.height, one.seconds, one.frames, longer,
      longer <= 10.0 && fit.frames == one.frames ? "MET" : "NOT MET");
  std::printf("processor time of the window's thread over those lids: fit %.0f ms, 1:1 %.0f ms\n",
              fit.cpu * 1000, one.cpu * 1000);

  Session session(dakto::ScaleMode::Fit);
  if (!session.Open()) return 1;
  double worst = 0;
  auto idle = [&](const char* screen) {
    const double share = IdleShare(session, 3.0);
    worst = std::max(worst, share);
    std::printf("idle on %s in fit: %.3f %% of one core\n", screen, share);
  };
  idle("the front screen");
  const dakto::front::FrontAction games[] = {dakto::front::FrontAction::ShutTheBox,
                                             dakto::front::FrontAction::PokerDice,
                                             dakto::front::FrontAction::TenThou};
  const char* names[] = {"Shut The Box", "Poker Dice", "10,000"};
  for (int i = 0; i < 3; ++i) {
    session.Open(games[i]);
    if (session.window->Game == nullptr) {
      std::fprintf(stderr, "%s did not open\n", names[i]);
      return 1;
    }
    idle(names[i]);
    session.window->EndGame();
    session.platform.Present();
  }
  std::printf("idle in fit, worst screen: %.3f %% of one core (goal: at most 0.5 %%) %s\n", worst,
              worst <= 0.5 ? "MET" : "NOT MET");
  return 0;
}
