#include "app/front_screen.h"

#include <algorithm>
#include <string>

#include "app/front_geometry.h"
#include "shell/focus_frame.h"

namespace dakto {

namespace {

// Where the first of a row of tiles `step` apart, one of which starts at `start`, begins at or
// before the client's edge at 0.
int FirstTileAt(int start, int step) {
  const int offset = ((start % step) + step) % step;
  return offset == 0 ? 0 : offset - step;
}

}  // namespace

std::int32_t NextTipIndex(std::int32_t tipIndex) {
  const std::int64_t next = std::int64_t{tipIndex} + 1;
  if (next > kTipCount || next < 1) return 1;
  return static_cast<std::int32_t>(next);
}

FrontScreen::FrontScreen()
    : picture_(Bitmap::Load("BITMAP_" + std::to_string(front::kPicture))),
      tile_(Bitmap::Load("BITMAP_" + std::to_string(front::kTilePicture))),
      tipFont_({"Times New Roman", front::kTipFontHeight, 0, 700, true}) {
  // The palette picture serves only as a source of colours and is let go at once.
  if (const auto source = Bitmap::Load("BITMAP_" + std::to_string(front::kPalettePicture))) {
    palette_ = BuildPalette(source->ColorTable());
  }
}

void FrontScreen::Draw(Platform& platform, Point playOrigin, std::int32_t tipIndex) const {
  DrawWall(platform, playOrigin);
  Painter painter = platform.ScreenPainter(playOrigin);
  painter.Copy(front::kPictureOrigin, picture_.get());
  DrawTip(painter, tipIndex);
}

void FrontScreen::DrawWall(Platform& platform, Point playOrigin) const {
  Painter client = platform.ScreenPainter();
  const Size size = platform.ClientSize();
  if (!tile_) {
    client.FillRect(platform.Screen().Bounds(), {0, 0, 0});
    return;
  }
  // Tiles laid from the picture's corner, so the courses of stone run on across its edges; the
  // first row and column start at or above and left of the client's corner.
  const Size tile = front::kTileSize;
  const Point corner{playOrigin.x + front::kPictureOrigin.x, playOrigin.y + front::kPictureOrigin.y};
  const Rect picture{corner.x, corner.y, front::kPictureSize.width, front::kPictureSize.height};
  for (int y = FirstTileAt(corner.y, tile.height); y < size.height; y += tile.height) {
    for (int x = FirstTileAt(corner.x, tile.width); x < size.width; x += tile.width) {
      // What the picture covers is drawn once, by the picture.
      const bool hidden = x >= picture.left && y >= picture.top && x + tile.width <= picture.Right() &&
                          y + tile.height <= picture.Bottom();
      if (!hidden) client.Copy({x, y}, *tile_);
    }
  }
}

void FrontScreen::DrawTip(Painter& painter, std::int32_t tipIndex) const {
  if (tipIndex < 1 || tipIndex > kTipCount) return;
  const Tip& tip = kTipTable[tipIndex - 1];
  const Rgb color{front::kTipRed, front::kTipGreen, front::kTipBlue};
  for (std::size_t line = 0; line < tip.size(); ++line) {
    const std::string_view text = tip[line];
    if (text.empty()) continue;
    painter.Text({front::TipLineLeft(tipFont_.TextWidth(text)), front::kTipLineTops[line]}, text, tipFont_,
                 color);
  }
}

void FrontScreen::RedrawTip(Platform& platform, Point playOrigin, std::int32_t tipIndex) const {
  Painter painter = platform.ScreenPainter(playOrigin);
  painter.FillRect(front::kTipEraseRect, {0, 0, 0});
  DrawTip(painter, tipIndex);
}

namespace {

// The tip's blue and the gold of the picture's lettering.
constexpr Rgb kFocusDark{front::kTipRed, front::kTipGreen, front::kTipBlue};
constexpr Rgb kFocusLight{255, 228, 96};

// The frame goes round the spot, just outside it, and inside the picture.
Rect SpotRect(int spot) {
  const HitBox& a = front::kSpots[static_cast<std::size_t>(spot)].area;
  const int left = std::max(a.x1 - kFocusFrameWidth, front::kPictureOrigin.x);
  const int top = std::max(a.y1 - kFocusFrameWidth, front::kPictureOrigin.y);
  const int right =
      std::min(a.x2 + kFocusFrameWidth, front::kPictureOrigin.x + front::kPictureSize.width - 1);
  const int bottom =
      std::min(a.y2 + kFocusFrameWidth, front::kPictureOrigin.y + front::kPictureSize.height - 1);
  return {left, top, right - left + 1, bottom - top + 1};
}

bool IsSpot(int spot) {
  return spot >= 0 && spot < static_cast<int>(front::kSpots.size());
}

}  // namespace

void FrontScreen::DrawFocus(Platform& platform, Point playOrigin, int spot) const {
  if (!IsSpot(spot)) return;
  Painter painter = platform.ScreenPainter(playOrigin);
  DrawFocusFrame(painter, SpotRect(spot), kFocusDark, kFocusLight);
}

void FrontScreen::EraseFocus(Platform& platform, Point playOrigin, int spot) const {
  if (!IsSpot(spot) || !picture_) return;
  Painter painter = platform.ScreenPainter(playOrigin);
  const Rect area = SpotRect(spot);
  painter.Copy(
      {area.left, area.top}, *picture_,
      Rect{area.left - front::kPictureOrigin.x, area.top - front::kPictureOrigin.y, area.width, area.height});
}

std::string AboutText() {
  return "Dakto\nVersion " DAKTO_VERSION
         "\n\n"
         "Three dice games in one window:\n"
         "Shut The Box, Poker Dice and 10,000.";
}

}  // namespace dakto
