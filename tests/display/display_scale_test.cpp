// The window's physical pixels against the program's logical coordinates, in each scaling mode.
#include "platform/display_scale.h"

#include <gtest/gtest.h>

#include <string>

namespace dakto {
namespace {

constexpr Size kPlay = {632, 428};

std::string Describe(ScaleMode mode, Size physical) {
  return std::string(ScaleModeName(mode)) + " " + std::to_string(physical.width) + "x" +
         std::to_string(physical.height);
}

TEST(DisplayScale, ChoosesTheFactorAndTheLogicalAreaOfEachMode) {
  struct Case {
    ScaleMode mode;
    Size physical;
    std::int64_t numerator;
    std::int64_t denominator;
    Size logical;
  };
  const Case cases[] = {
      // The height runs out first: s = 1080 / 428; the width shows 1920 / s = 760.9 columns.
      {ScaleMode::Fit, {1920, 1080}, 270, 107, {760, 428}},
      {ScaleMode::Fit, {3840, 2160}, 540, 107, {760, 428}},
      {ScaleMode::Fit, {1280, 800}, 200, 107, {684, 428}},
      // Exactly twice the play area: nothing is lost to rounding.
      {ScaleMode::Fit, {1264, 856}, 2, 1, {632, 428}},
      // The width runs out first.
      {ScaleMode::Fit, {640, 2000}, 80, 79, {632, 1975}},
      // Exactly the play area's width: no scaling.
      {ScaleMode::Fit, {632, 1000}, 1, 1, {632, 1000}},
      // Smaller than the play area: fit shrinks it whole into the window, by the axis that runs
      // out first; pixel and 1:1 keep it unscaled.
      {ScaleMode::Fit, {600, 400}, 100, 107, {642, 428}},
      {ScaleMode::Fit, {316, 214}, 1, 2, {632, 428}},
      {ScaleMode::Fit, {421, 600}, 421, 632, {632, 900}},
      {ScaleMode::Pixel, {600, 400}, 1, 1, {600, 400}},
      {ScaleMode::OneToOne, {600, 400}, 1, 1, {600, 400}},
      {ScaleMode::Pixel, {1920, 1080}, 2, 1, {960, 540}},
      {ScaleMode::Pixel, {3840, 2160}, 5, 1, {768, 432}},
      {ScaleMode::Pixel, {1280, 800}, 1, 1, {1280, 800}},
      {ScaleMode::Pixel, {1263, 856}, 1, 1, {1263, 856}},
      {ScaleMode::Pixel, {1264, 856}, 2, 1, {632, 428}},
      {ScaleMode::OneToOne, {1920, 1080}, 1, 1, {1920, 1080}},
      {ScaleMode::OneToOne, {3840, 2160}, 1, 1, {3840, 2160}},
      // A window with no pixels yet.
      {ScaleMode::Fit, {0, 0}, 1, 1, {0, 0}},
      {ScaleMode::Pixel, {0, 900}, 1, 1, {0, 900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.mode, c.physical));
    const DisplayScale scale = DisplayScale::Choose(c.mode, c.physical, kPlay);
    EXPECT_EQ(scale.Numerator(), c.numerator);
    EXPECT_EQ(scale.Denominator(), c.denominator);
    EXPECT_EQ(scale.Logical(), c.logical);
    EXPECT_EQ(scale.Physical(), c.physical);
    // The play area always fits the logical area in fit, and in the others when the window holds
    // it at all.
    if (c.mode == ScaleMode::Fit ? c.physical.width > 0
                                 : c.physical.width >= kPlay.width && c.physical.height >= kPlay.height) {
      EXPECT_GE(scale.Logical().width, kPlay.width);
      EXPECT_GE(scale.Logical().height, kPlay.height);
    }
  }
}

struct Window {
  ScaleMode mode;
  Size physical;
};
const Window kWindows[] = {
    {ScaleMode::Fit, {1920, 1080}},     {ScaleMode::Fit, {1280, 800}},    {ScaleMode::Fit, {3840, 2160}},
    {ScaleMode::Fit, {1366, 768}},      {ScaleMode::Fit, {1264, 856}},    {ScaleMode::Fit, {641, 429}},
    {ScaleMode::Pixel, {1920, 1080}},   {ScaleMode::Pixel, {3840, 2160}}, {ScaleMode::Pixel, {1280, 800}},
    {ScaleMode::OneToOne, {1280, 800}},
};

// Walks one axis: the spans of consecutive logical pixels tile the physical pixels without gaps
// or overlaps, every pixel of a span maps back to its logical pixel, and the scaler's taps show
// that same pixel (carrying at least half of the colour when blended).
void CheckAxis(const DisplayScale& scale, int physical, int logical, bool columns) {
  const std::vector<ScaleTap> taps = columns ? scale.ColumnTaps() : scale.RowTaps();
  ASSERT_EQ(taps.size(), static_cast<std::size_t>(physical));
  int next = 0;
  for (int l = 0; l < logical; ++l) {
    const DisplayScale::Span span = columns ? scale.ColumnSpan(l) : scale.RowSpan(l);
    ASSERT_EQ(span.first, next) << "logical " << l;
    ASSERT_LE(span.first, span.last) << "logical " << l;
    for (int p = span.first; p <= span.last; ++p) {
      const Point back = scale.ToLogical(columns ? Point{p, 0} : Point{0, p});
      ASSERT_EQ(columns ? back.x : back.y, l) << "physical " << p;
      const ScaleTap& tap = taps[static_cast<std::size_t>(p)];
      ASSERT_EQ(tap.near, l) << "physical " << p;
      ASSERT_LE(tap.weight, 128) << "physical " << p;
      if (tap.weight > 0) {
        ASSERT_EQ(std::abs(tap.far - tap.near), 1) << "physical " << p;
      }
    }
    next = span.last + 1;
  }
  EXPECT_EQ(next, physical);
}

TEST(DisplayScale, EveryPhysicalPixelMapsBackToTheLogicalPixelItShows) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(Describe(w.mode, w.physical));
    const DisplayScale scale = DisplayScale::Choose(w.mode, w.physical, kPlay);
    CheckAxis(scale, w.physical.width, scale.Logical().width, true);
    CheckAxis(scale, w.physical.height, scale.Logical().height, false);
  }
}

TEST(DisplayScale, BlendsOnlyAtUnevenFactorsAndOnlyNearLogicalEdges) {
  auto blended = [](const std::vector<ScaleTap>& taps) {
    int count = 0;
    for (const ScaleTap& tap : taps) count += tap.weight > 0 ? 1 : 0;
    return count;
  };
  // Whole factors are plain nearest neighbour.
  for (const Window& w : kWindows) {
    const DisplayScale scale = DisplayScale::Choose(w.mode, w.physical, kPlay);
    if (scale.IsWhole()) {
      EXPECT_EQ(blended(scale.ColumnTaps()) + blended(scale.RowTaps()), 0);
    }
  }
  // s = 2.52 at 1920 x 1080: at most one blended column per logical edge, and never in the middle
  // of a logical column.
  const DisplayScale fit = DisplayScale::Choose(ScaleMode::Fit, {1920, 1080}, kPlay);
  const std::vector<ScaleTap> columns = fit.ColumnTaps();
  EXPECT_GT(blended(columns), 0);
  EXPECT_LE(blended(columns), fit.Logical().width - 1);
  for (int x = 1; x < fit.Logical().width; ++x) {
    const DisplayScale::Span span = fit.ColumnSpan(x);
    // The middle of a span is never blended.
    for (int p = span.first + 1; p < span.last; ++p)
      EXPECT_EQ(columns[static_cast<std::size_t>(p)].weight, 0);
  }
}

TEST(DisplayScale, PointsOutsideTheWindowStayOutsideAndTheLastSliverShowsTheLastPixel) {
  const DisplayScale fit = DisplayScale::Choose(ScaleMode::Fit, {1920, 1080}, kPlay);
  // 760 whole logical columns take 1917.7 pixels; the two pixels after them show column 759.
  EXPECT_EQ(fit.ToLogical({1919, 1079}), (Point{759, 427}));
  EXPECT_EQ(fit.ToLogical({1918, 0}).x, 759);
  // A captured mouse beyond the window's edges.
  EXPECT_LT(fit.ToLogical({-1, -1}).x, 0);
  EXPECT_LT(fit.ToLogical({-1, -1}).y, 0);
  EXPECT_GE(fit.ToLogical({1930, 1100}).x, 760);
  EXPECT_GE(fit.ToLogical({1930, 1100}).y, 428);
  EXPECT_EQ(fit.ToLogical({-200, 0}).x, -80);
}

TEST(DisplayScale, WindowPointsOnAHighDensityDisplayCountPhysicalPixels) {
  // A window of 1920 x 1080 desktop units drawn with 3840 x 2160 pixels.
  const DisplayScale scale = DisplayScale::Choose(ScaleMode::Fit, {3840, 2160}, kPlay);
  struct Case {
    Point window;
    Point logical;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}},
      {{1919, 1079}, {759, 427}},
      // Unit 960 covers pixels 1920 and 1921; the centre (1921) is the pixel that counts.
      {{960, 540}, scale.ToLogical({1921, 1081})},
      {{500, 300}, scale.ToLogical({1001, 601})},
  };
  for (const Case& c : cases) EXPECT_EQ(scale.WindowToLogical(c.window, {1920, 1080}), c.logical);
  // Without high density the window point is the pixel.
  EXPECT_EQ(scale.WindowToLogical({1234, 567}, {3840, 2160}), scale.ToLogical({1234, 567}));
}

TEST(ScaleModeNames, ReadAndCycle) {
  EXPECT_EQ(ParseScaleMode("fit"), ScaleMode::Fit);
  EXPECT_EQ(ParseScaleMode("pixel"), ScaleMode::Pixel);
  EXPECT_EQ(ParseScaleMode("1"), ScaleMode::OneToOne);
  for (const char* bad : {"", "Fit", "1:1", "2", "pixels", "fit "})
    EXPECT_EQ(ParseScaleMode(bad), std::nullopt) << bad;
  for (ScaleMode mode : {ScaleMode::Fit, ScaleMode::Pixel, ScaleMode::OneToOne}) {
    EXPECT_EQ(ParseScaleMode(ScaleModeName(mode)), mode);
  }
  EXPECT_EQ(NextScaleMode(ScaleMode::Fit), ScaleMode::Pixel);
  EXPECT_EQ(NextScaleMode(ScaleMode::Pixel), ScaleMode::OneToOne);
  EXPECT_EQ(NextScaleMode(ScaleMode::OneToOne), ScaleMode::Fit);
}

}  // namespace
}  // namespace dakto
