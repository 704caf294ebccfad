#pragma once

#include <string>
#include <vector>

#include "platform/painter.h"
#include "shell/statistics.h"

namespace dakto {

// Colours of the two players' lines, also used by the legend.
inline constexpr Rgb kFirstLineColor{0, 64, 192};
inline constexpr Rgb kSecondLineColor{192, 32, 32};

// Draws both players' chances of winning, turn by turn, as two lines over a white grid with
// 0 %, 50 % and 100 % marked, inside `box` (which it fills), with a legend naming the players.
// A game with no news from the coach draws the grid and says so.
// `unit` names the steps along the bottom ("turn", "hand").
void DrawChancesChart(Painter& painter, Rect box, const LastGame& game, const char* unit);

// An anti-aliased line about two pixels wide, blended into the picture under `painter`.
void DrawSmoothLine(Painter& painter, double x0, double y0, double x1, double y1, Rgb color);

}  // namespace dakto
