#pragma once

// Where the coach writes on the marble while a hand is played: in the corners the dice leave
// free, and along its foot. Between hands the panel's text has the whole marble.

#include "platform/geometry.h"

namespace dakto::pokerdice {

// The advice, top left, and the best choice of the other kind below die 2.
inline constexpr Rect kHintArea{404, 194, 70, 65};
inline constexpr Rect kOtherChoiceArea{404, 312, 70, 65};
// Both players' chances, top right.
inline constexpr Rect kChancesArea{524, 194, 98, 58};
// Each player's hand, one line each along the foot, after the player's turn marker.
inline constexpr Rect kHandNamesArea{404, 381, 218, 22};
inline constexpr int kCoachLineStep = 13;
inline constexpr int kCoachTextHeight = 12;
inline constexpr int kHandNameLineStep = 11;
inline constexpr int kHandNameTextHeight = 11;
// The frame around a die to throw again lies this far outside the die.
inline constexpr int kThrowMarkWidth = 3;

}  // namespace dakto::pokerdice
