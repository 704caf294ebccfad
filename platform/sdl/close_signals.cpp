#include "platform/sdl/close_signals.h"

#include <atomic>

namespace dakto {
namespace {

constexpr int kCloseSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Only a lock-free flag may be touched from a signal handler.
std::atomic<bool> arrived{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void NoteArrival(int /*signal*/) {
  arrived.store(true, std::memory_order_relaxed);
}

}  // namespace

CloseSignals::CloseSignals() {
  struct sigaction action {};
  action.sa_handler = NoteArrival;
  sigemptyset(&action.sa_mask);
  // Reads and writes under way (the preferences being saved) go on rather than fail.
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) {
    sigaction(kCloseSignals[i], nullptr, &previous_[i]);
    // A signal ignored by whoever started us (nohup) stays ignored.
    if (previous_[i].sa_handler != SIG_IGN) sigaction(kCloseSignals[i], &action, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &previousPipe_);
}

CloseSignals::~CloseSignals() {
  for (int i = 0; i < 3; ++i) sigaction(kCloseSignals[i], &previous_[i], nullptr);
  sigaction(SIGPIPE, &previousPipe_, nullptr);
}

bool CloseSignals::TakeArrival() {
  return arrived.exchange(false, std::memory_order_relaxed);
}

}  // namespace dakto
