#pragma once

#include <csignal>

namespace dakto {

// SIGTERM, SIGINT and SIGHUP (a desktop logging out, Ctrl+C, the terminal that started the game
// being closed) ask the program to close, as the close box does. The handler only notes the
// arrival; the backend turns it into a close request the next time it looks at its events,
// which it does at least every 50 ms, also in the middle of a wait.
//
// SIGPIPE is ignored meanwhile: a message written to a standard error whose reader has gone (a
// terminal or a pipe closed under us) must fail quietly rather than end the program unsaved.
//
// Built before SDL starts, so that SDL leaves these signals to us; the handlers in place before
// come back when it goes.
class CloseSignals {
 public:
  CloseSignals();
  ~CloseSignals();
  CloseSignals(const CloseSignals&) = delete;
  CloseSignals& operator=(const CloseSignals&) = delete;

  // True once for each time a close signal arrived since the last call.
  static bool TakeArrival();

 private:
  struct sigaction previous_[3];
  struct sigaction previousPipe_;
};

}  // namespace dakto
