#include "platform/display_scale.h"

#include <algorithm>
#include <numeric>

namespace dakto {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
  return -FloorDiv(-a, b);
}

}  // namespace

std::string_view ScaleModeName(ScaleMode mode) {
  switch (mode) {
    case ScaleMode::Fit:
      return "fit";
    case ScaleMode::Pixel:
      return "pixel";
    case ScaleMode::OneToOne:
      return "1";
  }
  return "fit";
}

std::optional<ScaleMode> ParseScaleMode(std::string_view name) {
  for (ScaleMode mode : {ScaleMode::Fit, ScaleMode::Pixel, ScaleMode::OneToOne}) {
    if (name == ScaleModeName(mode)) return mode;
  }
  return std::nullopt;
}

ScaleMode NextScaleMode(ScaleMode mode) {
  switch (mode) {
    case ScaleMode::Fit:
      return ScaleMode::Pixel;
    case ScaleMode::Pixel:
      return ScaleMode::OneToOne;
    case ScaleMode::OneToOne:
      return ScaleMode::Fit;
  }
  return ScaleMode::Fit;
}

Size MinimumWindowSize(ScaleMode mode, Size playArea) {
  if (mode != ScaleMode::Fit) return playArea;
  return {(playArea.width * 2 + 2) / 3, (playArea.height * 2 + 2) / 3};
}

DisplayScale DisplayScale::Choose(ScaleMode mode, Size physical, Size playArea) {
  DisplayScale scale;
  scale.mode_ = mode;
  scale.physical_ = {std::max(physical.width, 0), std::max(physical.height, 0)};
  const std::int64_t w = scale.physical_.width;
  const std::int64_t h = scale.physical_.height;
  if (mode != ScaleMode::OneToOne && w > 0 && h > 0 && playArea.width > 0 && playArea.height > 0) {
    // The axis that runs out first sets the factor: W / pw when W / pw <= H / ph.
    const bool widthLimits = w * playArea.height <= h * playArea.width;
    std::int64_t numerator = widthLimits ? w : h;
    std::int64_t denominator = widthLimits ? playArea.width : playArea.height;
    if (mode == ScaleMode::Pixel) {
      numerator /= denominator;
      denominator = 1;
    }
    // Fit also shrinks the play area into a smaller window; pixel keeps it whole at 1.
    if (numerator > denominator || (mode == ScaleMode::Fit && numerator < denominator)) {
      const std::int64_t common = std::gcd(numerator, denominator);
      scale.numerator_ = numerator / common;
      scale.denominator_ = denominator / common;
    }
  }
  auto logical = [&](std::int64_t p) {
    return p == 0 ? 0
                  : static_cast<int>(std::max<std::int64_t>(1, p * scale.denominator_ / scale.numerator_));
  };
  scale.logical_ = {logical(w), logical(h)};
  return scale;
}

int DisplayScale::ToLogicalAxis(int p, int physical, int logical) const {
  // The centre of pixel p lies at logical (p + 1/2) / s.
  const std::int64_t l = FloorDiv((2 * std::int64_t{p} + 1) * denominator_, 2 * numerator_);
  if (p >= 0 && p < physical && logical > 0) return static_cast<int>(std::min<std::int64_t>(l, logical - 1));
  return static_cast<int>(l);
}

Point DisplayScale::ToLogical(Point physical) const {
  return {ToLogicalAxis(physical.x, physical_.width, logical_.width),
          ToLogicalAxis(physical.y, physical_.height, logical_.height)};
}

Point DisplayScale::WindowToLogical(Point window, Size windowSize) const {
  auto toPhysical = [](int v, int windowExtent, int physicalExtent) {
    if (windowExtent <= 0 || windowExtent == physicalExtent) return v;
    // The physical pixel under the centre of the window's unit.
    return static_cast<int>(
        FloorDiv((2 * std::int64_t{v} + 1) * physicalExtent, 2 * std::int64_t{windowExtent}));
  };
  return ToLogical({toPhysical(window.x, windowSize.width, physical_.width),
                    toPhysical(window.y, windowSize.height, physical_.height)});
}

DisplayScale::Span DisplayScale::SpanOf(int l, int physical, int logical) const {
  if (l < 0 || l >= logical) return {};
  // Pixel p shows l when 2 n l <= (2p + 1) d < 2 n (l + 1).
  auto firstShowing = [&](std::int64_t v) {
    return std::max<std::int64_t>(0, CeilDiv(2 * numerator_ * v - denominator_, 2 * denominator_));
  };
  const auto first = static_cast<int>(firstShowing(l));
  const int last = l == logical - 1 ? physical - 1 : static_cast<int>(firstShowing(l + 1)) - 1;
  return {first, last};
}

std::vector<ScaleTap> DisplayScale::TapsOf(int physical, int logical) const {
  std::vector<ScaleTap> taps(static_cast<std::size_t>(std::max(physical, 0)));
  for (int p = 0; p < physical; ++p) {
    const int l = ToLogicalAxis(p, physical, logical);
    ScaleTap& tap = taps[static_cast<std::size_t>(p)];
    tap = {l, l, 0};
    // Pixel p covers [p, p + 1); logical pixel l covers [l s, (l + 1) s). Where an edge of l
    // falls inside p, the neighbour beyond it gets the share of p that it covers, which is less
    // than half since p's centre lies in l. Whole factors put every edge between pixels.
    const std::int64_t pd = std::int64_t{p} * denominator_;
    const std::int64_t leftEdge = std::int64_t{l} * numerator_;  // times d
    const std::int64_t rightEdge = leftEdge + numerator_;
    std::int64_t share = 0;  // times d
    if (leftEdge > pd && l > 0) {
      tap.far = l - 1;
      share = leftEdge - pd;
    } else if (rightEdge < pd + denominator_ && l + 1 < logical) {
      tap.far = l + 1;
      share = pd + denominator_ - rightEdge;
    }
    tap.weight = static_cast<int>((share * 256 + denominator_ / 2) / denominator_);
    if (tap.weight == 0) tap.far = l;
  }
  return taps;
}

std::vector<ScaleArea> DisplayScale::AreasOf(int physical, int logical) const {
  std::vector<ScaleArea> areas(static_cast<std::size_t>(std::max(physical, 0)));
  if (logical <= 0) return areas;
  // In units of 1 / n of a logical pixel, pixel p covers [p d, (p + 1) d) and logical pixel l
  // covers [l n, (l + 1) n). Rounding the running total keeps the sum at exactly 256.
  const std::int64_t n = numerator_;
  const std::int64_t d = denominator_;
  for (int p = 0; p < physical; ++p) {
    ScaleArea& area = areas[static_cast<std::size_t>(p)];
    const std::int64_t begin = std::int64_t{p} * d;
    const std::int64_t end = begin + d;
    const auto first = static_cast<int>(std::min<std::int64_t>(begin / n, logical - 1));
    area.first = first;
    std::int64_t covered = 0;
    int given = 0;
    for (int l = first; l < logical && covered < d; ++l) {
      // The last logical pixel also takes whatever of the pixel lies beyond it.
      const std::int64_t to = l == logical - 1 ? end : std::min(end, (std::int64_t{l} + 1) * n);
      covered += to - std::max(begin, std::int64_t{l} * n);
      const int total = static_cast<int>((covered * 256 + d / 2) / d);
      area.weights.push_back(total - given);
      given = total;
    }
    // A pixel wholly beyond the last logical pixel (begin past it) shows that one alone.
    if (area.weights.empty()) area.weights.push_back(256);
  }
  return areas;
}

}  // namespace dakto
