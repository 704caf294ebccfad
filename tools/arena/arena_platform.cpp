#include "tools/arena/arena_platform.h"

namespace dakto::arena {

namespace {
// The window's picture: big enough to hold a pixel, small enough that drawing is free.
constexpr int kTinyClient = 2;
}  // namespace

ArenaPlatform::ArenaPlatform(std::uint64_t seed) {
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  generator_.seed(sequence);
  screen_.Resize(kTinyClient, kTinyClient);
}

}  // namespace dakto::arena
