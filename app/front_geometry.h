#pragma once

// The front screen's layout, relative to the play area's top-left corner. The window's
// click handling and the picture generator both read it, so a spot drawn on the front
// picture and the area that answers a click are the same rectangle.

#include <array>

#include "platform/geometry.h"

namespace dakto::front {

// The front picture, BITMAP_216, covers x 31..599. The window around it, the play area's
// columns 0..30 and 600..631 included, is covered with the wall tile BITMAP_218, laid from the
// picture's corner so that its courses of stone go on across the picture's edges.
inline constexpr int kPicture = 216;
inline constexpr int kPalettePicture = 217;
inline constexpr int kTilePicture = 218;
inline constexpr Point kPictureOrigin = {31, 0};
inline constexpr Size kPictureSize = {569, 428};
// Two blocks of 80 across, four courses of 36 down: the wall's own period.
inline constexpr Size kTileSize = {160, 144};

enum class FrontAction {
  ShutTheBox,
  TenThou,
  PokerDice,
  HelpContents,
  TopScores,
  About,
  NextTip,
  Statistics
};

struct FrontSpot {
  HitBox area;  // both bounds inclusive
  FrontAction action;
  int palettePicture;  // the game's palette source, 0 for spots that start no game
};

// Tested in this order; the first that holds the point acts. The statistics sign hangs left of
// About, below the title, clear of the other signs and of the tip's heading.
inline constexpr std::array<FrontSpot, 8> kSpots = {{
    {{49, 275, 150, 419}, FrontAction::ShutTheBox, 143},
    {{49, 27, 150, 124}, FrontAction::TenThou, 144},
    {{49, 133, 150, 260}, FrontAction::PokerDice, 145},
    {{279, 108, 355, 145}, FrontAction::HelpContents, 0},
    {{323, 157, 430, 185}, FrontAction::TopScores, 0},
    {{367, 195, 466, 225}, FrontAction::About, 0},
    {{501, 401, 590, 420}, FrontAction::NextTip, 0},
    {{196, 198, 316, 226}, FrontAction::Statistics, 0},
}};

// A spot's rectangle inside the front picture, whose left edge is at play-area x 31.
constexpr Rect SpotInPicture(const FrontSpot& spot) {
  return {spot.area.x1 - kPictureOrigin.x, spot.area.y1 - kPictureOrigin.y, spot.area.x2 - spot.area.x1 + 1,
          spot.area.y2 - spot.area.y1 + 1};
}

// The tip: three lines, each centred in the band, tops at 280 + 25 n. The band, with its gilt
// frame and the "next tip" sign below it, lies inside the picture, and the widest tip leaves a
// margin on either side (front_screen_test measures them all).
inline constexpr int kTipBandLeft = 190;
inline constexpr int kTipBandWidth = 396;
inline constexpr std::array<int, 3> kTipLineTops = {305, 330, 355};
// The black inside the frame, cleared before the next tip is drawn.
inline constexpr Rect kTipEraseRect = {kTipBandLeft, 290, kTipBandWidth, 100};
// The frame around it.
inline constexpr int kTipFrameWidth = 4;
inline constexpr Rect kTipBox = {kTipEraseRect.left - kTipFrameWidth, kTipEraseRect.top - kTipFrameWidth,
                                 kTipEraseRect.width + 2 * kTipFrameWidth,
                                 kTipEraseRect.height + 2 * kTipFrameWidth};
inline constexpr int kTipRed = 8;
inline constexpr int kTipGreen = 66;
inline constexpr int kTipBlue = 115;
// The tip font: Times New Roman, cell height 25, bold, italic.
inline constexpr int kTipFontHeight = 25;

constexpr int TipLineLeft(int textWidth) {
  return kTipBandLeft + (kTipBandWidth - textWidth) / 2;
}

}  // namespace dakto::front
