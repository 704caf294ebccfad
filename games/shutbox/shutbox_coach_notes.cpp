// Shut The Box: the coach's notes on the board. Its advice is written on the felt above where the
// dice land, with a brass frame around each box to shut (a red one around a box to open again) and
// around the one-die control; the chances are written on the wood below the controls.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "games/shutbox/shutbox_areas.h"
#include "games/shutbox/shutbox_game.h"
#include "shell/preferences.h"

namespace dakto {

using namespace shutbox;

namespace {

constexpr Rgb kChalk{244, 233, 200};
constexpr Rgb kShadow{28, 20, 10};
constexpr Rgb kBrass{236, 190, 72};
constexpr Rgb kBrassDark{110, 78, 18};
constexpr Rgb kRedFrame{196, 56, 40};
// The sizes the notes are written in, largest first: the largest that lets every line fit.
constexpr std::array<int, 2> kChancesSizes = {15, 13};
constexpr std::array<int, 2> kHintSizes = {13, 11};
constexpr int kLineStep = 17;
constexpr int kFrameWidth = 4;

std::string Percent(double chance) {
  const int whole = static_cast<int>(std::lround(chance * 100));
  if (whole >= 100 && chance < 1.0) return ">99%";
  if (whole <= 0 && chance > 0.0) return "<1%";
  return std::to_string(whole) + "%";
}

std::string Joined(const std::vector<int>& boxes, const char* between, const char* last) {
  std::string text;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (i > 0) text += i + 1 == boxes.size() ? last : between;
    text += std::to_string(boxes[i]);
  }
  return text;
}

std::string MoveTitle(const CoachMove& move) {
  switch (move.kind) {
    case MoveKind::ThrowTwoDice:
      return "THROW TWO DICE";
    case MoveKind::ThrowOneDie:
      return "THROW ONE DIE";
    case MoveKind::ShutBoxes:
      return "SHUT " + Joined(BoxesOf(move.boxes), ", ", " AND ");
    case MoveKind::EndTurn:
      return "NOTHING TO SHUT: END THE TURN";
  }
  return {};
}

std::string MoveLabel(const CoachMove& move) {
  switch (move.kind) {
    case MoveKind::ThrowTwoDice:
      return "TWO DICE";
    case MoveKind::ThrowOneDie:
      return "ONE DIE";
    case MoveKind::ShutBoxes:
      return Joined(BoxesOf(move.boxes), "+", "+");
    case MoveKind::EndTurn:
      return "END";
  }
  return {};
}

// The advice in three lines: the move, what it is worth, the next best moves.
std::vector<std::string> HintLines(const std::vector<CoachMove>& moves, int mover) {
  const CoachMove& best = moves.front();
  char worth[64];
  std::snprintf(worth, sizeof worth, "WINS %s, LEAVES %.1f", Percent(best.value.odds.Of(mover)).c_str(),
                best.value.leftSum);
  std::vector<std::string> lines = {MoveTitle(best), worth};
  std::string others;
  for (std::size_t i = 1; i < moves.size() && i < 3; ++i) {
    others += (i == 1 ? "OR " : ", ") + MoveLabel(moves[i]) + " " + Percent(moves[i].value.odds.Of(mover));
  }
  if (!others.empty()) lines.push_back(others);
  return lines;
}

}  // namespace

// The fonts are opened when a note is first written: most games never need them, and a font
// file is read whole.
const Font& ShutTheBoxGame::NoteFont(int height) {
  std::unique_ptr<Font>& font = noteFonts_[static_cast<std::size_t>(std::clamp(height, 0, 15))];
  if (!font) font = std::make_unique<Font>(FontDescription{"Times New Roman", height, 0, 700});
  return *font;
}

template <std::size_t N>
const Font& ShutTheBoxGame::NoteFontFor(const std::vector<std::string>& lines, int width,
                                        const std::array<int, N>& sizes) {
  const auto fits = [&](const Font& font) {
    return std::all_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return font.TextWidth(line) <= width; });
  };
  for (int height : sizes) {
    if (fits(NoteFont(height))) return NoteFont(height);
  }
  return NoteFont(sizes.back());
}

void ShutTheBoxGame::WriteNote(Point at, const std::string& text, const Font& font) {
  Painter painter = ScreenPainter();
  painter.Text({at.x + 1, at.y + 1}, text, font, kShadow);
  painter.Text(at, text, font, kChalk);
}

void ShutTheBoxGame::DrawHint() {
  if (hintMoves_.empty()) return;
  const CoachMove& best = hintMoves_.front();
  markedBoxes_ = 0;
  if (best.kind == MoveKind::ShutBoxes) {
    for (int n = 1; n <= 9; ++n) {
      const bool advised = (best.boxes & BoxBit(n)) != 0;
      if (advised && !BoxShut[n]) DrawBoxMark(n, true);
      if (!advised && BoxInThrow[n]) DrawBoxMark(n, false);
      if ((advised && !BoxShut[n]) || (!advised && BoxInThrow[n])) markedBoxes_ |= BoxBit(n);
    }
  }
  markedOneDie_ = best.kind == MoveKind::ThrowOneDie && TwoDice;
  if (markedOneDie_) DrawFrame(kOneDieMarkRect, kBrass);
  std::vector<std::string> lines = HintLines(hintMoves_, Player1ToMove ? 1 : 2);
  if (best.kind == MoveKind::EndTurn && OpenMask() == 0) lines.front() = "ALL SHUT: END THE TURN";
  const Font& font = NoteFontFor(lines, kHintRect.width - 4, kHintSizes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int x = kHintRect.left + (kHintRect.width - font.TextWidth(lines[i])) / 2;
    WriteNote({x, kHintRect.top + static_cast<int>(i) * kLineStep}, lines[i], font);
  }
}

void ShutTheBoxGame::EraseHint() {
  EraseArea(kAreaHint);
  for (int n = 1; n <= 9; ++n) {
    if ((markedBoxes_ & BoxBit(n)) != 0) RedrawBox(n);
  }
  if (markedOneDie_) EraseArea(kAreaOneDie);
  markedBoxes_ = 0;
  markedOneDie_ = false;
}

void ShutTheBoxGame::DrawChances() {
  EraseArea(kAreaChances);
  const PreferencesBlock& prefs = shell_.Preferences();
  const Odds odds = ChancesNow();
  // A seat without a name still needs a label beside its chance.
  std::string first = NameText(prefs.Player1Name);
  std::string second = prefs.StbVsComputer != 0 ? "COMPUTER" : NameText(prefs.Player2Name);
  if (first.empty()) first = "FIRST";
  if (second.empty()) second = "SECOND";
  const std::string line = first + " " + Percent(odds.first) + "     " + second + " " + Percent(odds.second) +
                           "     TIE " + Percent(odds.Tie());
  const Font& font = NoteFontFor({line}, kChancesRect.width, kChancesSizes);
  const int x = kChancesRect.left + (kChancesRect.width - font.TextWidth(line)) / 2;
  WriteNote({x, kChancesRect.top + (kChancesRect.height - font.CellHeight()) / 2}, line, font);
}

// A frame just inside the rectangle: a dark line outside a bright one.
void ShutTheBoxGame::DrawFrame(Rect rect, Rgb color) {
  Painter painter = ScreenPainter();
  const auto frame = [&](Rect r, int width, Rgb c) {
    painter.FillRect({r.left, r.top, r.width, width}, c);
    painter.FillRect({r.left, r.top + r.height - width, r.width, width}, c);
    painter.FillRect({r.left, r.top, width, r.height}, c);
    painter.FillRect({r.left + r.width - width, r.top, width, r.height}, c);
  };
  frame(rect, kFrameWidth + 1, kBrassDark);
  frame({rect.left + 1, rect.top + 1, rect.width - 2, rect.height - 2}, kFrameWidth - 1, color);
}

void ShutTheBoxGame::DrawBoxMark(int n, bool toShut) {
  DrawFrame(BoxRect(n), toShut ? kBrass : kRedFrame);
}

void ShutTheBoxGame::RedrawBox(int n) {
  Painter painter = ScreenPainter();
  if (BoxShut[n] || BoxInThrow[n]) {
    painter.Copy({BoxLeft[n], kBoxTop}, Pic(kShutBoxPicture));
    return;
  }
  EraseArea(n);
  painter.Copy({BoxLeft[n], kLidTop}, Pic(kLidPicture));
}

}  // namespace dakto
