#pragma once

// A hand named as a player says it: "FULL HOUSE, KINGS OVER NINES"; with aces wild, what the
// aces stand for: "FOUR KINGS, ACE AS KING".

#include <string>

#include "games/pokerdice/pokerdice_hand.h"

namespace dakto::pokerdice {

// `hand` already evaluated with the same aces setting.
std::string HandName(const PlayerHand& hand, bool acesWild);

}  // namespace dakto::pokerdice
