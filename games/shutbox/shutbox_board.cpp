// Shut The Box: the board at rest — pictures, save-under copies, names, scores, pips, controls.
#include <algorithm>
#include <string>

#include "games/shutbox/shutbox_areas.h"
#include "games/shutbox/shutbox_game.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "shell/preferences.h"

namespace dakto {

using namespace shutbox;

namespace {

// The same colour fills and outlines each pip in DrawPips, so every pip shows as a solid disc with
// no visible rim.
constexpr Rgb kPipColor{kPipRed, kPipGreen, kPipBlue};

// Indexed by area number. Entry 0 is unused because areas start at 1, entries 1 to 9 are the
// boxes, and the rest must follow the Area enum order from kAreaNameRow1 to kAreaOneDie. Each name
// labels the save-under bitmap LoadMedia makes for that area.
const char* const kAreaNames[kAreaCount] = {"",
                                            "box1",
                                            "box2",
                                            "box3",
                                            "box4",
                                            "box5",
                                            "box6",
                                            "box7",
                                            "box8",
                                            "box9",
                                            "name1",
                                            "score1",
                                            "name2",
                                            "score2",
                                            "arrow1",
                                            "arrow2",
                                            "gremlin",
                                            "pair-rest",
                                            "pair-flight1",
                                            "pair-flight2",
                                            "pair-landed",
                                            "single-rest",
                                            "single-flight1",
                                            "single-flight2",
                                            "single-landed",
                                            "hint",
                                            "chances",
                                            "one-die"};

// Shown by ShowWelcome from Paint while the StbShowWelcome preference is nonzero.
constexpr char kWelcomeText[] =
    "The object of Shut The Box is to try to close all\n"
    "nine boxes, so as to score the lowest number of\n"
    "points possible.  With each throw of the dice you\n"
    "may close one, two, three or four boxes, but the\n"
    "total number on the boxes you close must equal the\n"
    "total number of pips on the dice.\n\n"
    "To roll the dice click on the dice \"cup\" or press\n"
    "the spacebar.  To close a box click on the box or\n"
    "press the box number on the keyboard.\n\n"
    "Click on the \"!\" if you desire mischief!\n\n"
    "For more help, click on the question mark.\n";

// The pictures the board draws, by resource number.
bool UsedPicture(int n) {
  // Only these resource numbers are loaded. Every other slot of pictures_ stays empty, and Pic
  // returns nullptr for it.
  return (n >= 1 && n <= 7) || (n >= 10 && n <= 19) || (n >= 22 && n <= 57) || (n >= 59 && n <= 65) ||
         n == kTilePicture || (n >= 225 && n <= kGremlinPicture);
}

}  // namespace

void ShutTheBoxGame::LoadMedia() {
  // Slot 0 is never loaded. Picture n comes from the resource named "BITMAP_" plus n, so picture
  // 12 is read from "BITMAP_12".
  for (int n = 1; n < static_cast<int>(pictures_.size()); ++n) {
    if (UsedPicture(n)) pictures_[n] = Bitmap::Load("BITMAP_" + std::to_string(n));
  }
  // One save-under per area, sized to that area's rectangle. They hold nothing of the board until
  // TakeSaveUnders fills them on the first Paint, so EraseArea is only meaningful after that.
  for (int area = 1; area < kAreaCount; ++area) {
    const Rect rect = AreaRect(area);
    saved_[area] = std::make_unique<Bitmap>(rect.width, rect.height, std::string("save:") + kAreaNames[area]);
  }
  lidFrame_ = std::make_unique<Bitmap>(kBoxSize.width, kBoxSize.height, "lid frame");
  static constexpr std::string_view kSounds[] = {
      "Dice1.wav", "Dice3.wav", "Dice4.wav", "closing2.wav", "creak.wav", "note1.wav", "note2.wav",
      "note3.wav", "note4.wav", "note5.wav", "note6.wav",    "note7.wav", "note8.wav", "laugh.wav"};
  sounds_.LoadSoundBank(kSounds);
}

// A number outside the vector gives nullptr instead of indexing past its end, and so does a slot
// UsedPicture never loaded.
const Bitmap* ShutTheBoxGame::Pic(int number) const {
  if (number < 0 || number >= static_cast<int>(pictures_.size())) return nullptr;
  return pictures_[number].get();
}

// The painter is offset by the play-area origin, so everything drawn through it uses board
// coordinates; DrawTiles is the one drawer that paints from the client corner instead.
Painter ShutTheBoxGame::ScreenPainter() {
  return GetPlatform().ScreenPainter(shell_.PlayAreaOrigin());
}

// The copies hold the board as it is before anything moves over it. They come from the board
// picture itself, so that a part of the play area hidden by a small window is still right
// once the window grows.
void ShutTheBoxGame::TakeSaveUnders() {
  // The board picture is preferred. When it failed to load, the copies are taken from the screen,
  // shifted by the play-area origin, and then hold whatever Paint had drawn there so far: the
  // board and any lit controls, but no arrow, names, scores, lids or dice yet.
  const Bitmap* board = Pic(kBoardPicture);
  for (int area = 1; area < kAreaCount; ++area) {
    const Rect rect = AreaRect(area);
    Painter painter(*saved_[area]);
    if (board != nullptr) {
      painter.Copy({0, 0}, *board, rect);
    } else {
      const Point origin = shell_.PlayAreaOrigin();
      painter.Copy({0, 0}, GetPlatform().Screen(),
                   Rect{rect.left + origin.x, rect.top + origin.y, rect.width, rect.height});
    }
  }
}

// Puts the saved board back over the area, wiping whatever an animation or note drew there. Area
// numbers 1 to 9 restore a box.
void ShutTheBoxGame::EraseArea(int area) {
  const Rect rect = AreaRect(area);
  ScreenPainter().Copy({rect.left, rect.top}, *saved_[area]);
}

// Fills the client area beyond the board with tiles, clipping the last row and column. For
// example, with tiles 100 wide and a client 750 wide, columns 0 to 7 are drawn and column 7, at x
// = 700, is cut to 50 pixels; a column whose clipped width is zero is skipped.
void ShutTheBoxGame::DrawTiles() {
  const Size client = shell_.MeasuredClientSize();
  // No tiles are needed when the board covers the client area in both directions.
  if (client.width <= kBoardSize.width && client.height <= kBoardSize.height) return;
  const Bitmap* tile = Pic(kTilePicture);
  Painter painter = GetPlatform().ScreenPainter();  // the client area's own corner
  for (int row = 0; row <= client.height / kTileSize.height; ++row) {
    for (int column = 0; column <= client.width / kTileSize.width; ++column) {
      const int x = column * kTileSize.width;
      const int y = row * kTileSize.height;
      const int width = std::min(kTileSize.width, client.width - x);
      const int height = std::min(kTileSize.height, client.height - y);
      if (width > 0 && height > 0) painter.Copy({x, y}, tile, Rect{0, 0, width, height});
    }
  }
}

// The order matters. Tiles and board come first, then the lit controls, then the one-time
// save-unders (before anything that moves is drawn), then the arrow, score board, lids, shut
// boxes, dice and coach notes over them.
void ShutTheBoxGame::Paint() {
  DrawTiles();
  ScreenPainter().Copy({0, 0}, Pic(kBoardPicture));
  const PreferencesBlock& prefs = shell_.Preferences();
  if (prefs.SoundEffectsOn != 0) DrawControl(kSoundControl, 1);
  if (prefs.MusicOn != 0) DrawControl(kMusicControl, 1);
  if (prefs.GremlinOn != 0) DrawControl(kGremlinControl, 1);
  // This is read before the flag is set, so the coach step near the end of this same paint still
  // knows it is the first.
  const bool firstPaint = !firstPaintDone_;
  if (firstPaint) {
    TakeSaveUnders();
    firstPaintDone_ = true;
  }
  // Only the mover's arrow is drawn; the other arrow spot is left showing the board.
  ScreenPainter().Copy(
      Player1ToMove ? Point{kTurnArrow1.left, kTurnArrow1.top} : Point{kTurnArrow2.left, kTurnArrow2.top},
      Pic(kTurnArrowPicture));
  if (GameOver) {
    DrawResult();
  } else {
    DrawNames();
    DrawBothScoreRows(false);
  }
  Painter painter = ScreenPainter();
  // Every lid is drawn first, then each shut box, or each box in the current throw, is covered
  // with the shut picture at kBoxTop.
  for (int n = 1; n <= kBoxCount; ++n) painter.Copy({BoxLeft[n], kLidTop}, Pic(kLidPicture));
  for (int n = 1; n <= kBoxCount; ++n) {
    if (BoxShut[n] || BoxInThrow[n]) painter.Copy({BoxLeft[n], kBoxTop}, Pic(kShutBoxPicture));
  }
  // Dice at rest get fresh random faces on every paint, unless keepFacesOnce_ asks to keep them.
  // That flag is cleared straight after, so it covers a single paint.
  if (!DiceThrown && !keepFacesOnce_) {
    Die1 = NewFace();
    Die2 = NewFace();
  }
  keepFacesOnce_ = false;
  DrawDice();
  // The first turn's start is news to the coach; later paints only show the chances again.
  if (firstPaint) {
    CoachNews();
  } else if (shell_.ChancesShown() && shutbox::Coach::Available()) {
    DrawChances();
  }
  if (hintShown_) DrawHint();
  // The preference is cleared before the message is shown, so the welcome appears only once.
  if (shell_.Preferences().StbShowWelcome != 0) {
    shell_.Preferences().StbShowWelcome = 0;
    ShowWelcome();
  }
}

void ShutTheBoxGame::DrawDice() {
  Painter painter = ScreenPainter();
  auto at = [](const PlacedPicture& placed) { return Point{placed.rect.left, placed.rect.top}; };
  // A finished game's dice went back to the cup; they count as thrown only so that the next cup
  // action starts a new game.
  const bool onTable = DiceThrown && !GameOver;
  if (onTable && TwoDice) {
    painter.Copy(at(kPairLanded), Pic(kPairLanded.picture));
    DrawPips(PipSet::Landed, 1);
    DrawPips(PipSet::Landed, 2);
  } else if (onTable) {
    painter.Copy(at(kSingleLanded), Pic(kSingleLanded.picture));
    // The single die uses die 2's pip positions, while DrawPips takes its face from Die1 whenever
    // TwoDice is false.
    DrawPips(PipSet::Landed, 2);
  } else if (TwoDice) {
    painter.Copy(at(kPairAtRest), Pic(kPairAtRest.picture));
    DrawPips(PipSet::Rest, 1);
    DrawPips(PipSet::Rest, 2);
  } else {
    painter.Copy(at(kSingleAtRest), Pic(kSingleAtRest.picture));
    DrawPips(PipSet::Rest, 2);
  }
}

void ShutTheBoxGame::DrawControl(int k, int state) {
  const SideControl* control = SideControlFor(k);
  if (control == nullptr) return;
  // A nonzero state picks the control's "on" picture; an unknown control number draws nothing.
  ScreenPainter().Copy(control->position, Pic(state != 0 ? control->onPicture : control->offPicture));
}

// Sums glyph advances; characters GlyphFor does not know add nothing to the width.
int ShutTheBoxGame::GlyphWidth(const std::string& text) const {
  int width = 0;
  for (char ch : text) {
    if (const Glyph* glyph = GlyphFor(ch)) width += glyph->advance;
  }
  return width;
}

// Spaces move the pen by spaceAdvance rather than by a glyph. Unknown characters are skipped
// without moving the pen.
void ShutTheBoxGame::DrawGlyphs(Point pen, const std::string& text, int spaceAdvance) {
  Painter painter = ScreenPainter();
  for (char ch : text) {
    if (ch == ' ') {
      pen.x += spaceAdvance;
    } else if (const Glyph* glyph = GlyphFor(ch)) {
      painter.Copy(pen, Pic(glyph->picture));
      pen.x += glyph->advance;
    }
  }
}

void ShutTheBoxGame::DrawCentred(int left, int width, int penY, const std::string& text, int spaceAdvance) {
  DrawGlyphs({CentredPenX({left, width}, GlyphWidth(text)), penY}, text, spaceAdvance);
}

// Each row is erased before it is written, so a shorter name leaves none of the old glyphs behind.
// Against the computer the second row reads "COMPUTER".
void ShutTheBoxGame::DrawNames() {
  const PreferencesBlock& prefs = shell_.Preferences();
  EraseArea(kAreaNameRow1);
  DrawCentred(kNameField.left, kNameField.width, kName1PenY, NameText(prefs.Player1Name), kNameSpaceAdvance);
  EraseArea(kAreaNameRow2);
  const std::string second = prefs.StbVsComputer != 0 ? "COMPUTER" : NameText(prefs.Player2Name);
  DrawCentred(kNameField.left, kNameField.width, kName2PenY, second, kNameSpaceAdvance);
}

// Only the player to move is counted afresh: the other's turn score is the one his turn ended
// with, and must survive a repaint until the round is scored.
void ShutTheBoxGame::DrawScoreRow(int player, bool recount) {
  EraseArea(ScoreArea(player));
  if (recount) TurnScore[player] = OpenSum();
  const int penY = ScorePenY(player);
  DrawCentred(kTurnScoreField.left, kTurnScoreField.width, penY, std::to_string(TurnScore[player]), 0);
  DrawCentred(kTotalScoreField.left, kTotalScoreField.width, penY, std::to_string(TotalScore[player]), 0);
}

void ShutTheBoxGame::DrawScores() {
  DrawScoreRow(Player1ToMove ? 1 : 2, true);
}

// The mover's row is always recounted; the other row is recounted only when recountOther asks for
// it.
void ShutTheBoxGame::DrawBothScoreRows(bool recountOther) {
  DrawScores();
  DrawScoreRow(Player1ToMove ? 2 : 1, recountOther);
}

void ShutTheBoxGame::DrawPips(PipSet set, int die) {
  // Die 1, or the only die, shows Die1, and die 2 shows Die2. A face outside 1 to 6 draws no pips.
  const int face = die == 1 || !TwoDice ? Die1 : Die2;
  if (face < 1 || face > 6) return;
  const FacePips& pips = PipsFor(set, die, face);
  Painter painter = ScreenPainter();
  for (int i = 0; i < pips.count; ++i) {
    const Rect bounds{pips.pips[i].x, pips.pips[i].y, kPipSize, kPipSize};
    painter.FillEllipse(bounds, kPipColor);
    painter.OutlineEllipse(bounds, kPipColor);
  }
}

// Draws the mover's arrow, then erases the other one from its save-under.
void ShutTheBoxGame::DrawTurnArrow() {
  const Rect now = Player1ToMove ? kTurnArrow1 : kTurnArrow2;
  ScreenPainter().Copy({now.left, now.top}, Pic(kTurnArrowPicture));
  EraseArea(Player1ToMove ? kAreaArrow2 : kAreaArrow1);
}

void ShutTheBoxGame::ShowWelcome() {
  ShowMessageBox(GetPlatform(), kWelcomeText, "Welcome to Shut The Box");
}

}  // namespace dakto
