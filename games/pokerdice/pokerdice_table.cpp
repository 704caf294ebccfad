// Poker Dice: the table at rest — pictures, saved backgrounds, the panel, names, coins, the
// candle, the turn marker, the dice and the abacus.
#include <algorithm>
#include <string>

#include "games/pokerdice/pokerdice_game.h"
#include "platform/platform.h"
#include "shell/preferences.h"

namespace dakto {

using namespace pokerdice;

namespace {

// Narrows each channel of the text colour to 8 bits.
Rgb ToRgb(TextColour colour) {
  return {static_cast<std::uint8_t>(colour.red), static_cast<std::uint8_t>(colour.green),
          static_cast<std::uint8_t>(colour.blue)};
}

std::unique_ptr<Bitmap> Surface(Size size, const std::string& name) {
  return std::make_unique<Bitmap>(size.width, size.height, name);
}

// The decimal digit of the bet on rod 1 (units) to rod 7 (millions).
int RodDigit(std::uint32_t bet, int rod) {
  // Drops one decimal place per rod below this one. For a bet of 4,250, rod 2 gives 425, then 5;
  // rod 5 gives 0.
  for (int r = 1; r < rod; ++r) bet /= 10;
  return static_cast<int>(bet % 10);
}

}  // namespace

// Inserts commas every three digits, counting from the right. For 1234567, the string is 7 long: a
// comma goes in at 4, then at 1, giving 1,234,567. Because the loop needs at > 0, "500" gets no
// leading comma.
std::string FormatCoins(std::uint32_t coins) {
  std::string digits = std::to_string(coins);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// Loads every Poker Dice picture except the palette, then makes one off-screen surface for each
// place on the table that gets drawn over and erased. Player, die and rod indexes start at 1, so
// slot 0 of each array stays empty.
void PokerDiceGame::LoadMedia() {
  for (int n = 0; n < static_cast<int>(pictures_.size()); ++n) {
    if (IsPokerDicePicture(n) && n != kPalettePicture)
      pictures_[n] = Bitmap::Load("BITMAP_" + std::to_string(n));
  }
  panelBack_ = Surface({kMessagePanel.width, kMessagePanel.height}, "save:panel");
  for (int p = 1; p <= 2; ++p) {
    coinBack_[p] = Surface({kCoinAreas[p].width, kCoinAreas[p].height}, "save:coins" + std::to_string(p));
    nameBack_[p] = Surface({kNameAreas[p].width, kNameAreas[p].height}, "save:name" + std::to_string(p));
    markerBack_[p] =
        Surface({kTurnMarkerPlaces[p].width, kTurnMarkerPlaces[p].height}, "save:marker" + std::to_string(p));
    for (int i = 1; i <= kDiceCount; ++i) {
      smallDieBack_[p][i] =
          Surface(kSmallDieDrawSize, "save:small" + std::to_string(p) + "-" + std::to_string(i));
    }
  }
  for (int i = 1; i <= kDiceCount; ++i) {
    bigDieBack_[i] = Surface(kBigDieSize, "save:die" + std::to_string(i));
    bigDieWork_[i] = Surface(kBigDieSize, "work:die" + std::to_string(i));
    smallDieWork_[i] = Surface(kSmallDieDrawSize, "work:small" + std::to_string(i));
  }
  for (int rod = 1; rod <= kRodCount; ++rod) {
    digitBack_[rod] = Surface(kBetDigitSize, "save:digit" + std::to_string(rod));
    for (int place = 1; place <= kBeadPlaceCount; ++place) {
      beadBack_[rod][place] =
          Surface(kBeadSize, "save:bead" + std::to_string(rod) + "-" + std::to_string(place));
    }
  }
  font_ = std::make_unique<Font>(FontDescription{"Times New Roman", kTextHeight, 0, kTextWeight});
  static constexpr std::string_view kSounds[] = {"magic.wav", "click.wav", "loseall.wav", "cheering.wav"};
  sounds_.LoadSoundBank(kSounds);
}

// A number out of range gives nullptr, so callers get nothing rather than reading outside the
// array.
const Bitmap* PokerDiceGame::Pic(int number) const {
  if (number < 0 || number >= static_cast<int>(pictures_.size())) return nullptr;
  return pictures_[number].get();
}

// The painter's origin is the play area's corner, so every table coordinate is relative to the
// play area, not to the window.
Painter PokerDiceGame::ScreenPainter() {
  return GetPlatform().ScreenPainter(shell_.PlayAreaOrigin());
}

// The backgrounds come from the table picture itself, which is what the screen shows under
// each of these places once the table, the flame and the controls are drawn; so a part of the
// play area hidden by a small window is still right when the window grows.
void PokerDiceGame::SaveBackgrounds() {
  const Bitmap* table = Pic(kTablePicture);
  const Point origin = shell_.PlayAreaOrigin();
  auto save = [&](Bitmap& into, Point at) {
    Painter painter(into);
    const Rect area{at.x, at.y, into.Width(), into.Height()};
    // With no table picture, the background is copied from the screen at the same place, moved by
    // the play area's origin.
    if (table != nullptr) {
      painter.Copy({0, 0}, *table, area);
    } else {
      painter.Copy({0, 0}, GetPlatform().Screen(),
                   Rect{area.left + origin.x, area.top + origin.y, area.width, area.height});
    }
  };
  save(*panelBack_, {kMessagePanel.left, kMessagePanel.top});
  for (int p = 1; p <= 2; ++p) {
    save(*coinBack_[p], {kCoinAreas[p].left, kCoinAreas[p].top});
    save(*nameBack_[p], {kNameAreas[p].left, kNameAreas[p].top});
    save(*markerBack_[p], {kTurnMarkerPlaces[p].left, kTurnMarkerPlaces[p].top});
    for (int i = 1; i <= kDiceCount; ++i) save(*smallDieBack_[p][i], kSmallDiePlaces[p][i]);
  }
  for (int i = 1; i <= kDiceCount; ++i) save(*bigDieBack_[i], kBigDiePlaces[i]);
  for (int rod = 1; rod <= kRodCount; ++rod) {
    save(*digitBack_[rod], kBetDigitPlaces[rod]);
    for (int place = 1; place <= kBeadPlaceCount; ++place)
      save(*beadBack_[rod][place], kBeadPlaces[rod][place]);
  }
}

void PokerDiceGame::EraseTo(Bitmap& saved, Point at) {
  ScreenPainter().Copy(at, saved);
}

// Tiles only when the client area is larger than the play area in either direction. Edge tiles are
// cut to fit: with a client width of 1000 and tiles 256 wide, the last tile at x=768 is 232 wide.
// The play area is drawn over the tiles afterwards.
void PokerDiceGame::DrawTiles() {
  const Size client = shell_.MeasuredClientSize();
  if (client.width <= kPlayAreaSize.width && client.height <= kPlayAreaSize.height) return;
  const Bitmap* tile = Pic(kTilePicture);
  Painter painter = GetPlatform().ScreenPainter();  // from the client area's own corner
  for (int y = 0; y < client.height; y += kTilePictureSize.height) {
    for (int x = 0; x < client.width; x += kTilePictureSize.width) {
      const int width = std::min(kTilePictureSize.width, client.width - x);
      const int height = std::min(kTilePictureSize.height, client.height - y);
      painter.Copy({x, y}, tile, Rect{0, 0, width, height});
    }
  }
}

// Draws the table bottom up: tiles, the table picture, the flame, the side controls, the marker,
// the plate, the names, coins, dice and abacus. Backgrounds are saved only on the first paint,
// after the controls are drawn, because the fallback in SaveBackgrounds copies from the screen.
// paintingNow_ keeps a limited bet from clicking during the repaint.
void PokerDiceGame::Paint() {
  betFocus_.Forget();
  // A screen drawn anew shows no advice until it is asked for again.
  hintShown_ = false;
  hintMarks_ = {};
  const PreferencesBlock& prefs = Prefs();
  paintingNow_ = true;
  DrawTiles();
  ScreenPainter().Copy({0, 0}, Pic(kTablePicture), Rect{0, 0, kPlayAreaSize.width, kPlayAreaSize.height});
  DrawRollsLeft();
  DrawControl(pokerdice::kSoundEffectsControl, prefs.SoundEffectsOn != 0 ? 1 : 0);
  DrawControl(pokerdice::kMusicControl, prefs.MusicOn != 0 ? 1 : 0);
  for (int k : {pokerdice::kQuitControl, pokerdice::kFasterControl, pokerdice::kSlowerControl,
                pokerdice::kMusicFileControl, pokerdice::kHelpControl}) {
    DrawControl(k, 0);
  }
  DrawControl(pokerdice::kAcesWildControl, prefs.AcesWild != 0 ? 1 : 0);
  if (FirstPaint) SaveBackgrounds();
  const int player = CurrentPlayer();
  ScreenPainter().Copy({kTurnMarkerPlaces[player].left, kTurnMarkerPlaces[player].top},
                       Pic(kTurnMarkerPictures[player]));
  ScreenPainter().Copy({kOptionsPlate.left, kOptionsPlate.top}, Pic(kOptionsPlatePicture));
  DrawNames();
  DrawCoins(1);
  DrawCoins(2);
  DrawDiceOnTable();
  DrawAbacus(false);
  DrawBetDigits();
  paintingNow_ = false;

  // There are three cases: a resumed game shows its kept panel; a fresh game picks a first player
  // and deals a hand; any later repaint shows the announcement panel or the coach.
  if (FirstPaint && resumed_) {
    // A game taken up again: the panel as it was left, result or announcement.
    FirstPaint = false;
    if (OptionsShown) DrawPanel();
  } else if (FirstPaint) {
    ChooseFirstPlayer();
    StartNewHand();
    FirstPaint = false;
    // The coach is prepared only after the first hand has started.
    PrepareCoachInBackground();
  } else {
    // Between hands a repaint names the player who begins the next one.
    if (HandOver) {
      HandOver = false;
      FillAnnouncement();
      OptionsShown = true;
    }
    if (OptionsShown) {
      FillAnnouncement();
      DrawPanel();
    } else {
      DrawCoachOverlay();
    }
  }
  ShowBetFocus();
  // The welcome flag is cleared before the welcome is shown, so it appears only once.
  if (Prefs().PokerShowWelcome != 0) {
    Prefs().PokerShowWelcome = 0;
    ShowPokerWelcome();
  }
}

// An unknown control number draws nothing; any nonzero state draws the control's on picture.
void PokerDiceGame::DrawControl(int k, int state) {
  const SideControl* control = FindSideControl(k);
  if (control == nullptr) return;
  ScreenPainter().Copy({control->place.left, control->place.top},
                       Pic(state != 0 ? control->onPicture : control->offPicture));
}

const SideControlHits& PokerDiceGame::SideControls() const {
  return kPokerDiceSideControls;
}

// Centres the text in `width`: text 150 wide in a width of 200 starts at left+25. Text wider than
// `width` starts left of `left`.
void PokerDiceGame::DrawCentredText(int left, int width, int top, const std::string& text,
                                    TextColour colour) {
  if (text.empty()) return;
  const int x = left + (width - font_->TextWidth(text)) / 2;
  ScreenPainter().Text({x, top}, text, *font_, ToRgb(colour));
}

// Showing the panel also marks the options as shown. Empty lines are skipped but keep their slot,
// so the lines after them stay on their own rows.
void PokerDiceGame::DrawPanel() {
  OptionsShown = true;
  ClearPanel();
  const int count = std::clamp(MessageLineCount, 0, kPanelLineCount);
  const Font& font = PanelFontForLines();
  // A smaller font stands on the same baselines as the usual one.
  const int drop = font_->Ascent() - font.Ascent();
  for (int i = 0; i < count; ++i) {
    const std::string& line = MessageLines[static_cast<std::size_t>(i)];
    if (line.empty()) continue;
    const int x = kMessagePanel.left + (kMessagePanel.width - font.TextWidth(line)) / 2;
    ScreenPainter().Text({x, kPanelFirstLineTop + kPanelLineStep * i + drop}, line, font,
                         ToRgb(kPanelTextColour));
  }
}

// Heights at or above the usual one return the usual font. Each smaller height is made once, on
// first use, and kept in panelFonts_ under its own height.
const Font& PokerDiceGame::PanelFont(int height) {
  if (height >= kTextHeight) return *font_;
  std::unique_ptr<Font>& font = panelFonts_[static_cast<std::size_t>(height)];
  if (!font) font = std::make_unique<Font>(FontDescription{"Times New Roman", height, 0, kTextWeight});
  return *font;
}

// A panel is written in one size: the usual one, or for a panel whose widest line is too wide for
// the marble (a long name, the grant of 5,000 coins) the largest smaller one that lets it fit, so
// its lines stay even. Spilling over the frame, a line would stay there when the panel is cleared.
const Font& PokerDiceGame::PanelFontForLines() {
  const int count = std::clamp(MessageLineCount, 0, kPanelLineCount);
  const auto widest = [&](const Font& font) {
    int width = 0;
    for (int i = 0; i < count; ++i)
      width = std::max(width, font.TextWidth(MessageLines[static_cast<std::size_t>(i)]));
    return width;
  };
  int height = kTextHeight;
  while (height > kSmallestPanelTextHeight && widest(PanelFont(height)) > kPanelTextRoom) --height;
  return PanelFont(height);
}

void PokerDiceGame::ClearPanel() {
  EraseTo(*panelBack_, {kMessagePanel.left, kMessagePanel.top});
}

// Both name areas are erased before either name is drawn.
void PokerDiceGame::DrawNames() {
  for (int p = 1; p <= 2; ++p) EraseTo(*nameBack_[p], {kNameAreas[p].left, kNameAreas[p].top});
  DrawCentredText(kNameTextLeft, kNameTextWidth, kNameTextTops[1], NameText(Prefs().Player1Name),
                  kNameTextColour);
  DrawCentredText(kNameTextLeft, kNameTextWidth, kNameTextTops[2], SecondPlayerName(), kNameTextColour);
}

void PokerDiceGame::DrawCoins(int player) {
  EraseTo(*coinBack_[player], {kCoinAreas[player].left, kCoinAreas[player].top});
  // The computer's coins are its own affair.
  if (player == 2 && SecondIsComputer()) return;
  const std::uint32_t coins = player == 1 ? Prefs().Player1Coins : Prefs().Player2Coins;
  DrawCentredText(kNameTextLeft, kNameTextWidth, kCoinTextTops[player], FormatCoins(coins), kNameTextColour);
}

// The flame shows the rolls left, the total minus those made: with 3 rolls and 1 made, the picture
// for 2 left out of 3.
void PokerDiceGame::DrawRollsLeft() {
  ScreenPainter().Copy({kRollFlamePlace.left, kRollFlamePlace.top},
                       Pic(FlamePictureFor(NumberOfRolls(), NumberOfRolls() - RollsMade)));
}

// Erases the other seat's marker (3 - now swaps seats 1 and 2), redraws both coin counts, then
// blinks the current marker twice, 250 ms on and 250 ms off, and leaves it shown: about one second
// in all.
void PokerDiceGame::RunTurnMarker() {
  const int now = CurrentPlayer();
  const int other = 3 - now;
  EraseTo(*markerBack_[other], {kTurnMarkerPlaces[other].left, kTurnMarkerPlaces[other].top});
  DrawCoins(1);
  DrawCoins(2);
  const Point at{kTurnMarkerPlaces[now].left, kTurnMarkerPlaces[now].top};
  for (int blink = 0; blink < 2; ++blink) {
    ScreenPainter().Copy(at, Pic(kTurnMarkerPictures[now]));
    Wait(250);
    EraseTo(*markerBack_[now], at);
    Wait(250);
  }
  ScreenPainter().Copy(at, Pic(kTurnMarkerPictures[now]));
}

void PokerDiceGame::DrawDiceOnTable() {
  for (int i = 1; i <= kDiceCount; ++i) {
    const int face = TableDice[i];
    // Dice off the table, and faces outside 1 to 6, are left undrawn.
    if (!OnTable[i] || face < 1 || face > 6) continue;
    Painter painter = ScreenPainter();
    // The AND with the mask clears the die's outline on the screen, and the OR then puts the last
    // animation frame, the die at rest, into that cleared outline.
    painter.Copy(kBigDiePlaces[i], Pic(kBigDieMask), RasterOp::And);
    painter.Copy(kBigDiePlaces[i], Pic(kBigDiePictures[face][kFrameCount]), RasterOp::Or);
  }
  // Once a hand is settled both rows stay up until the next dice move.
  if (FirstPlayerDone || ClearRowsPending) DrawSmallDiceRow(1);
  if (SecondPlayerDone || ClearRowsPending) DrawSmallDiceRow(2);
}

// Each small die is composed in a work surface over its saved background and reaches the screen in
// one copy, so the mask and face steps are never seen on their own.
void PokerDiceGame::DrawSmallDiceRow(int player) {
  const PlayerHand& hand = Hand(player);
  for (int i = 1; i <= kDiceCount; ++i) {
    const int face = hand.Dice[i];
    if (face < 1 || face > 6) continue;
    ComposeDie(*smallDieWork_[i], *smallDieBack_[player][i], kSmallDieMask, kSmallDiePictures[face],
               kSmallDieDrawSize);
    ScreenPainter().Copy(kSmallDiePlaces[player][i], *smallDieWork_[i]);
  }
}

void PokerDiceGame::ComposeDie(Bitmap& work, const Bitmap& background, int maskPicture, int facePicture,
                               Size size) {
  Painter painter(work);
  painter.Copy({0, 0}, background);
  const Rect part{0, 0, size.width, size.height};
  painter.Copy({0, 0}, Pic(maskPicture), part, RasterOp::And);
  painter.Copy({0, 0}, Pic(facePicture), part, RasterOp::Or);
}

// Every bead place on every rod is erased first, then a bead is drawn wherever BeadAt says the
// rod's digit uses that place. The click sounds when asked for, or when LimitBet returns true
// outside a repaint.
void PokerDiceGame::DrawAbacus(bool withSound) {
  const bool limited = LimitBet();
  const std::uint32_t bet = Prefs().PokerBet;
  Painter painter = ScreenPainter();
  for (int rod = 1; rod <= kRodCount; ++rod) {
    for (int place = 1; place <= kBeadPlaceCount; ++place)
      painter.Copy(kBeadPlaces[rod][place], *beadBack_[rod][place]);
  }
  for (int rod = 1; rod <= kRodCount; ++rod) {
    const int digit = RodDigit(bet, rod);
    for (int place = 1; place <= kBeadPlaceCount; ++place) {
      if (BeadAt(digit, place)) painter.Copy(kBeadPlaces[rod][place], Pic(kBeadPicture));
    }
  }
  if (withSound || (limited && !paintingNow_)) sounds_.PlaySoundEffect(kClick);
}

void PokerDiceGame::DrawBetDigits() {
  // When LimitBet returns true outside a repaint, the abacus is redrawn with its click so the
  // beads match the limited bet.
  if (LimitBet() && !paintingNow_) DrawAbacus(true);
  const std::uint32_t bet = Prefs().PokerBet;
  Painter painter = ScreenPainter();
  bool leading = true;
  for (int rod = kRodCount; rod >= 1; --rod) {
    painter.Copy(kBetDigitPlaces[rod], *digitBack_[rod]);
    const int digit = RodDigit(bet, rod);
    // Leading zeros are left blank from the highest rod down, but rod 1 always shows its digit: a
    // bet of 0 shows "0", and 4,250 on seven rods shows blanks and then 4, 2, 5, 0.
    if (leading && digit == 0 && rod > 1) continue;
    leading = false;
    painter.Copy(kBetDigitPlaces[rod], Pic(kBetDigitPictures[static_cast<std::size_t>(digit)]));
  }
}

}  // namespace dakto
