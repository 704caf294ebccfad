// 10,000: the room at rest — pictures, saved backgrounds, panes, panel, names, scores, arrow.
#include <algorithm>
#include <string>

#include "games/tenthou/tenthou_game.h"
#include "platform/platform.h"
#include "shell/preferences.h"
#include "shell/side_controls.h"

namespace dakto {

using namespace tenthou;

namespace {

constexpr Rgb kInk{0, 0, 0};

// The pictures the room draws, by resource number: board, digits, dice, controls, arrow,
// panes, tile and panel.
bool UsedPicture(int n) {
  return n == kBoardBitmap || (n >= kFirstDigitBitmap && n <= kFirstDigitBitmap + 9) ||
         (n >= 79 && n <= 139) || n == kTileBitmap || n == kPanelBitmap;
}

std::unique_ptr<Bitmap> SaveOf(Rect place, const std::string& name) {
  return std::make_unique<Bitmap>(place.width, place.height, "save:" + name);
}

}  // namespace

void TenThouGame::LoadMedia() {
  for (int n = 1; n < static_cast<int>(pictures_.size()); ++n) {
    if (UsedPicture(n)) pictures_[n] = Bitmap::Load("BITMAP_" + std::to_string(n));
  }
  panesSave_ = SaveOf(kPanelRect, "panes");
  for (int seat = 1; seat <= 2; ++seat) {
    const SeatPlaces& places = kSeats[seat - 1];
    const std::string s = std::to_string(seat);
    turnBoxSave_[seat] = SaveOf(places.turnBox, "turn" + s);
    totalBoxSave_[seat] = SaveOf(places.totalBox, "total" + s);
    plateSave_[seat] = SaveOf(places.namePlate, "plate" + s);
    arrowSave_[seat] = SaveOf(places.arrowPlace, "arrow" + s);
  }
  for (int die = 1; die <= kDiceCount; ++die)
    restSave_[die] = SaveOf(RestPlace(die), "rest" + std::to_string(die));
  static constexpr std::string_view kSounds[] = {"shh.wav",   "money.wav", "note1.wav", "note2.wav",
                                                 "note3.wav", "note4.wav", "note5.wav", "note6.wav",
                                                 "note7.wav", "note8.wav", "ohno.wav"};
  sounds_.LoadSoundBank(kSounds);
}

const Bitmap* TenThouGame::Pic(int number) const {
  if (number < 0 || number >= static_cast<int>(pictures_.size())) return nullptr;
  return pictures_[number].get();
}

Painter TenThouGame::ScreenPainter() {
  return GetPlatform().ScreenPainter(shell_.PlayAreaOrigin());
}

// The copies come from the board picture itself, which is what the screen holds there right
// after the board is drawn; so a part of the play area outside a small window is still right.
void TenThouGame::TakeSaveUnders() {
  const Bitmap* board = Pic(kBoardBitmap);
  auto take = [&](Bitmap& save, Rect place) {
    Painter painter(save);
    if (board != nullptr) {
      painter.Copy({0, 0}, *board, place);
    } else {
      const Point origin = shell_.PlayAreaOrigin();
      painter.Copy({0, 0}, GetPlatform().Screen(),
                   Rect{place.left + origin.x, place.top + origin.y, place.width, place.height});
    }
  };
  take(*panesSave_, kPanelRect);
  for (int seat = 1; seat <= 2; ++seat) {
    const SeatPlaces& places = kSeats[seat - 1];
    take(*turnBoxSave_[seat], places.turnBox);
    take(*totalBoxSave_[seat], places.totalBox);
    take(*plateSave_[seat], places.namePlate);
    take(*arrowSave_[seat], places.arrowPlace);
  }
  for (int die = 1; die <= kDiceCount; ++die) take(*restSave_[die], RestPlace(die));
}

void TenThouGame::Restore(const Bitmap& saved, Rect place) {
  ScreenPainter().Copy({place.left, place.top}, saved);
}

void TenThouGame::DrawTiles() {
  const Size client = shell_.MeasuredClientSize();
  if (client.width <= kBoardSize.width && client.height <= kBoardSize.height) return;
  const Bitmap* tile = Pic(kTileBitmap);
  Painter painter = GetPlatform().ScreenPainter();  // the client area's own corner
  for (int y = 0; y < client.height; y += kTileSize.height) {
    for (int x = 0; x < client.width; x += kTileSize.width) {
      const int width = std::min(kTileSize.width, client.width - x);
      const int height = std::min(kTileSize.height, client.height - y);
      painter.Copy({x, y}, tile, Rect{0, 0, width, height});
    }
  }
}

void TenThouGame::Paint() {
  DrawTiles();
  ScreenPainter().Copy({0, 0}, Pic(kBoardBitmap));
  const PreferencesBlock& prefs = shell_.Preferences();
  if (prefs.SoundEffectsOn != 0) DrawControl(kSoundControl, 1);
  if (prefs.MusicOn != 0) DrawControl(kMusicControl, 1);
  bool welcome = false;
  if (!FirstPaintDone) {
    TakeSaveUnders();
    FirstPaintDone = true;
    ShowOpening();
    // The welcome waits for the whole room to be drawn, so it stands over a finished screen.
    welcome = prefs.TenThouShowWelcome != 0;
  }
  DrawTurnArrow(Current());
  DrawNames();
  DrawScores(Current());
  DrawScores(3 - Current());
  DrawDiceOnTable();
  // The coach's table is read when play begins, never for the screen's first picture.
  if (coach_ && shell_.ChancesShown()) DrawChances();
  if (HintShown && !PanelShown) DrawHint();
  // The board now covers the panes: a panel still waiting for its answer goes back over them,
  // so what the player sees is what the next click or key acts on.
  if (PanelShown) {
    if (OpeningOptionsLive) {
      ReshowOpening();
    } else {
      ShowPanel();
    }
  }
  DrawPaneFocus(true);
  if (welcome) {
    shell_.Preferences().TenThouShowWelcome = 0;
    ShowWelcome();
  }
}

void TenThouGame::DrawControl(int k, int state) {
  const SideControl* control = SideControlOf(k);
  if (control == nullptr) return;
  ScreenPainter().Copy({control->rect.left, control->rect.top},
                       Pic(state != 0 ? control->onBitmap : control->offBitmap));
}

void TenThouGame::ShowPanel() {
  PanelShown = true;
  Painter painter = ScreenPainter();
  painter.Copy({kPanelRect.left, kPanelRect.top}, Pic(kPanelBitmap));
  for (int k = 0; k < PanelLineCount; ++k) {
    const std::string& line = PanelLines[k];
    const int x = kPanelLineX + (kPanelRect.width - panelFont_.TextWidth(line)) / 2;
    painter.Text({x, kPanelFirstLineY + kPanelLineStep * k}, line, panelFont_, kInk);
  }
}

void TenThouGame::HidePanel() {
  Restore(*panesSave_, kPanelRect);
  PanelShown = false;
  OpeningOptionsLive = false;
}

void TenThouGame::DrawPane(int pane, bool highlighted) {
  const PaneLabel* label = PaneLabelOf(pane);
  if (label == nullptr) return;
  ScreenPainter().Copy({label->rect.left, label->rect.top},
                       Pic(highlighted ? label->highlightedBitmap : label->normalBitmap));
}

void TenThouGame::DrawNames() {
  Painter painter = ScreenPainter();
  for (int seat = 1; seat <= 2; ++seat) {
    const SeatPlaces& places = kSeats[seat - 1];
    Restore(*plateSave_[seat], places.namePlate);
    const std::string name = SeatName(seat, true);
    painter.Text({places.nameLeft + (places.nameSpan - nameFont_.TextWidth(name)) / 2, places.nameTop}, name,
                 nameFont_, kInk);
  }
  const Point star = kSeats[Player1First ? 0 : 1].star;
  painter.Text(star, "*", nameFont_, kInk);
}

void TenThouGame::DrawNumber(const ScorePlace& place, std::int32_t value) {
  const std::string text = std::to_string(value);
  Painter painter = ScreenPainter();
  int x = place.FirstDigitX(static_cast<int>(text.size()));
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') painter.Copy({x, place.top}, Pic(kFirstDigitBitmap + (ch - '0')));
    x += kDigitStep;
  }
}

void TenThouGame::DrawScores(int seat) {
  const SeatPlaces& places = kSeats[seat - 1];
  Restore(*turnBoxSave_[seat], places.turnBox);
  Restore(*totalBoxSave_[seat], places.totalBox);
  DrawNumber(places.turnScore, TurnScore[seat]);
  DrawNumber(places.totalScore, TotalScore[seat]);
}

void TenThouGame::DrawTurnArrow(int seat) {
  const Rect place = kSeats[seat - 1].arrowPlace;
  ScreenPainter().Copy({place.left, place.top}, Pic(kTurnArrowBitmap));
}

void TenThouGame::EraseTurnArrow(int seat) {
  Restore(*arrowSave_[seat], kSeats[seat - 1].arrowPlace);
}

// The arrow leaves the other seat, the scores are brought up to date, and the arrow blinks
// twice at the player to move and stays.
void TenThouGame::ShowTurnChange() {
  const int seat = Current();
  EraseTurnArrow(3 - seat);
  DrawScores(seat);
  DrawScores(3 - seat);
  for (int blink = 0; blink < 2; ++blink) {
    DrawTurnArrow(seat);
    Wait(250);
    EraseTurnArrow(seat);
    Wait(250);
  }
  DrawTurnArrow(seat);
}

}  // namespace dakto
