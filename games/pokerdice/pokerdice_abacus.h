#pragma once

// The bet on the abacus: rod 1 holds the units at the right, rod 7 the millions at the left.
// There is no carry between rods, so a change never leaves 0 to 9,999,999.

#include <cstdint>

namespace dakto::pokerdice {

// How a click on bead place `place` (1 to 7) of `rod` changes the bet: the five-bead comes down
// or goes up, the one-bead just below the gap goes up or the one just above it comes down.
// 0 for a place where no bead can move.
std::int64_t BeadChange(std::uint32_t bet, int rod, int place);
// A click on the upper (`up`) or lower half of a rod's digit: one unit more or less, within 0..9.
std::int64_t DigitChange(std::uint32_t bet, int rod, bool up);

}  // namespace dakto::pokerdice
