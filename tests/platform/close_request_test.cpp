// A close request (the close box, a close signal) is seen as soon as it arrives: the wait under
// way stops, later waits and sounds take no time, queued input is dropped and the loop closes.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "media/busy_delay.h"
#include "platform/audio.h"
#include "platform/headless/headless_platform.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/sdl/close_signals.h"
#include "platform/sound.h"
#include "tests/host/test_host.h"
#include "tests/modals/audio_fixtures.h"

namespace dakto {
namespace {

using Kind = Message::Kind;
using testing::ShortWave;

// Reduces the queue to its message kinds in order, so tests compare what is queued without the
// other fields.
std::vector<Kind> Kinds(const MessageQueue& queue) {
  std::vector<Kind> kinds;
  for (const Message& m : queue.Messages()) kinds.push_back(m.kind);
  return kinds;
}

TEST(CloseRequest, LeavesOneCloseInPlaceOfEverythingQueued) {
  HeadlessPlatform platform;
  platform.Queue().Post({.kind = Kind::LeftDown});
  platform.Queue().Post({.kind = Kind::Char, .character = U'7'});
  platform.Queue().Post({.kind = Kind::KeyDown, .key = Key::Space});
  platform.Queue().Post({.kind = Kind::Size, .size = {700, 500}});
  platform.Queue().Post({.kind = Kind::MusicNotify});
  // The close drops the five messages posted before it. The Char posted after it and the second
  // request add nothing, leaving exactly one Close.
  platform.RequestClose();
  platform.Queue().Post({.kind = Kind::Char, .character = U'8'});
  platform.RequestClose();  // a signal after the close box
  EXPECT_EQ(Kinds(platform.Queue()), std::vector<Kind>{Kind::Close});
  EXPECT_TRUE(platform.CloseRequested());
}

// Every kind of wait, on a platform whose close arrives 700 ms into it.
TEST(CloseRequest, EndsTheWaitUnderWayAndMakesLaterWaitsAndSoundsTakeNoTime) {
  const std::vector<std::uint8_t> twoSeconds = ShortWave(2000);
  struct Case {
    const char* what;
    std::function<void(HeadlessPlatform&)> wait;
  };
  const Case cases[] = {
      {"a timed wait", [](HeadlessPlatform& p) { BusyDelay(p, 2000); }},
      {"a sound played to its end", [&](HeadlessPlatform& p) { p.Sound().PlayAndWait(twoSeconds, "long"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The clock starts at 5000 and the close is due at 5700. Each 2000 ms wait is therefore cut
    // 700 ms in, leaving Ticks at 5700 and a single recorded wait of 700.
    HeadlessPlatform platform({100, 100}, 5000);
    platform.ScheduleClose(5700);
    c.wait(platform);
    EXPECT_EQ(platform.Ticks(), 5700u) << "stopped when the close came";
    EXPECT_EQ(platform.Waits(), std::vector<std::uint32_t>{700});
    const std::size_t soundsBefore = platform.Sounds().Records().size();
    const int presentsBefore = platform.Presents();

    // Once closed, running every kind of wait again and playing a sound advance no clock, record
    // no wait, start no sound, present no frame and queue nothing.
    for (const Case& again : cases) again.wait(platform);
    platform.Sound().Play(twoSeconds, "late");
    EXPECT_EQ(platform.Ticks(), 5700u);
    EXPECT_EQ(platform.Waits().size(), 1u);
    EXPECT_EQ(platform.Sounds().Records().size(), soundsBefore) << "no sound starts after the close";
    EXPECT_EQ(platform.Presents(), presentsBefore);
    EXPECT_EQ(Kinds(platform.Queue()), std::vector<Kind>{Kind::Close});
  }
}

// Without a close every wait is whole, also with one scheduled after it.
TEST(CloseRequest, LeavesWaitsThatEndBeforeItWhole) {
  HeadlessPlatform platform({100, 100}, 5000);
  // Both waits end at 5000 + 1000 + 2000 = 8000, before the close due at 9000. So both run whole
  // and no close has been requested yet.
  platform.ScheduleClose(9000);
  BusyDelay(platform, 1000);
  platform.Sound().PlayAndWait(ShortWave(2000), "long");
  EXPECT_EQ(platform.Waits(), (std::vector<std::uint32_t>{1000, 2000}));
  EXPECT_FALSE(platform.CloseRequested());
  EXPECT_TRUE(platform.Queue().Empty());
}

// A window whose click runs a long animation with sounds, as a computer's turn does.
class AnimatingWindow : public WindowProcedure {
 public:
  explicit AnimatingWindow(Platform& platform) : platform_(platform) {}
  void HandleMessage(const Message& message) override {
    handled.push_back(message.kind);
    // Only a left click starts the animation. Every message, this one included, is first recorded
    // in handled.
    if (message.kind != Kind::LeftDown) return;
    // Each of the five moves takes 300 ms of note and 1000 ms of delay, 1300 ms in all.
    for (int move = 0; move < 5; ++move) {
      platform_.Sound().PlayAndWait(ShortWave(300), "note");
      BusyDelay(platform_, 1000);
      ++movesMade;
    }
    if (ShowMessageBox(platform_, "Game over", "Result") == MessageBoxAnswer::Cancelled) ++boxesCancelled;
  }
  void Paint() override {}
  // Records the close and lets the loop close only when allowClose is true.
  bool CanClose() override {
    handled.push_back(Kind::Close);
    return allowClose;
  }

  std::vector<Kind> handled;
  int movesMade = 0;
  int boxesCancelled = 0;
  bool allowClose = true;

 private:
  Platform& platform_;
};

TEST(CloseRequest, DuringAHandlerLetsItFinishAtOnceThenClosesWithoutTheKeysQueuedBehindIt) {
  testing::TestHost host;
  AnimatingWindow window(host.Platform());
  host.Attach(window);
  host.Platform().ClearRecords();
  const std::uint32_t start = host.Platform().Ticks();
  // The first move ends at 1300 ms and the second move's note starts then, so the close at 1500
  // cuts that note. That gives 1500 ms waited and two sounds recorded, and moves three to five
  // take no time.
  host.Platform().ScheduleClose(start + 1500);  // during the second move's wait
  host.Post({.kind = Kind::LeftDown});
  host.Post({.kind = Kind::Char, .character = U'1'});
  host.Post({.kind = Kind::Char, .character = U' '});
  // Run returns false because the window closed. The two Char messages queued behind the click are
  // dropped and never handled.
  EXPECT_FALSE(host.Run());
  EXPECT_EQ(window.handled, (std::vector<Kind>{Kind::LeftDown, Kind::Close}));
  EXPECT_EQ(window.movesMade, 5) << "every state change of the handler still happens";
  EXPECT_EQ(window.boxesCancelled, 1) << "the box after the close is cancelled, as under SIGTERM";
  EXPECT_EQ(host.Platform().TotalWaited(), 1500u);
  EXPECT_EQ(host.Platform().Sounds().Records().size(), 2u) << "the notes of the first two moves only";
}

TEST(CloseRequest, EndsADrawnMessageBoxThatIsOpen) {
  testing::TestHost host;
  AnimatingWindow window(host.Platform());
  host.Attach(window);
  host.UseRealModals();
  // The drawn box gets no input, so it stays open until the close 60 s later ends it with
  // Cancelled.
  host.Platform().ScheduleClose(host.Platform().Ticks() + 60000);
  const std::uint32_t start = host.Platform().Ticks();
  EXPECT_EQ(ShowMessageBox(host.Platform(), "Play again?", "Result"), MessageBoxAnswer::Cancelled);
  EXPECT_EQ(host.Platform().Ticks(), start + 60000) << "the box stayed until the close";
  // Once the box is gone, the loop handles the single pending Close and ends.
  EXPECT_FALSE(host.Run());
  EXPECT_EQ(window.handled, std::vector<Kind>{Kind::Close});
}

TEST(CloseRequest, RefusedByTheWindowGivesWaitsAndSoundsTheirTimeAgain) {
  testing::TestHost host;
  AnimatingWindow window(host.Platform());
  window.allowClose = false;
  host.Attach(window);
  host.Platform().RequestClose();
  // Run keeps going because the window refused. The refusal clears the request, so the later waits
  // take their full 100 and 300 ms.
  EXPECT_TRUE(host.Run());
  EXPECT_FALSE(host.Platform().CloseRequested());
  host.Platform().ClearRecords();
  BusyDelay(host.Platform(), 100);
  host.Platform().Sound().PlayAndWait(ShortWave(300), "note");
  EXPECT_EQ(host.Platform().Waits(), (std::vector<std::uint32_t>{100, 300}));
}

// The real player: a close that comes while a long sound plays cuts it off at once.
class CloseAfterPumps : public HeadlessPlatform {
 public:
  // The third pump requests the close, so it arrives while the real player is already waiting on
  // the sound.
  void PumpEvents() override {
    HeadlessPlatform::PumpEvents();
    if (++pumps == 3) RequestClose();
  }
  int pumps = 0;
};

TEST(CloseRequest, CutsOffTheRealPlayersSoundAndStartsNoOther) {
  testing::AudioDriverScope driver("dummy");
  CloseAfterPumps platform;
  MixerAudio audio;
  MixerSound sound(platform, audio);
  const auto start = std::chrono::steady_clock::now();
  sound.PlayAndWait(ShortWave(20000), "twenty seconds");
  // This is checked after the play so that a device that failed to open reports its error instead
  // of passing the timing check without sound.
  ASSERT_TRUE(audio.IsOpen()) << audio.Error();
  EXPECT_FALSE(sound.Playing());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "not twenty seconds";
  // After the close, Play starts nothing, so the player is not playing.
  sound.Play(ShortWave(2000), "after the close");
  EXPECT_FALSE(sound.Playing());
}

// The real backend's signals, raised in this process.
class SignalDispositions {
 public:
  // Each close signal as `handler` before the test, as it was after.
  explicit SignalDispositions(void (*handler)(int)) {
    // std::signal returns the disposition it replaces, which the destructor puts back.
    for (int i = 0; i < 3; ++i) saved_[i] = std::signal(kSignals[i], handler);
  }
  ~SignalDispositions() {
    for (int i = 0; i < 3; ++i) std::signal(kSignals[i], saved_[i]);
  }
  static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

 private:
  void (*saved_[3])(int);
};

TEST(CloseSignals, EachIsNotedOnceInsteadOfEndingTheProgram) {
  // With the default disposition in place, a raise that CloseSignals did not catch would end the
  // test process.
  SignalDispositions defaults(SIG_DFL);
  {
    CloseSignals signals;
    for (int signal : SignalDispositions::kSignals) {
      SCOPED_TRACE(signal);
      EXPECT_FALSE(CloseSignals::TakeArrival());
      std::raise(signal);
      // TakeArrival reports an arrival once and clears it, so the immediate second call returns
      // false.
      EXPECT_TRUE(CloseSignals::TakeArrival());
      EXPECT_FALSE(CloseSignals::TakeArrival()) << "one arrival, one close";
    }
  }
  for (int signal : SignalDispositions::kSignals) {
    // std::signal returns the disposition being replaced. Getting SIG_DFL back shows that
    // CloseSignals' destructor restored the default.
    EXPECT_EQ(std::signal(signal, SIG_DFL), SIG_DFL) << "the handler in place before is back";
  }
}

TEST(CloseSignals, LeaveASignalIgnoredByWhoeverStartedTheProgramIgnored) {
  // With the signals ignored beforehand, CloseSignals leaves them ignored, so raising them records
  // no arrival.
  SignalDispositions ignored(SIG_IGN);  // as under nohup
  CloseSignals signals;
  for (int signal : SignalDispositions::kSignals) std::raise(signal);
  EXPECT_FALSE(CloseSignals::TakeArrival());
}

}  // namespace
}  // namespace dakto
