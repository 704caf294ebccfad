#pragma once

// How the window's physical pixels show the program's picture. The program draws a logical
// client area in its own coordinates; the window shows it magnified by one factor s from its
// top-left corner (s < 1 only in "fit", for a window smaller than the play area), and every mouse
// position is taken back to logical coordinates.
//
// A physical pixel shows the logical pixel that holds its centre, and a physical point maps back
// to exactly that logical pixel, so whatever a player sees under the pointer is what a click
// there reaches. The few physical pixels at the right and bottom that lie beyond the last whole
// logical pixel show, and map to, the last logical column or row.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace dakto {

enum class ScaleMode {
  Fit,       // the largest factor at which the play area fits; sharp edges, smooth below 1
  Pixel,     // the largest whole factor at which the play area fits; nearest neighbour
  OneToOne,  // no scaling
};

// "fit", "pixel" and "1": the names on the command line and in the display settings file.
std::string_view ScaleModeName(ScaleMode mode);
std::optional<ScaleMode> ParseScaleMode(std::string_view name);
// fit, then pixel, then 1:1, then fit again.
ScaleMode NextScaleMode(ScaleMode mode);

// One physical pixel's share of the logical picture along one axis: logical pixel `near`, blended
// with `far` by `weight` / 256 (0 for a pure copy). `near` always carries at least half.
struct ScaleTap {
  int near = 0;
  int far = 0;
  int weight = 0;
};

// What one physical pixel shows along one axis when s < 1: the logical pixels from `first` on
// that it covers, each weighted by how much of the pixel it covers, in 256ths summing to 256.
struct ScaleArea {
  int first = 0;
  std::vector<int> weights;
};

// The smallest window in which `mode` shows the whole play area usably: in fit, two thirds of
// the play area each way (rounded up), where the smallest texts of the games and of the dialogs
// still read; pixel and 1:1 never shrink the picture, so there it is the play area itself.
Size MinimumWindowSize(ScaleMode mode, Size playArea);

class DisplayScale {
 public:
  // No scaling of an empty window.
  DisplayScale() = default;
  // The scale of `mode` for a window of `physical` pixels that must show `playArea` whole.
  static DisplayScale Choose(ScaleMode mode, Size physical, Size playArea);

  ScaleMode Mode() const { return mode_; }
  Size Physical() const { return physical_; }
  // The client area the program draws: the physical size divided by s, rounded down, never
  // smaller than one pixel where the window has any.
  Size Logical() const { return logical_; }
  // s = Numerator() / Denominator(), kept exact so that no rounding moves an edge.
  std::int64_t Numerator() const { return numerator_; }
  std::int64_t Denominator() const { return denominator_; }
  double Factor() const { return static_cast<double>(numerator_) / static_cast<double>(denominator_); }
  bool IsWhole() const { return numerator_ % denominator_ == 0; }
  bool IsIdentity() const { return numerator_ == denominator_; }
  bool Reduces() const { return numerator_ < denominator_; }

  // The logical point a physical pixel shows. Points outside the window (a captured mouse)
  // map outside the logical area, at the same scale.
  Point ToLogical(Point physical) const;
  // The same for a point in window coordinates, where the window is `windowSize` in the
  // desktop's units and Physical() in pixels (larger on a HiDPI display).
  Point WindowToLogical(Point window, Size windowSize) const;
  // The physical pixels that show logical column x (or row y): first and last, both included.
  // Exactly the pixels that ToLogical takes back to it.
  struct Span {
    int first = 0;
    int last = -1;
  };
  Span ColumnSpan(int x) const { return SpanOf(x, physical_.width, logical_.width); }
  Span RowSpan(int y) const { return SpanOf(y, physical_.height, logical_.height); }

  // What each physical column (row) shows. At a whole factor every physical pixel is a copy of
  // one logical pixel (nearest neighbour). Otherwise a logical edge that falls inside a physical
  // pixel blends that one pixel by how much of it each side covers, and every other pixel is a
  // plain copy: edges stay one pixel sharp at every factor, and a flat area never shimmers.
  // (For s >= 1.)
  std::vector<ScaleTap> ColumnTaps() const { return TapsOf(physical_.width, logical_.width); }
  std::vector<ScaleTap> RowTaps() const { return TapsOf(physical_.height, logical_.height); }
  // Below 1 a physical pixel shows the average of the logical pixels it covers, each by its share
  // of the pixel: small pictures and text stay smooth, a flat area keeps its exact colour, and
  // the pixels beyond the last whole logical pixel show the last one, as above 1.
  std::vector<ScaleArea> ColumnAreas() const { return AreasOf(physical_.width, logical_.width); }
  std::vector<ScaleArea> RowAreas() const { return AreasOf(physical_.height, logical_.height); }

 private:
  int ToLogicalAxis(int p, int physical, int logical) const;
  Span SpanOf(int l, int physical, int logical) const;
  std::vector<ScaleTap> TapsOf(int physical, int logical) const;
  std::vector<ScaleArea> AreasOf(int physical, int logical) const;

  ScaleMode mode_ = ScaleMode::OneToOne;
  Size physical_;
  Size logical_;
  std::int64_t numerator_ = 1;
  std::int64_t denominator_ = 1;
};

}  // namespace dakto
