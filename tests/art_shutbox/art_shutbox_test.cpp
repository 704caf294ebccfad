// The committed front-screen and Shut The Box pictures: each one exists with the size and
// format the program expects, and the pictures agree with the tables that place them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/front_geometry.h"
#include "games/shutbox/shutbox_geometry.h"
#include "tools/gfx/gfx.h"

namespace dakto {
namespace {

namespace sb = shutbox;
using gfx::Canvas;
using gfx::Rgb8;

// Pictures are found under the resources folder of DAKTO_SOURCE_DIR, a string fixed when the test
// is built; the name is appended as it stands, with no check that the file is there.
std::string ResourcePath(const std::string& name) {
  return std::string(DAKTO_SOURCE_DIR) + "/resources/" + name;
}
// Numbered pictures follow one naming scheme: PicturePath(140) ends in resources/BITMAP_140.bmp,
// which lets the tables' picture numbers be passed straight through.
std::string PicturePath(int n) {
  return ResourcePath("BITMAP_" + std::to_string(n) + ".bmp");
}

Canvas Load(int n) {
  return gfx::ReadBmp(PicturePath(n));
}

// Sizes are compared first, so a mismatch returns false before any pixel is read and At is never
// asked for a point outside either canvas; pixels are compared after ToRgb8, on their 8-bit colour
// triples.
bool SamePixels(const Canvas& a, const Canvas& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (gfx::ToRgb8(a.At(x, y)) != gfx::ToRgb8(b.At(x, y))) return false;
    }
  }
  return true;
}

// One row of the picture list: the file name and the width, height and bits per pixel its header
// must give.
struct Expected {
  std::string file;
  int width;
  int height;
  int bits;
};

// Written out from the board's description rather than read from the tables, so a wrong
// number in either place shows up here.
std::vector<Expected> ExpectedPictures() {
  // Most sizes here are written as numbers; only BITMAP_218 takes its size from front::kTileSize,
  // and the eye pictures below from sb::kEyeSize, so those rows test the files against the tables
  // themselves.
  std::vector<Expected> list = {
      {"BITMAP_1.bmp", 632, 428, 24},
      {"BITMAP_2.bmp", 56, 125, 24},
      {"BITMAP_3.bmp", 56, 22, 24},
      {"BITMAP_4.bmp", 52, 104, 24},
      {"BITMAP_5.bmp", 90, 191, 24},
      {"BITMAP_6.bmp", 134, 225, 24},
      {"BITMAP_7.bmp", 101, 135, 24},
      {"BITMAP_10.bmp", 19, 19, 24},
      {"BITMAP_11.bmp", 19, 19, 24},
      {"BITMAP_12.bmp", 19, 5, 24},
      {"BITMAP_13.bmp", 19, 5, 24},
      {"BITMAP_14.bmp", 16, 23, 24},
      {"BITMAP_15.bmp", 16, 23, 24},
      {"BITMAP_16.bmp", 23, 23, 24},
      {"BITMAP_17.bmp", 23, 23, 24},
      {"BITMAP_18.bmp", 23, 23, 24},
      {"BITMAP_19.bmp", 23, 23, 24},
      {"BITMAP_59.bmp", 22, 10, 24},
      {"BITMAP_60.bmp", 40, 57, 24},
      {"BITMAP_61.bmp", 74, 114, 24},
      {"BITMAP_62.bmp", 56, 78, 24},
      {"BITMAP_63.bmp", 54, 75, 24},
      {"BITMAP_64.bmp", 6, 23, 24},
      {"BITMAP_65.bmp", 6, 23, 24},
      {"BITMAP_140.bmp", 56, 32, 24},
      {"BITMAP_143.bmp", 4, 4, 8},
      {"BITMAP_243.bmp", 73, 41, 24},
      {"BITMAP_216.bmp", 569, 428, 24},
      {"BITMAP_217.bmp", 4, 4, 8},
      {"IDI_ICON1.bmp", 64, 64, 32},
      {"BITMAP_218.bmp", front::kTileSize.width, front::kTileSize.height, 24},
  };
  // One width per glyph picture, BITMAP_22 to BITMAP_57 in file order, each 18 pixels high:
  // advances[0] is BITMAP_22's width (17) and advances[35] is BITMAP_57's (13).
  const int advances[] = {17, 16, 15, 16, 14, 13, 17, 16, 9,  14, 17, 14, 19, 16, 16, 15, 17, 16,
                          15, 15, 15, 18, 22, 16, 17, 16, 13, 11, 14, 13, 15, 13, 13, 15, 14, 13};
  // The count of 36 must match the array's length, or the loop reads past its end.
  for (int i = 0; i < 36; ++i)
    list.push_back({"BITMAP_" + std::to_string(22 + i) + ".bmp", advances[i], 18, 24});
  // Eighteen eye pictures, 225 to 242 inclusive, share one size from the table.
  for (int n = 225; n <= 242; ++n) {
    list.push_back({"BITMAP_" + std::to_string(n) + ".bmp", sb::kEyeSize.width, sb::kEyeSize.height, 24});
  }
  return list;
}

TEST(ShutBoxPictures, EveryPictureHasItsSizeAndDepthAndLoadsInSdl) {
  for (const Expected& e : ExpectedPictures()) {
    SCOPED_TRACE(e.file);
    // Each file is read twice: once through the project's own header reader, for width, height and
    // bit depth, and once through SDL_LoadBMP, which shows SDL accepts the format too.
    const gfx::BmpInfo info = gfx::ReadBmpInfo(ResourcePath(e.file));
    ASSERT_TRUE(info.valid);
    EXPECT_EQ(info.width, e.width);
    EXPECT_EQ(info.height, e.height);  // positive: bottom-up rows
    EXPECT_EQ(info.bitCount, e.bits);
    // The surface is freed before the next picture; a null surface stops the test at once and
    // leaves nothing to free.
    SDL_Surface* surface = SDL_LoadBMP(ResourcePath(e.file).c_str());
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    EXPECT_EQ(surface->w, e.width);
    EXPECT_EQ(surface->h, e.height);
    SDL_FreeSurface(surface);
  }
}

// Each palette source must carry a full 256-entry table that holds most of the colours its art
// uses.
TEST(ShutBoxPictures, PaletteSourcesCarryAFullTableFittingTheirArt) {
  struct Case {
    int source;
    int art;
  };
  for (const Case c :
       {Case{sb::kPalettePicture, sb::kBoardPicture}, Case{front::kPalettePicture, front::kPicture}}) {
    SCOPED_TRACE(c.source);
    const gfx::BmpInfo info = gfx::ReadBmpInfo(PicturePath(c.source));
    // Asserted rather than expected, because the nearest-colour lookup below indexes into this
    // table.
    ASSERT_EQ(info.colorTable.size(), 256u);
    EXPECT_EQ(info.colorsUsed, 256u);
    // More than 200 distinct entries, so a table padded out with repeats of a few colours fails
    // even though its size is right.
    const std::set<Rgb8> distinct(info.colorTable.begin(), info.colorTable.end());
    EXPECT_GT(distinct.size(), 200u);
    // Every colour of the art finds a near one in the table.
    const Canvas art = Load(c.art);
    double total = 0;
    // Every third pixel in each direction is sampled; each is matched to its nearest table entry
    // and the summed channel differences are added up.
    for (int y = 0; y < art.Height(); y += 3) {
      for (int x = 0; x < art.Width(); x += 3) {
        const Rgb8 p = gfx::ToRgb8(art.At(x, y));
        const Rgb8 q = info.colorTable[gfx::NearestIndex(info.colorTable, p)];
        total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      }
    }
    // The divisor is width/3 times height/3, slightly fewer than the pixels visited, so the mean
    // comes out a little high: a 632 by 428 picture gives about 30055 here against 211 times 143,
    // or 30173, samples.
    const double samples = (art.Width() / 3.0) * (art.Height() / 3.0);
    EXPECT_LT(total / samples, 12.0);
  }
}

// The colours drawn over the art must be in the table exactly; std::find looks for exact equality,
// not a near match.
TEST(ShutBoxPictures, PalettesHoldTheColoursTheProgramDrawsWith) {
  struct Case {
    int source;
    Rgb8 colour;
  };
  const Case cases[] = {
      {sb::kPalettePicture, {sb::kPipRed, sb::kPipGreen, sb::kPipBlue}},
      {front::kPalettePicture, {front::kTipRed, front::kTipGreen, front::kTipBlue}},
  };
  for (const Case& c : cases) {
    const gfx::BmpInfo info = gfx::ReadBmpInfo(PicturePath(c.source));
    EXPECT_NE(std::find(info.colorTable.begin(), info.colorTable.end(), c.colour), info.colorTable.end())
        << c.source;
  }
}

// Amask is non-zero only if the loaded surface kept an alpha channel; the corners must be fully
// transparent and a point near the middle fully opaque.
TEST(ShutBoxPictures, IconKeepsItsAlpha) {
  SDL_Surface* surface = SDL_LoadBMP(ResourcePath("IDI_ICON1.bmp").c_str());
  ASSERT_NE(surface, nullptr);
  ASSERT_NE(surface->format->Amask, 0u);
  auto alphaAt = [surface](int x, int y) {
    Uint32 value = 0;
    // Rows are stepped by pitch, since a row may be padded past its width, and by four bytes per
    // pixel for this 32-bit picture; memcpy reads the value without an aligned load.
    std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    Uint8 r, g, b, a;
    // SDL_GetRGBA decodes the value through the surface's own channel masks, whatever order the
    // channels are stored in.
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return a;
  };
  EXPECT_EQ(alphaAt(0, 63), 0);
  EXPECT_EQ(alphaAt(0, 0), 0);
  EXPECT_EQ(alphaAt(32, 30), 255);
  SDL_FreeSurface(surface);
}

// The board is decoded once for the whole suite and shared by every test in it; Board() is valid
// only between SetUpTestSuite and TearDownTestSuite, which owns the delete.
class ShutBoxBoard : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { board_ = new Canvas(Load(sb::kBoardPicture)); }
  static void TearDownTestSuite() { delete board_; }
  static const Canvas& Board() { return *board_; }
  static Canvas* board_;
};
Canvas* ShutBoxBoard::board_ = nullptr;

TEST_F(ShutBoxBoard, LidsOnTheBoardAreTheLidPictureAndTheTopOfTheShutBox) {
  const Canvas lid = Load(sb::kLidPicture);
  const Canvas shut = Load(sb::kShutBoxPicture);
  // The rising lid's first picture replaces the lid without a jump.
  EXPECT_TRUE(SamePixels(lid, shut.Crop({0, 0, sb::kLidSize.width, sb::kLidSize.height})));
  // Every box's lid, cut from the board at LidRect, must be pixel for pixel the lid picture, so
  // all the lids on the board are the same.
  for (int n = 1; n <= sb::kBoxCount; ++n) {
    EXPECT_TRUE(SamePixels(lid, Board().Crop(sb::LidRect(n)))) << "box " << n;
  }
}

TEST_F(ShutBoxBoard, ControlsShowOffOnTheBoardAndLightUpWhenOn) {
  // An off picture must be exactly what the board shows at its place, and its on twin must differ
  // and be brighter.
  for (const sb::SideControl& ctl : sb::kSideControls) {
    SCOPED_TRACE(ctl.k);
    const Canvas off = Load(ctl.offPicture);
    const Canvas on = Load(ctl.onPicture);
    EXPECT_TRUE(SamePixels(off, Board().Crop(sb::ControlRect(ctl))));
    EXPECT_FALSE(SamePixels(off, on));
    // Brightness here is the sum of the red and green channels only; on and off have the same size
    // because the geometry test below checks both against ctl.size.
    double offLight = 0, onLight = 0;
    for (int y = 0; y < off.Height(); ++y) {
      for (int x = 0; x < off.Width(); ++x) {
        offLight += off.At(x, y).r + off.At(x, y).g;
        onLight += on.At(x, y).r + on.At(x, y).g;
      }
    }
    EXPECT_GT(onLight, offLight);
  }
}

// A picture drawn over the board shows no seam: its outermost pixels are the board's.
TEST_F(ShutBoxBoard, PiecesMeetTheBoardWithoutASeam) {
  // Only border pixels are checked: the first and last row and column. A pixel counts as different
  // when its summed channel difference exceeds 6: a difference of 3, 2 and 2 (7) counts, 2, 2 and
  // 2 (6) does not.
  auto expectSeamless = [](const Canvas& piece, const Canvas& ground, Point at, const std::string& name) {
    int differing = 0, border = 0;
    for (int y = 0; y < piece.Height(); ++y) {
      for (int x = 0; x < piece.Width(); ++x) {
        if (x != 0 && y != 0 && x != piece.Width() - 1 && y != piece.Height() - 1) continue;
        ++border;
        const Rgb8 a = gfx::ToRgb8(piece.At(x, y)), b = gfx::ToRgb8(ground.At(at.x + x, at.y + y));
        differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6;
      }
    }
    EXPECT_EQ(differing, 0) << name << ": " << differing << " of " << border << " border pixels";
  };
  for (const sb::PictureArea& area : sb::kPictureAreas) {
    // The board itself is skipped, since it would be compared with itself.
    if (area.placed.picture == sb::kBoardPicture || area.placed.picture == sb::kShutBoxPicture) continue;
    expectSeamless(Load(area.placed.picture), Board(), {area.placed.rect.left, area.placed.rect.top},
                   area.name);
  }
  // The eyes are drawn over the gremlin picture, so they are checked against a copy of the board
  // with that picture blitted at its place, not against the bare board.
  const Canvas fire = Load(sb::kGremlinPicture);
  Canvas withFire = Board();
  withFire.Blit(fire, sb::kGremlin.rect.left, sb::kGremlin.rect.top);
  for (int k = 1; k <= sb::kBoxCount; ++k) {
    expectSeamless(Load(sb::LeftEyePicture(k)), withFire, sb::kLeftEye, "left eye " + std::to_string(k));
    expectSeamless(Load(sb::RightEyePicture(k)), withFire, sb::kRightEye, "right eye " + std::to_string(k));
  }
}

TEST_F(ShutBoxBoard, TurnArrowSitsOnTheSameGroundAtBothRows) {
  // Both arrow places must show the same ground, and the arrow picture must differ from that
  // ground, so drawing it shows.
  EXPECT_TRUE(SamePixels(Board().Crop(sb::kTurnArrow1), Board().Crop(sb::kTurnArrow2)));
  EXPECT_FALSE(SamePixels(Board().Crop(sb::kTurnArrow1), Load(sb::kTurnArrowPicture)));
}

TEST_F(ShutBoxBoard, GlyphsBlendIntoTheScoreRowsWhereverTheyAreWritten) {
  // The rows are one flat colour (but for the rule between the players), and every glyph's
  // ground is that colour, so a glyph drawn at any pen position leaves no seam.
  const Rgb8 panel = gfx::ToRgb8(Board().At(sb::kScoreBoardRows.left, sb::kScoreBoardRows.top));
  for (const int penY : {sb::kName1PenY, sb::kScore1PenY, sb::kName2PenY, sb::kScore2PenY}) {
    for (int y = penY; y < penY + sb::kGlyphHeight; ++y) {
      for (int x = sb::kScoreBoardRows.left; x < sb::kScoreBoardRows.Right(); ++x) {
        ASSERT_EQ(gfx::ToRgb8(Board().At(x, y)), panel) << x << "," << y;
      }
    }
  }
  for (const sb::Glyph& glyph : sb::kGlyphs) {
    const Canvas picture = Load(glyph.picture);
    // A glyph picture's width is its advance, so glyphs laid one after another touch without gaps
    // or overlap.
    ASSERT_EQ(picture.Width(), glyph.advance) << glyph.ch;
    const int w = picture.Width(), h = picture.Height();
    // All four corners must be the panel colour exactly, so the picture's box never shows against
    // the row.
    for (const Point corner : {Point{0, 0}, Point{w - 1, 0}, Point{0, h - 1}, Point{w - 1, h - 1}}) {
      EXPECT_EQ(gfx::ToRgb8(picture.At(corner.x, corner.y)), panel) << glyph.ch;
    }
    int border = 0, ground = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (x != 0 && y != 0 && x != w - 1 && y != h - 1) continue;
        ++border;
        ground += gfx::ToRgb8(picture.At(x, y)) == panel;
      }
    }
    // More than seven tenths of the border must be panel colour: a 17 by 18 glyph has 66 border
    // pixels, 66 × 7 is 462, so at least 47 must match.
    EXPECT_GT(ground * 10, border * 7) << glyph.ch;
    int ink = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      // More than 8 pixels with red above 180 count as ink, so a glyph that is only background
      // fails.
      for (int x = 0; x < picture.Width(); ++x) ink += gfx::ToRgb8(picture.At(x, y)).r > 180;
    }
    EXPECT_GT(ink, 8) << glyph.ch;
  }
}

// Pips are drawn over the dice pictures at the table's places: each must land on a face.
TEST_F(ShutBoxBoard, EveryPipOfEveryFaceFallsOnADieFace) {
  struct Case {
    const char* name;
    sb::PlacedPicture picture;
    sb::PipSet set;
    int die;
  };
  // Each pair picture is checked for both dice; the single pictures only for die 2.
  const Case cases[] = {
      {"pair at rest, die 1", sb::kPairAtRest, sb::PipSet::Rest, 1},
      {"pair at rest, die 2", sb::kPairAtRest, sb::PipSet::Rest, 2},
      {"pair landed, die 1", sb::kPairLanded, sb::PipSet::Landed, 1},
      {"pair landed, die 2", sb::kPairLanded, sb::PipSet::Landed, 2},
      {"single at rest", sb::kSingleAtRest, sb::PipSet::Rest, 2},
      {"single landed", sb::kSingleLanded, sb::PipSet::Landed, 2},
  };
  for (const Case& c : cases) {
    const Canvas picture = Load(c.picture.picture);
    for (int face = 1; face <= 6; ++face) {
      const sb::FacePips& pips = sb::PipsFor(c.set, c.die, face);
      for (int i = 0; i < pips.count; ++i) {
        // The pip's bounding box and a pixel beyond each side of it.
        for (int dy = -1; dy <= sb::kPipSize; ++dy) {
          for (int dx = -1; dx <= sb::kPipSize; ++dx) {
            const int x = pips.pips[i].x + dx - c.picture.rect.left;
            const int y = pips.pips[i].y + dy - c.picture.rect.top;
            ASSERT_TRUE(picture.Contains(x, y)) << c.name << " face " << face;
            const Rgb8 p = gfx::ToRgb8(picture.At(x, y));
            // A sum above 510 means the three channels average over 170, so every pixel under and
            // around a pip is light face.
            EXPECT_GT(p.r + p.g + p.b, 3 * 170)
                << c.name << " face " << face << " pip " << i << " at " << dx << "," << dy;
          }
        }
      }
    }
  }
}

// Tiles laid side by side show no seam: the step from the last column to the first is no
// larger than the steps between neighbouring columns inside the tile.
TEST(ShutBoxPictures, OutsideTileRepeatsWithoutASeam) {
  const Canvas tile = Load(sb::kTilePicture);
  auto columnStep = [&tile](int a, int b) {
    double sum = 0;
    for (int y = 0; y < tile.Height(); ++y) {
      const Rgb8 p = gfx::ToRgb8(tile.At(a, y)), q = gfx::ToRgb8(tile.At(b, y));
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return sum / tile.Height();
  };
  double inside = 0;
  // The largest step between neighbouring columns sets the bar; the wrap from the last column back
  // to the first may not exceed it.
  for (int x = 0; x + 1 < tile.Width(); ++x) inside = std::max(inside, columnStep(x, x + 1));
  EXPECT_LE(columnStep(tile.Width() - 1, 0), inside);
}

TEST(ShutBoxGeometry, EveryPlacedPictureHasTheSizeOfItsArea) {
  for (const sb::PictureArea& area : sb::kPictureAreas) {
    // Each placed picture's header size must equal its rectangle, and the rectangle must end
    // within the board.
    const gfx::BmpInfo info = gfx::ReadBmpInfo(PicturePath(area.placed.picture));
    EXPECT_EQ(info.width, area.placed.rect.width) << area.name;
    EXPECT_EQ(info.height, area.placed.rect.height) << area.name;
    EXPECT_LE(area.placed.rect.Right(), sb::kBoardSize.width) << area.name;
    EXPECT_LE(area.placed.rect.Bottom(), sb::kBoardSize.height) << area.name;
  }
  for (const sb::SideControl& ctl : sb::kSideControls) {
    for (const int picture : {ctl.offPicture, ctl.onPicture}) {
      const gfx::BmpInfo info = gfx::ReadBmpInfo(PicturePath(picture));
      EXPECT_EQ(info.width, ctl.size.width) << picture;
      EXPECT_EQ(info.height, ctl.size.height) << picture;
    }
  }
}

TEST(ShutBoxGeometry, BoxesAndTheirClickAreas) {
  int previousRight = 0;
  for (int n = 1; n <= sb::kBoxCount; ++n) {
    const Rect box = sb::BoxRect(n);
    // Each box must start to the right of the previous box's Right(); previousRight starts at 0,
    // so box 1 needs a left above zero.
    EXPECT_GT(box.left, previousRight) << n;  // boxes never overlap
    EXPECT_LE(box.Right(), sb::kBoardSize.width);
    EXPECT_EQ(sb::LidRect(n).Bottom(), box.Bottom());
    previousRight = box.Right();
  }
  // The click area is one pixel wider than the picture: 107 hits box 1, 108 and 109 none.
  struct Case {
    int x;
    int box;
  };
  // Probes are taken at y 100. When several boxes contain the point the last one wins, and 0 means
  // no box was hit.
  for (const Case c :
       {Case{51, 1}, Case{107, 1}, Case{108, 0}, Case{109, 0}, Case{110, 2}, Case{581, 9}, Case{582, 0}}) {
    int hit = 0;
    for (int n = 1; n <= sb::kBoxCount; ++n) {
      if (sb::BoxHitBox(n).Contains({c.x, 100})) hit = n;
    }
    EXPECT_EQ(hit, c.box) << "x " << c.x;
  }
  // The hit area of box 5 takes in y 158 but not 159.
  EXPECT_TRUE(sb::BoxHitBox(5).Contains({300, 158}));
  EXPECT_FALSE(sb::BoxHitBox(5).Contains({300, 159}));
}

TEST(ShutBoxGeometry, PiecesLieInsideTheirPlaces) {
  const Rect gremlin = sb::kGremlin.rect;
  // Both the eye's top-left corner and its far corner must lie in the gremlin's rectangle.
  for (const Point eye : {sb::kLeftEye, sb::kRightEye}) {
    EXPECT_TRUE(gremlin.Contains(eye));
    EXPECT_TRUE(gremlin.Contains({eye.x + sb::kEyeSize.width - 1, eye.y + sb::kEyeSize.height - 1}));
  }
  EXPECT_LE(sb::kLeftEye.x + sb::kEyeSize.width, sb::kRightEye.x);  // the eyes never overlap
  // SideControlFor must return a pointer to the table entry itself, not a copy; 7 has no control.
  for (const sb::SideControl& ctl : sb::kSideControls) EXPECT_EQ(sb::SideControlFor(ctl.k), &ctl);
  EXPECT_EQ(sb::SideControlFor(7), nullptr);
  EXPECT_EQ(sb::GlyphFor('a'), nullptr);
  EXPECT_EQ(sb::GlyphFor(' '), nullptr);
  // "COMPUTER" fits the name field, as every eight-letter name must.
  int w = 0;
  // The result of GlyphFor is used without a null check, so 'W' must have a glyph.
  for (const char ch : std::string("WWWWWWWW")) w += sb::GlyphFor(ch)->advance;
  EXPECT_LE(w, sb::kNameField.width);
  EXPECT_EQ(sb::CentredPenX(sb::kNameField, 185), 83);  // (184 - 185) / 2 truncates toward zero
  // (184 - 186) / 2 is -1, so the pen moves one pixel left of the 83 found for 185.
  EXPECT_EQ(sb::CentredPenX(sb::kNameField, 186), 82);
}

TEST(ShutBoxPictures, EyesLookTowardsTheirBoxes) {
  // Pair k's pupils sit further right as k grows: box 1 is far left, box 9 far right.
  auto pupilX = [](int picture) {
    const Canvas eye = Load(picture);
    double sum = 0, weight = 0;
    for (int y = 0; y < eye.Height(); ++y) {
      for (int x = 0; x < eye.Width(); ++x) {
        const Rgb8 p = gfx::ToRgb8(eye.At(x, y));
        const double dark = p.r < 80 && p.g < 60 ? 1.0 : 0.0;
        sum += dark * x;
        weight += dark;
      }
    }
    return weight > 0 ? sum / weight : -1;
  };
  for (const bool left : {true, false}) {
    double previous = -1;
    for (int k = 1; k <= sb::kBoxCount; ++k) {
      const double x = pupilX(left ? sb::LeftEyePicture(k) : sb::RightEyePicture(k));
      ASSERT_GE(x, 0) << k;
      // Each pair's pupil must lie more than 0.2 pixel right of the pair before; from 1 to
      // kBoxCount the whole run must move more than 2 pixels.
      EXPECT_GT(x, previous + 0.2) << (left ? "left" : "right") << " eye, pair " << k;
      previous = x;
    }
    EXPECT_GT(previous, pupilX(left ? sb::LeftEyePicture(1) : sb::RightEyePicture(1)) + 2);
  }
}

TEST(FrontPicture, TipBandIsBlackLikeTheEraseAndTheSpotsAreDrawn) {
  const Canvas picture = Load(front::kPicture);
  const Rect erase = front::kTipEraseRect;
  // The erase rectangle is in screen coordinates: only x is shifted by kPictureOrigin.x, while y
  // is used as it stands, so the picture's rows are taken as the screen's rows.
  for (int y = erase.top; y < erase.Bottom(); ++y) {
    for (int x = erase.left; x < erase.Right(); ++x) {
      const int px = x - front::kPictureOrigin.x;
      ASSERT_TRUE(picture.Contains(px, y)) << x << "," << y;
      ASSERT_EQ(gfx::ToRgb8(picture.At(px, y)), (Rgb8{0, 0, 0})) << x << "," << y;
    }
  }
  // The frame around the band is gilt all round, inside the picture.
  const Rect box = front::kTipBox;
  // Four points on the frame: two pixels in from the left and right sides, 50 down, and two in
  // from the top and bottom, 200 across. Each must be reddish, with red above 120 and at least 40
  // over blue.
  for (const Point p : {Point{box.left + 2, box.top + 50}, Point{box.Right() - 3, box.top + 50},
                        Point{box.left + 200, box.top + 2}, Point{box.left + 200, box.Bottom() - 3}}) {
    const Rgb8 gilt = gfx::ToRgb8(picture.At(p.x - front::kPictureOrigin.x, p.y));
    EXPECT_GT(gilt.r, 120) << p.x << "," << p.y;
    EXPECT_GT(gilt.r, gilt.b + 40) << p.x << "," << p.y;
  }
  // Every spot shows something bright (a label) and stays inside the picture.
  for (const front::FrontSpot& spot : front::kSpots) {
    // Each spot is turned into picture coordinates and must fit in the picture; more than 20
    // pixels with red above 200 show that something is drawn there.
    const Rect r = front::SpotInPicture(spot);
    ASSERT_GE(r.left, 0);
    ASSERT_LE(r.Right(), picture.Width());
    ASSERT_LE(r.Bottom(), picture.Height());
    int bright = 0;
    for (int y = r.top; y < r.Bottom(); ++y) {
      for (int x = r.left; x < r.Right(); ++x) bright += gfx::ToRgb8(picture.At(x, y)).r > 200;
    }
    EXPECT_GT(bright, 20) << static_cast<int>(spot.action);
  }
}

// The window's wall tile repeats without a seam, and the picture's edges are that same wall:
// laid from the picture's corner, the tiles go on from its edges without a step.
TEST(FrontPicture, TheWallTileRepeatsAndMeetsThePictureWithoutASeam) {
  const Canvas tile = Load(front::kTilePicture);
  const Canvas picture = Load(front::kPicture);
  const auto difference = [](const Canvas& a, Point p, const Canvas& b, Point q) {
    const Rgb8 x = gfx::ToRgb8(a.At(p.x, p.y));
    const Rgb8 y = gfx::ToRgb8(b.At(q.x, q.y));
    return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
  };
  const int w = tile.Width();
  const int h = tile.Height();
  // The mean summed-channel step between two tile columns, or below between two rows, each over
  // the tile's full height or width.
  const auto columnStep = [&](int a, int b) {
    double sum = 0;
    for (int y = 0; y < h; ++y) sum += difference(tile, {a, y}, tile, {b, y});
    return sum / h;
  };
  const auto rowStep = [&](int a, int b) {
    double sum = 0;
    for (int x = 0; x < w; ++x) sum += difference(tile, {x, a}, tile, {x, b});
    return sum / w;
  };
  double inside = 0;
  for (int x = 0; x + 1 < w; ++x) inside = std::max(inside, columnStep(x, x + 1));
  EXPECT_LE(columnStep(w - 1, 0), inside);
  inside = 0;
  for (int y = 0; y + 1 < h; ++y) inside = std::max(inside, rowStep(y, y + 1));
  EXPECT_LE(rowStep(h - 1, 0), inside);
  // Along the picture's top row and right column, where nothing stands in front of the wall,
  // the picture is the tile.
  int same = 0;
  int compared = 0;
  // The picture's top row and right column are compared with the tile repeated from the picture's
  // corner, at x mod w and y mod h; a 600 by 400 picture would compare 1000 pixels and need more
  // than 900 within 6.
  for (int x = 0; x < picture.Width(); ++x, ++compared)
    same += difference(picture, {x, 0}, tile, {x % w, 0}) <= 6;
  const int right = picture.Width() - 1;
  for (int y = 0; y < picture.Height(); ++y, ++compared)
    same += difference(picture, {right, y}, tile, {right % w, y % h}) <= 6;
  EXPECT_GT(same, compared * 9 / 10);
  // A wall in shadow, never black.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) ASSERT_NE(gfx::ToRgb8(tile.At(x, y)), (Rgb8{0, 0, 0}));
  }
}

TEST(FrontGeometry, SpotsAreTestedInTheirOrderAndTheTipIsCentred) {
  // The spots are tested in table order: ShutTheBox comes first and NextTip seventh, and the area
  // takes in both its bounds.
  EXPECT_EQ(front::kSpots[0].action, front::FrontAction::ShutTheBox);
  EXPECT_EQ(front::kSpots[6].action, front::FrontAction::NextTip);
  EXPECT_TRUE(front::kSpots[0].area.Contains({49, 419}));  // both bounds belong to it
  EXPECT_TRUE(front::kSpots[0].area.Contains({150, 275}));
  // The line is centred on a width of 396 from x 190: 371 gives 190 + (396 - 371) / 2 = 190 + 12 =
  // 202, and 395 gives 190, since 1 / 2 truncates to 0.
  EXPECT_EQ(front::TipLineLeft(396), 190);
  EXPECT_EQ(front::TipLineLeft(395), 190);
  EXPECT_EQ(front::TipLineLeft(398), 189);  // (396 - 398) / 2
  EXPECT_EQ(front::TipLineLeft(371), 202);
  EXPECT_EQ(front::kTipEraseRect.Right(), 586);
  EXPECT_EQ(front::kTipEraseRect.Bottom(), 390);
  EXPECT_EQ(front::kTipBox, (Rect{186, 286, 404, 108}));
}

}  // namespace
}  // namespace dakto
