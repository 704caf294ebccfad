/*
 * Draws a chart of the two players' chances of winning, point by point, for the last game of a
 * kind. DrawChancesChart fills and sinks the box, then draws the grid and its percent labels, the
 * legend and the labels along the bottom axis. It then hands each pair of neighbouring points to
 * DrawSmoothLine, once for each seat. DrawSmoothLine works in the painter's coordinates, adds the
 * painter's Origin to reach bitmap pixels, and blends each pixel near the segment by its distance
 * from it.
 */
#include "app/statistics_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/classic_look.h"

namespace dakto {
namespace {

constexpr Rgb kGrid{208, 208, 208};
constexpr Rgb kHalfLine{160, 160, 160};
constexpr int kLabelWidth = 38;
constexpr int kLegendHeight = 16;
constexpr int kAxisHeight = 14;

// Blends linearly and rounds to the nearest value: alpha 0 gives `under` and alpha 1 gives `over`;
// under 255, over 0, alpha 0.5 gives 127.5, which rounds to 128.
std::uint8_t Mix(std::uint8_t under, std::uint8_t over, double alpha) {
  return static_cast<std::uint8_t>(std::lround(under + (over - under) * alpha));
}

// Projects the point onto the segment and clamps t to [0, 1], so points beyond an end measure to
// that endpoint; a zero-length segment uses t = 0, which is the distance to the single point.
double DistanceToSegment(double px, double py, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

// An 18 by 3 swatch sits 6 px down, level with the text, and the name starts 22 px to its right.
void LegendEntry(Painter& painter, Point at, const std::string& name, Rgb color) {
  painter.FillRect({at.x, at.y + 6, 18, 3}, color);
  classic::Label(painter, {at.x + 22, at.y}, name);
}

}  // namespace

void DrawSmoothLine(Painter& painter, double x0, double y0, double x1, double y1, Rgb color) {
  Bitmap& target = painter.Target();
  const Point origin = painter.Origin();
  // The box reaches 2 px past the endpoints, which is enough because alpha is already zero 1.5 px
  // from the line; it is clamped to the bitmap, so off-screen parts cost nothing.
  const int left = std::max(0, static_cast<int>(std::floor(std::min(x0, x1))) - 2 + origin.x);
  const int right =
      std::min(target.Width() - 1, static_cast<int>(std::ceil(std::max(x0, x1))) + 2 + origin.x);
  const int top = std::max(0, static_cast<int>(std::floor(std::min(y0, y1))) - 2 + origin.y);
  const int bottom =
      std::min(target.Height() - 1, static_cast<int>(std::ceil(std::max(y0, y1))) + 2 + origin.y);
  target.Touch();
  for (int y = top; y <= bottom; ++y) {
    std::uint32_t* row = target.Row(y);
    for (int x = left; x <= right; ++x) {
      // Pixel centres within a pixel of the line are covered; the next half pixel fades out.
      const double d = DistanceToSegment(x - origin.x + 0.5, y - origin.y + 0.5, x0, y0, x1, y1);
      // Distances up to 0.5 give the full colour, 1.0 gives half, and 1.5 or more gives nothing;
      // for example d = 0.8 gives alpha 0.7.
      const double alpha = std::clamp(1.5 - d, 0.0, 1.0);
      if (alpha <= 0) continue;
      const Rgb under = UnpackRgb(row[x]);
      row[x] = PackRgb({Mix(under.red, color.red, alpha), Mix(under.green, color.green, alpha),
                        Mix(under.blue, color.blue, alpha)});
    }
  }
}

void DrawChancesChart(Painter& painter, Rect box, const LastGame& game, const char* unit) {
  painter.FillRect(box, classic::kWindow);
  classic::DrawSunken(painter, box);
  // The plot leaves kLabelWidth on the left for the percent labels, the legend and 10 px above,
  // and kAxisHeight plus a margin below for the step labels.
  const Rect plot{box.left + kLabelWidth, box.top + kLegendHeight + 10, box.width - kLabelWidth - 12,
                  box.height - kLegendHeight - kAxisHeight - 16};
  const Font& font = classic::DialogFont();
  for (int percent = 0; percent <= 100; percent += 25) {
    // 0 % lands on the plot's last row and higher percents rise from there; integer division
    // rounds, so with a height of 201, 50 % sits 100 rows up.
    const int y = plot.Bottom() - 1 - (plot.height - 1) * percent / 100;
    painter.FillRect({plot.left, y, plot.width, 1}, percent == 50 ? kHalfLine : kGrid);
    // Only 0, 50 and 100 get labels, right-aligned 6 px left of the plot and centred on their
    // line.
    if (percent % 50 != 0) continue;
    const std::string label = std::to_string(percent) + " %";
    classic::Label(painter, {plot.left - 6 - font.TextWidth(label), y - font.CellHeight() / 2}, label);
  }
  const int legendY = box.top + 4;
  // With neither name set, the chart draws no legend, axis labels or lines.
  if (game.first.empty() && game.second.empty()) {
    classic::Label(painter, {plot.left, legendY}, "No game played yet.");
    return;
  }
  // The chart is of the last game of its kind, whoever played it.
  classic::Label(painter, {box.left + 6, legendY}, "Last game:");
  const int legendX = box.left + 6 + font.TextWidth("Last game:") + 12;
  LegendEntry(painter, {legendX, legendY}, game.first, kFirstLineColor);
  // The second entry starts past the first entry's swatch, its name and a 16 px gap.
  LegendEntry(painter, {legendX + 30 + font.TextWidth(game.first) + 16, legendY}, game.second,
              kSecondLineColor);
  const std::vector<ChancePoint>& points = game.chances;
  // The legend is still drawn when no chances were given.
  if (points.empty()) {
    classic::Label(painter, {plot.left + 8, plot.top + plot.height / 2 - font.CellHeight() - 4},
                   "The coach gave no chances for this game.");
    return;
  }
  const int count = static_cast<int>(points.size());
  const auto px = [&](int i) {
    // Points spread from plot.left to plot.left + width - 1; a single point sits at the centre.
    // With 5 points and a width of 401, point 2 falls at left + 200.
    return count == 1 ? plot.left + plot.width / 2.0 : plot.left + (plot.width - 1.0) * i / (count - 1);
  };
  const auto py = [&](double chance) { return plot.Bottom() - 1 - (plot.height - 1) * chance; };
  // The turns along the bottom: the first, the last and a few between.
  const int step = std::max(1, count / 6);
  for (int i = 0; i < count; i += step) {
    const std::string label = std::to_string(points[static_cast<std::size_t>(i)].turn);
    classic::Label(painter, {static_cast<int>(px(i)) - font.TextWidth(label) / 2, plot.Bottom() + 2}, label);
  }
  classic::Label(painter, {box.left + 6, plot.Bottom() + 2}, unit);
  for (int seat = 1; seat <= 2; ++seat) {
    const Rgb color = seat == 1 ? kFirstLineColor : kSecondLineColor;
    const auto chance = [&](int i) {
      const ChancePoint& p = points[static_cast<std::size_t>(i)];
      return seat == 1 ? p.first : p.second;
    };
    // A single point is shown as a 6 px horizontal dash centred on it.
    if (count == 1) DrawSmoothLine(painter, px(0) - 3, py(chance(0)), px(0) + 3, py(chance(0)), color);
    // Seat 2 is drawn after seat 1, so where the lines cross, its colour is blended on top.
    for (int i = 1; i < count; ++i)
      DrawSmoothLine(painter, px(i - 1), py(chance(i - 1)), px(i), py(chance(i)), color);
  }
}

}  // namespace dakto
