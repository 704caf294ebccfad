#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace dakto {

// What a build with the tests lets the end-to-end scripts ask of the real program through its
// environment; a player's build (the tests off) never reads it, so nothing here reaches play.
//
// DAKTO_TEST_DRAWS: the first random draws, as whole numbers separated by spaces, so that a
// script can know its dice; the real generator takes over after them.
// DAKTO_TEST_IDLE_FILE: a file that the program rewrites, each time it waits for input with
// nothing left to do, with the number of key and button presses it has received. A script that
// has sent N presses waits until the file says N or more: then all of them have been handled and
// the window shows their outcome.
class TestRun {
 public:
  // Reads the environment (nothing when the tests are not built).
  TestRun();

  // The next scripted draw, if any is left.
  std::optional<std::uint32_t> NextDraw();
  void NotePress() { ++presses_; }
  // Writes the press count when it changed since the last write.
  void NoteIdle();

 private:
  std::deque<std::uint32_t> draws_;
  std::string idleFile_;
  std::uint64_t presses_ = 0;
  std::optional<std::uint64_t> written_;
};

}  // namespace dakto
