/*
 * In builds with DAKTO_TEST_HOOKS, reads scripted draws and an idle-file path from the
 * environment; NextDraw hands the draws out first to last, and NoteIdle publishes the press count.
 */
#include "platform/sdl/test_run.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace dakto {

TestRun::TestRun() {
#ifdef DAKTO_TEST_HOOKS
  if (const char* draws = std::getenv("DAKTO_TEST_DRAWS")) {
    std::istringstream in(draws);
    // Parsing stops at the first word that is not a whole number; everything after it is ignored.
    for (std::uint32_t value = 0; in >> value;) draws_.push_back(value);
  }
  if (const char* idle = std::getenv("DAKTO_TEST_IDLE_FILE")) idleFile_ = idle;
#endif
}

std::optional<std::uint32_t> TestRun::NextDraw() {
  if (draws_.empty()) return std::nullopt;
  const std::uint32_t value = draws_.front();
  draws_.pop_front();
  return value;
}

void TestRun::NoteIdle() {
  // written_ starts empty, so the first idle call writes even a count of 0.
  if (idleFile_.empty() || written_ == presses_) return;
  written_ = presses_;
  // Written beside and renamed, so a script never reads half a number.
  const std::string part = idleFile_ + ".part";
  if (std::FILE* file = std::fopen(part.c_str(), "w")) {
    std::fprintf(file, "%llu\n", static_cast<unsigned long long>(presses_));
    if (std::fclose(file) == 0) std::rename(part.c_str(), idleFile_.c_str());
  }
}

}  // namespace dakto
