// The logical picture written into a physical frame: nearest neighbour at whole factors, sharp
// bilinear otherwise, and only the rows that show what changed.
#include "platform/display_scaler.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace dakto {
namespace {

constexpr Size kPlay = {632, 428};

class Frame {
 public:
  explicit Frame(Size size, int pitchExtra = 3)
      : size_(size),
        pitch_(size.width + pitchExtra),
        pixels_(static_cast<std::size_t>(pitch_) * size.height, 0xDEADBEu) {}
  FrameTarget Target() { return {pixels_.data(), pitch_, size_.width, size_.height}; }
  std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * pitch_ + x]; }
  bool SamePicture(const Frame& other) const {
    for (int y = 0; y < size_.height; ++y) {
      for (int x = 0; x < size_.width; ++x) {
        if (At(x, y) != other.At(x, y)) return false;
      }
    }
    return true;
  }

 private:
  Size size_;
  int pitch_;
  std::vector<std::uint32_t> pixels_;
};

void FillNoise(Bitmap& picture, std::uint32_t seed) {
  std::mt19937 random(seed);
  for (std::uint32_t& pixel : picture.Pixels()) pixel = random() & 0xFFFFFFu;
}

// Each channel of `mixed` lies between those of `near` and `far`, and nearer to `near`.
bool BetweenNearerToNear(std::uint32_t mixed, std::uint32_t near, std::uint32_t far) {
  for (int shift : {0, 8, 16}) {
    const int m = static_cast<int>((mixed >> shift) & 0xFF);
    const int n = static_cast<int>((near >> shift) & 0xFF);
    const int f = static_cast<int>((far >> shift) & 0xFF);
    if (m < std::min(n, f) || m > std::max(n, f)) return false;
    if (std::abs(m - n) > std::abs(m - f) + 1) return false;
  }
  return true;
}

struct Window {
  ScaleMode mode;
  Size physical;
};
std::string Describe(const Window& w) {
  return std::string(ScaleModeName(w.mode)) + " " + std::to_string(w.physical.width) + "x" +
         std::to_string(w.physical.height);
}
const Window kWindows[] = {
    {ScaleMode::Fit, {1920, 1080}},   {ScaleMode::Fit, {1280, 800}},    {ScaleMode::Fit, {1264, 856}},
    {ScaleMode::Pixel, {1920, 1080}}, {ScaleMode::Pixel, {2000, 1300}}, {ScaleMode::OneToOne, {800, 600}},
};

TEST(DisplayScaler, EveryPhysicalPixelShowsItsLogicalPixelBlendedOnlyWithANeighbour) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(Describe(w));
    const DisplayScale scale = DisplayScale::Choose(w.mode, w.physical, kPlay);
    Bitmap picture(scale.Logical().width, scale.Logical().height);
    FillNoise(picture, 7);
    DisplayScaler scaler;
    scaler.SetScale(scale);
    Frame frame(w.physical);
    const std::vector<RowBand> bands = scaler.Write(picture, frame.Target());
    EXPECT_EQ(bands, (std::vector<RowBand>{{0, w.physical.height}}));
    const std::vector<ScaleTap> columns = scale.ColumnTaps();
    const std::vector<ScaleTap> rows = scale.RowTaps();
    int exact = 0;
    for (int y = 0; y < w.physical.height; ++y) {
      for (int x = 0; x < w.physical.width; ++x) {
        const Point l = scale.ToLogical({x, y});
        const std::uint32_t shown = frame.At(x, y);
        const ScaleTap& column = columns[static_cast<std::size_t>(x)];
        const ScaleTap& row = rows[static_cast<std::size_t>(y)];
        if (column.weight == 0 && row.weight == 0) {
          ASSERT_EQ(shown, picture.Pixel(l.x, l.y)) << x << "," << y;
          ++exact;
        } else if (row.weight == 0) {
          ASSERT_TRUE(BetweenNearerToNear(shown, picture.Pixel(l.x, l.y), picture.Pixel(column.far, l.y)))
              << x << "," << y;
        } else if (column.weight == 0) {
          ASSERT_TRUE(BetweenNearerToNear(shown, picture.Pixel(l.x, l.y), picture.Pixel(l.x, row.far)))
              << x << "," << y;
        }
      }
    }
    // Most pixels are whole copies; a whole factor has nothing else.
    const int all = w.physical.width * w.physical.height;
    if (scale.IsWhole()) {
      EXPECT_EQ(exact, all);
    } else {
      EXPECT_GT(exact, all / 8);
    }
  }
}

// Below 1 (fit in a window smaller than the play area).
const Window kSmallWindows[] = {
    {ScaleMode::Fit, {316, 214}}, {ScaleMode::Fit, {421, 285}}, {ScaleMode::Fit, {500, 700}},
    {ScaleMode::Fit, {600, 400}}, {ScaleMode::Fit, {100, 60}},
};

TEST(DisplayScaler, AFlatPictureStaysFlatAtEveryFactor) {
  std::vector<Window> windows(std::begin(kWindows), std::end(kWindows));
  windows.insert(windows.end(), std::begin(kSmallWindows), std::end(kSmallWindows));
  for (const Window& w : windows) {
    SCOPED_TRACE(Describe(w));
    const DisplayScale scale = DisplayScale::Choose(w.mode, w.physical, kPlay);
    Bitmap picture(scale.Logical().width, scale.Logical().height);
    picture.Fill({12, 200, 77});
    DisplayScaler scaler;
    scaler.SetScale(scale);
    Frame frame(w.physical);
    scaler.Write(picture, frame.Target());
    for (int y = 0; y < w.physical.height; y += 7) {
      for (int x = 0; x < w.physical.width; ++x)
        ASSERT_EQ(frame.At(x, y), picture.Pixel(0, 0)) << x << "," << y;
    }
  }
}

// Changes picture rows one after another and checks after each write that the frame is what a
// full write of the same picture gives, that the bands cover every row whose pixels differ from
// before, and that rows far from the change are left alone.
TEST(DisplayScaler, WritesOnlyTheRowsThatShowAChangeAndEndsAsAFullWriteWould) {
  std::vector<Window> windows(std::begin(kWindows), std::end(kWindows));
  windows.insert(windows.end(), std::begin(kSmallWindows), std::end(kSmallWindows));
  for (const Window& w : windows) {
    SCOPED_TRACE(Describe(w));
    const DisplayScale scale = DisplayScale::Choose(w.mode, w.physical, kPlay);
    const Size logical = scale.Logical();
    Bitmap picture(logical.width, logical.height);
    FillNoise(picture, 1);
    DisplayScaler scaler;
    scaler.SetScale(scale);
    Frame frame(w.physical);
    scaler.Write(picture, frame.Target());
    // No change, nothing written, even when the picture was touched.
    picture.Touch();
    EXPECT_TRUE(scaler.Write(picture, frame.Target()).empty());

    const int changedRows[] = {0, 1, logical.height / 2, logical.height - 1};
    for (int changed : changedRows) {
      SCOPED_TRACE("row " + std::to_string(changed));
      for (int x = 0; x < logical.width; x += 3) picture.Row(changed)[x] ^= 0x808080u;
      const std::vector<RowBand> bands = scaler.Write(picture, frame.Target());
      ASSERT_EQ(bands.size(), 1u);
      if (scale.Reduces()) {
        // Exactly the rows that cover the changed row.
        const std::vector<ScaleArea> rows = scale.RowAreas();
        for (int y = 0; y < w.physical.height; ++y) {
          const ScaleArea& area = rows[static_cast<std::size_t>(y)];
          const bool covers =
              area.first <= changed && changed < area.first + static_cast<int>(area.weights.size());
          EXPECT_EQ(bands[0].first <= y && y < bands[0].first + bands[0].count, covers) << "row " << y;
        }
      } else {
        // The rows showing the changed row, and at most one blended row beyond each side.
        const DisplayScale::Span span = scale.RowSpan(changed);
        EXPECT_LE(bands[0].first, span.first);
        EXPECT_GE(bands[0].first, span.first - 1);
        EXPECT_GE(bands[0].first + bands[0].count - 1, span.last);
        EXPECT_LE(bands[0].first + bands[0].count - 1, span.last + 1);
      }

      DisplayScaler fresh;
      fresh.SetScale(scale);
      Frame whole(w.physical);
      fresh.Write(picture, whole.Target());
      EXPECT_TRUE(frame.SamePicture(whole));
    }
  }
}

// Below 1 every physical pixel is the average of the logical pixels it covers, by their shares:
// a one-pixel line at half size comes out as half its colour over its pixel, never dropped or
// doubled, and a fine pattern evens out instead of flickering between its colours.
TEST(DisplayScaler, BelowOneEachPixelAveragesWhatItCovers) {
  const DisplayScale half = DisplayScale::Choose(ScaleMode::Fit, {316, 214}, kPlay);
  ASSERT_EQ(half.Logical(), kPlay);
  Bitmap picture(kPlay.width, kPlay.height);
  picture.Fill({0, 0, 0});
  for (int y = 0; y < kPlay.height; ++y) picture.Row(y)[101] = 0xFFFFFFu;  // a line at column 101
  for (int x = 0; x < kPlay.width; ++x) picture.Row(201)[x] = 0xC8C8C8u;   // and one at row 201
  for (int y = 300; y < 400; ++y) {
    for (int x = 300; x < 400; ++x) picture.Row(y)[x] = ((x + y) & 1) != 0 ? 0xFF0000u : 0x0000FFu;
  }
  DisplayScaler scaler;
  scaler.SetScale(half);
  Frame frame({316, 214});
  scaler.Write(picture, frame.Target());
  EXPECT_EQ(frame.At(50, 10), 0x808080u) << "physical column 50 covers logical 100 and 101";
  EXPECT_EQ(frame.At(49, 10), 0u);
  EXPECT_EQ(frame.At(51, 10), 0u);
  EXPECT_EQ(frame.At(10, 100), 0x646464u) << "physical row 100 covers logical rows 200 and 201";
  EXPECT_EQ(frame.At(50, 100), 0xA4A4A4u) << "where the lines cross: (0 + 255 + 200 + 200) / 4";
  EXPECT_EQ(frame.At(175, 175), 0x800080u) << "the checkerboard evens out";

  // At an uneven factor each pixel's shares still add up: the picture's average is kept.
  const DisplayScale odd = DisplayScale::Choose(ScaleMode::Fit, {421, 285}, kPlay);
  for (const std::vector<ScaleArea>& areas : {odd.ColumnAreas(), odd.RowAreas()}) {
    for (const ScaleArea& area : areas) {
      int sum = 0;
      for (int weight : area.weights) sum += weight;
      ASSERT_EQ(sum, 256);
      ASSERT_LE(area.weights.size(), 3u);
    }
  }
}

// A picture kept for a window of another size: placed where its play area will be, the rest
// mirrored from its edges, for a larger area and a smaller one.
TEST(DisplayScaler, AKeptPictureIsPlacedAndMirroredAtItsEdges) {
  Bitmap kept(4, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) kept.Row(y)[x] = static_cast<std::uint32_t>(10 * y + x);
  }
  Bitmap wider(8, 5);
  PlaceMirrored(kept, {2, 1}, wider);
  const std::uint32_t expected[5][8] = {
      {1, 0, 0, 1, 2, 3, 3, 2},         {1, 0, 0, 1, 2, 3, 3, 2},         {11, 10, 10, 11, 12, 13, 13, 12},
      {21, 20, 20, 21, 22, 23, 23, 22}, {21, 20, 20, 21, 22, 23, 23, 22},
  };
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(wider.Pixel(x, y), expected[y][x]) << x << "," << y;
  }
  // Far wider than the picture itself: mirrored again and again, never out of it.
  Bitmap far(20, 1);
  PlaceMirrored(kept, {9, 0}, far);
  EXPECT_EQ(far.Pixel(0, 0), 0u);  // -9: mirrored three times
  EXPECT_EQ(far.Pixel(9, 0), 0u);
  EXPECT_EQ(far.Pixel(19, 0), 2u);  // 10: mirrored at the right edge, then at the left
  // Smaller: the middle of the picture.
  Bitmap narrow(2, 1);
  PlaceMirrored(kept, {-1, -1}, narrow);
  EXPECT_EQ(narrow.Pixel(0, 0), 11u);
  EXPECT_EQ(narrow.Pixel(1, 0), 12u);
}

TEST(DisplayScaler, RewritesEverythingWhenAskedAndWritesNothingAtTheWrongSize) {
  const DisplayScale scale = DisplayScale::Choose(ScaleMode::Fit, {1280, 800}, kPlay);
  Bitmap picture(scale.Logical().width, scale.Logical().height);
  FillNoise(picture, 3);
  DisplayScaler scaler;
  scaler.SetScale(scale);
  Frame frame({1280, 800});
  scaler.Write(picture, frame.Target());
  scaler.WriteAllNext();
  EXPECT_EQ(scaler.Write(picture, frame.Target()), (std::vector<RowBand>{{0, 800}}));

  // A picture or a frame of another size (the window changed in between): nothing is touched.
  Bitmap other(picture.Width() + 1, picture.Height());
  EXPECT_TRUE(scaler.Write(other, frame.Target()).empty());
  Frame small({1279, 800});
  EXPECT_TRUE(scaler.Write(picture, small.Target()).empty());
  EXPECT_EQ(small.At(0, 0), 0xDEADBEu);
  EXPECT_TRUE(scaler.Write(picture, FrameTarget{}).empty());
  // A new scale starts from a whole frame.
  scaler.SetScale(scale);
  EXPECT_EQ(scaler.Write(picture, frame.Target()), (std::vector<RowBand>{{0, 800}}));
}

}  // namespace
}  // namespace dakto
