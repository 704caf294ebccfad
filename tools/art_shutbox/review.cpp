/*
 * Builds the review screens that show the game's pictures put together as the game puts them. Each
 * screen starts from a copy of the board and places pictures from DrawShutBoxArt at the positions
 * the shutbox geometry gives. Place, WriteGlyphs and SetControl draw pictures looked up by their
 * number, which is the same number used in the BITMAP_<number> files. The front screens are built
 * separately from DrawFront and DrawFrontTile and do not use the board art. WriteReviewScreens
 * draws the art once, hands it to each builder, and writes every result as a 24-bit BMP.
 */
#include "tools/art_shutbox/review.h"

#include <string>
#include <string_view>

#include "app/front_geometry.h"
#include "games/shutbox/shutbox_geometry.h"
#include "tools/art_shutbox/board.h"
#include "tools/art_shutbox/dice.h"
#include "tools/art_shutbox/front.h"
#include "tools/art_shutbox/pieces.h"
#include "tools/gfx/gfx.h"

namespace dakto::art {

using gfx::Canvas;
namespace sb = shutbox;

namespace {

const Canvas& Picture(const ShutBoxArt& art, int number) {
  return art.pictures.at(number);
}

void Place(Canvas& screen, const ShutBoxArt& art, int number, Point at) {
  screen.Blit(Picture(art, number), at.x, at.y);
}
// Only the top-left corner of the placed rect is used; the picture's own size decides what is
// covered.
void Place(Canvas& screen, const ShutBoxArt& art, const sb::PlacedPicture& p) {
  Place(screen, art, p.picture, {p.rect.left, p.rect.top});
}

// Sums each glyph's advance, gives a space that has no glyph spaceAdvance, and gives any other
// glyphless character 0; for example, "MERLIN WINS" is ten advances plus one space. WriteGlyphs
// steps the pen by exactly the same amounts, so the centring matches what is drawn.
int GlyphWidth(std::string_view text, int spaceAdvance) {
  int w = 0;
  for (const char ch : text) {
    const sb::Glyph* glyph = sb::GlyphFor(ch);
    w += glyph != nullptr ? glyph->advance : ch == ' ' ? spaceAdvance : 0;
  }
  return w;
}

// Writes with the glyph pictures as the game does: centred in the field, pen at y.
void WriteGlyphs(Canvas& screen, const ShutBoxArt& art, std::string_view text, sb::TextField field, int y,
                 int spaceAdvance = sb::kNameSpaceAdvance) {
  // The pen starts where CentredPenX puts text of the measured width inside the field.
  int x = sb::CentredPenX(field, GlyphWidth(text, spaceAdvance));
  for (const char ch : text) {
    const sb::Glyph* glyph = sb::GlyphFor(ch);
    if (glyph != nullptr) {
      screen.Blit(Picture(art, glyph->picture), x, y);
      x += glyph->advance;
    } else if (ch == ' ') {
      x += spaceAdvance;
    }
  }
}

// Draws the control's on or off picture at its position over whatever is already there.
void SetControl(Canvas& screen, const ShutBoxArt& art, int k, bool on) {
  const sb::SideControl* ctl = sb::SideControlFor(k);
  Place(screen, art, on ? ctl->onPicture : ctl->offPicture, ctl->position);
}

// n selects the box's left edge from kBoxLeft; every box shares the same top, kBoxTop.
void ShutBox(Canvas& screen, const ShutBoxArt& art, int n) {
  Place(screen, art, sb::kShutBoxPicture, {sb::kBoxLeft[n], sb::kBoxTop});
}

// The Shut The Box screen mid-game: some boxes shut, the dice landed, the Gremlin looking.
Canvas GameInProgress(const ShutBoxArt& art) {
  // The board is copied, so art.board stays unmarked for the other screens.
  Canvas screen = art.board;
  SetControl(screen, art, sb::kMusicControl, true);
  SetControl(screen, art, sb::kSoundControl, true);
  SetControl(screen, art, sb::kGremlinControl, true);
  Place(screen, art, sb::kTurnArrowPicture, {sb::kTurnArrow1.left, sb::kTurnArrow1.top});
  WriteGlyphs(screen, art, "MERLIN", sb::kNameField, sb::kName1PenY);
  WriteGlyphs(screen, art, "COMPUTER", sb::kNameField, sb::kName2PenY);
  WriteGlyphs(screen, art, "22", sb::kTurnScoreField, sb::kScore1PenY);
  WriteGlyphs(screen, art, "37", sb::kTotalScoreField, sb::kScore1PenY);
  WriteGlyphs(screen, art, "9", sb::kTurnScoreField, sb::kScore2PenY);
  WriteGlyphs(screen, art, "58", sb::kTotalScoreField, sb::kScore2PenY);
  for (const int n : {2, 5, 7, 9}) ShutBox(screen, art, n);
  Place(screen, art, sb::kPairLanded);
  // The third argument is the die and the fourth its face, as AllFaces shows: here die 1 shows 6
  // and die 2 shows 5.
  DrawTablePips(screen, sb::PipSet::Landed, 1, 6);
  DrawTablePips(screen, sb::PipSet::Landed, 2, 5);
  Place(screen, art, sb::kGremlin);
  // The eyes are placed after the Gremlin so they are drawn over it.
  Place(screen, art, sb::LeftEyePicture(3), sb::kLeftEye);
  Place(screen, art, sb::RightEyePicture(3), sb::kRightEye);
  return screen;
}

// A throw in the air, and a box half shut (the lid's third picture).
Canvas ThrowInFlight(const ShutBoxArt& art) {
  Canvas screen = art.board;
  Place(screen, art, sb::kTurnArrowPicture, {sb::kTurnArrow2.left, sb::kTurnArrow2.top});
  WriteGlyphs(screen, art, "ANNA", sb::kNameField, sb::kName1PenY);
  WriteGlyphs(screen, art, "WIZARD", sb::kNameField, sb::kName2PenY);
  WriteGlyphs(screen, art, "0", sb::kTurnScoreField, sb::kScore1PenY);
  WriteGlyphs(screen, art, "104", sb::kTotalScoreField, sb::kScore1PenY);
  WriteGlyphs(screen, art, "45", sb::kTurnScoreField, sb::kScore2PenY);
  WriteGlyphs(screen, art, "97", sb::kTotalScoreField, sb::kScore2PenY);
  for (const int n : {1, 8}) ShutBox(screen, art, n);
  // Only the top rows of the shut-box picture are drawn, at the frame's y over box 4. The number
  // of rows comes from the third rising frame.
  const sb::LidFrame rising = sb::kLidRise[2];
  screen.Blit(Picture(art, sb::kShutBoxPicture).Crop({0, 0, sb::kBoxSize.width, rising.rows}),
              sb::kBoxLeft[4], rising.y);
  // Erase the pair at rest as the game does, then show the second flight picture.
  Place(screen, art, sb::kPairFlight2);
  SetControl(screen, art, sb::kFasterControl, true);
  return screen;
}

// One die left, at rest in the cup, and the winner written on the score board.
Canvas OneDieAndWinner(const ShutBoxArt& art) {
  Canvas screen = art.board;
  SetControl(screen, art, sb::kSoundControl, true);
  for (const int n : {7, 8, 9, 1, 3}) ShutBox(screen, art, n);
  // Each dice picture is placed before its pips, so the pips land on top of the die rather than
  // under it.
  Place(screen, art, sb::kSingleAtRest);
  DrawTablePips(screen, sb::PipSet::Rest, 2, 4);
  Place(screen, art, sb::kSingleLanded);
  DrawTablePips(screen, sb::PipSet::Landed, 2, 3);
  // The winner line uses its own space advance for the gap in "MERLIN WINS"; "17" has no space, so
  // the default does not matter there.
  WriteGlyphs(screen, art, "MERLIN WINS", sb::kWinnerField, sb::kWinnerPenY, sb::kWinnerSpaceAdvance);
  WriteGlyphs(screen, art, "17", sb::kWinnerField, sb::kMarginPenY);
  return screen;
}

// The pair at rest with every face, to check the pips sit on the dice.
Canvas AllFaces(const ShutBoxArt& art) {
  // The sheet is 660 x 280, one 110-wide column per face. The top row holds the 120-high crop
  // around the resting pair, and the row from y 140 holds the 140-high crop around the landed
  // pair.
  Canvas sheet(6 * 110, 2 * 140, gfx::Rgb(0, 0, 0));
  for (int face = 1; face <= 6; ++face) {
    // A fresh board for each face, so pips from the previous face never show through.
    Canvas screen = art.board;
    Place(screen, art, sb::kPairAtRest);
    DrawTablePips(screen, sb::PipSet::Rest, 1, face);
    // 7 - face is the opposite face, so die 2 runs 6 down to 1 while die 1 runs 1 up to 6; for
    // example, face 2 pairs with 5.
    DrawTablePips(screen, sb::PipSet::Rest, 2, 7 - face);
    Place(screen, art, sb::kPairLanded);
    DrawTablePips(screen, sb::PipSet::Landed, 1, face);
    DrawTablePips(screen, sb::PipSet::Landed, 2, 7 - face);
    sheet.Blit(screen.Crop({320, 240, 110, 120}), (face - 1) * 110, 0);
    sheet.Blit(screen.Crop({460, 235, 110, 140}), (face - 1) * 110, 140);
  }
  return sheet;
}

// This does not use the board art; the front picture and its wall tile are drawn anew for each
// screen.
Canvas FrontWithTip(std::string_view line1, std::string_view line2, std::string_view line3) {
  // The play area as the window shows it: the wall tiles from the picture's corner, the picture.
  Canvas screen(sb::kBoardSize, gfx::Rgb(0, 0, 0));
  const Canvas tile = DrawFrontTile();
  for (int y = 0; y < screen.Height(); y += tile.Height()) {
    // Columns start one tile left of the picture's x, so a tile edge falls exactly on the
    // picture's left edge. The rows start at the top of the screen.
    for (int x = front::kPictureOrigin.x - tile.Width(); x < screen.Width(); x += tile.Width())
      screen.Blit(tile, x, y);
  }
  screen.Blit(DrawFront(), front::kPictureOrigin.x, front::kPictureOrigin.y);
  const gfx::Font tipFont = gfx::Font::WithCellHeight(gfx::FontFace::SerifBoldItalic, front::kTipFontHeight);
  const std::string_view lines[] = {line1, line2, line3};
  for (int n = 0; n < 3; ++n) {
    // Each tip line is placed by its own measured width in the tip font; the line tops come from
    // front::kTipLineTops.
    const int x = front::TipLineLeft(tipFont.Width(lines[n]));
    gfx::DrawText(screen, tipFont, lines[n], x, front::kTipLineTops[n],
                  gfx::Rgb(front::kTipRed, front::kTipGreen, front::kTipBlue));
  }
  return screen;
}

// A window larger than the play area: tiles from the client's corner, the board centred.
Canvas InAWindow(const ShutBoxArt& art) {
  const Size client{760, 520};
  Canvas screen(client.width, client.height, gfx::Rgb(0, 0, 0));
  // Unlike the front screen, the tile here is the board art's tile picture, repeated from the
  // client's corner at (0, 0).
  const Canvas& tile = Picture(art, sb::kTilePicture);
  for (int y = 0; y < client.height; y += tile.Height()) {
    for (int x = 0; x < client.width; x += tile.Width()) screen.Blit(tile, x, y);
  }
  // The board is centred by halving the spare width and height; integer division drops any odd
  // pixel.
  screen.Blit(GameInProgress(art), (client.width - sb::kBoardSize.width) / 2,
              (client.height - sb::kBoardSize.height) / 2);
  return screen;
}

bool Write(const std::string& folder, const std::string& name, const Canvas& picture) {
  return gfx::WriteBmp24(folder + "/" + name + ".bmp", picture);
}

}  // namespace

// Every screen is still written after an earlier one fails; the result is false if any write
// failed.
bool WriteReviewScreens(const std::string& folder) {
  const ShutBoxArt art = DrawShutBoxArt();
  bool ok = Write(folder, "review_front",
                  FrontWithTip("In surveys of magical persons, wizards", "beat apprentices in these games",
                               "75% of the time."));
  ok = Write(folder, "review_front_tip2",
             FrontWithTip("Try the Gremlin in Shut The Box, and", "Aces Wild in Poker Dice!", "")) &&
       ok;
  ok = Write(folder, "review_shutbox", GameInProgress(art)) && ok;
  ok = Write(folder, "review_shutbox_throw", ThrowInFlight(art)) && ok;
  ok = Write(folder, "review_shutbox_winner", OneDieAndWinner(art)) && ok;
  ok = Write(folder, "review_shutbox_faces", AllFaces(art)) && ok;
  ok = Write(folder, "review_shutbox_window", InAWindow(art)) && ok;
  // The icon carries alpha but a 24-bit BMP has none, so it is drawn onto an opaque light grey 64
  // x 64 square first.
  Canvas icon(64, 64, gfx::Rgb(200, 200, 200));
  icon.Draw(DrawIcon(), 0, 0);
  ok = Write(folder, "review_icon", icon) && ok;
  return ok;
}

}  // namespace dakto::art
