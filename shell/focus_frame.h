#pragma once

#include <memory>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/painter.h"
#include "platform/platform.h"

namespace dakto {

// The keyboard focus as every screen draws it: a frame four pixels wide lying along the inside
// of `area`, dark, light, light, dark, so that it stands out on light and dark art alike. The
// screen erases it by drawing its own picture back over the same rectangle.
inline constexpr int kFocusFrameWidth = 4;
inline void DrawFocusFrame(Painter& painter, Rect area, Rgb dark, Rgb light) {
  for (int ring = 0; ring < kFocusFrameWidth; ++ring) {
    const Rgb color = ring == 1 || ring == 2 ? light : dark;
    const Rect r{area.left + ring, area.top + ring, area.width - 2 * ring, area.height - 2 * ring};
    if (r.width <= 0 || r.height <= 0) return;
    painter.FillRect({r.left, r.top, r.width, 1}, color);
    painter.FillRect({r.left, r.top + r.height - 1, r.width, 1}, color);
    painter.FillRect({r.left, r.top, 1, r.height}, color);
    painter.FillRect({r.left + r.width - 1, r.top, 1, r.height}, color);
  }
}

// Two bars of the same three lines, along the top and the bottom of `area`: the focus on a
// narrow place whose neighbours stand close beside it.
inline void DrawFocusBars(Painter& painter, Rect area, Rgb dark, Rgb light) {
  for (int line = 0; line < 3; ++line) {
    const Rgb color = line == 1 ? light : dark;
    painter.FillRect({area.left, area.top + line, area.width, 1}, color);
    painter.FillRect({area.left, area.Bottom() - 1 - line, area.width, 1}, color);
  }
}

// A focus drawn over a picture that the screen cannot draw back by itself: the pixels under
// its area are kept while it shows and put back when it goes. The screen hides it before it
// draws anything under it and shows it again afterwards; a screen drawn anew forgets it.
class FocusMark {
 public:
  enum class Shape { Frame, Bars };

  // Shows the focus on `area` (play-area points), hiding it first wherever it was.
  void Show(Platform& platform, Point origin, Rect area, Shape shape, Rgb dark, Rgb light) {
    Hide(platform);
    under_ = std::make_unique<Bitmap>(area.width, area.height, "save:focus");
    Painter(*under_).Copy({0, 0}, platform.Screen(),
                          Rect{area.left + origin.x, area.top + origin.y, area.width, area.height});
    origin_ = origin;
    area_ = area;
    Painter painter = platform.ScreenPainter(origin);
    if (shape == Shape::Frame) {
      DrawFocusFrame(painter, area, dark, light);
    } else {
      DrawFocusBars(painter, area, dark, light);
    }
  }
  void Hide(Platform& platform) {
    if (!under_) return;
    platform.ScreenPainter(origin_).Copy({area_.left, area_.top}, *under_);
    under_.reset();
  }
  // The screen was drawn anew under the focus: nothing is left to put back.
  void Forget() { under_.reset(); }
  bool Shown() const { return under_ != nullptr; }

 private:
  std::unique_ptr<Bitmap> under_;
  Point origin_;
  Rect area_;
};

}  // namespace dakto
