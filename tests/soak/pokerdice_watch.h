#pragma once

#include <string>

#include "shell/preferences.h"

namespace dakto {
class PokerDiceGame;
}

namespace dakto::testing {

// Poker Dice: what the rules promise of the dice, the rolls, the bet, the coins and the panel,
// checked after every event. Empty when all holds, else what broke.
class PokerDiceWatch {
 public:
  std::string Check(const PokerDiceGame& game, const PreferencesBlock& prefs);
};

}  // namespace dakto::testing
