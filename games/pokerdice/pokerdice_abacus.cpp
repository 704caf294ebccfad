// Poker Dice: setting the bet by moving the abacus beads or clicking the digits above the rods.
#include "games/pokerdice/pokerdice_abacus.h"

#include "games/pokerdice/pokerdice_game.h"

namespace dakto {

namespace pokerdice {

namespace {

// Place value of a rod, 10 to the power rod - 1: rod 1 gives 1, rod 3 gives 100.
std::int64_t Unit(int rod) {
  std::int64_t unit = 1;
  for (int r = 1; r < rod; ++r) unit *= 10;
  return unit;
}

// The digit the rod shows. For bet 4,327 and rod 2: 4,327 / 10 = 432, and 432 % 10 = 2.
int Digit(std::uint32_t bet, int rod) {
  return static_cast<int>((bet / Unit(rod)) % 10);
}

}  // namespace

// d is the rod's digit and u = d % 5 is how many one-beads are raised. Place 1 lowers the
// five-bead while it is up (d <= 4), and place 2 lifts it back (d >= 5). Place u + 4 raises the
// next one-bead while fewer than four are up, and place u + 2 lowers the top raised one. Example d
// = 7, u = 2: place 6 adds a unit (8), place 4 takes one away (6), place 2 takes five (2).
std::int64_t BeadChange(std::uint32_t bet, int rod, int place) {
  const int d = Digit(bet, rod);
  const int u = d % 5;
  if (place == 1 && d <= 4) return 5 * Unit(rod);
  if (place == 2 && d >= 5) return -5 * Unit(rod);
  if (place == u + 4 && u <= 3) return Unit(rod);
  if (place == u + 2 && u >= 1) return -Unit(rod);
  return 0;
}

// At 9 up or 0 down the change is 0, so nothing carries into the next rod.
std::int64_t DigitChange(std::uint32_t bet, int rod, bool up) {
  const int d = Digit(bet, rod);
  if (up && d <= 8) return Unit(rod);
  if (!up && d >= 1) return -Unit(rod);
  return 0;
}

}  // namespace pokerdice

namespace {

// The sum is done in 64 bits and then narrowed. The change was worked out from this same bet, so
// it stays inside the rod's own digit.
void ApplyChange(PreferencesBlock& prefs, std::int64_t change) {
  prefs.PokerBet = static_cast<std::uint32_t>(static_cast<std::int64_t>(prefs.PokerBet) + change);
}

}  // namespace

// The abacus and the digits are redrawn only when a bead actually moved.
void PokerDiceGame::MoveBead(int rod, int place) {
  const std::int64_t change = pokerdice::BeadChange(Prefs().PokerBet, rod, place);
  if (change == 0) return;
  ApplyChange(Prefs(), change);
  DrawAbacus(true);
  DrawBetDigits();
}

void PokerDiceGame::ChangeDigit(int rod, bool up) {
  const std::int64_t change = pokerdice::DigitChange(Prefs().PokerBet, rod, up);
  if (change == 0) return;
  ApplyChange(Prefs(), change);
  DrawAbacus(true);
  DrawBetDigits();
}

}  // namespace dakto
