// 10,000: the coach's marks in the room. The advice numbers the panes to touch, in order, on
// little gold seals in their glass and lists the chances on a slate on the floor beside the
// second cauldron, framed like the score boxes; both players' chances are cut into the sill.
#include <algorithm>
#include <cmath>
#include <string>

#include "games/tenthou/tenthou_game.h"

namespace dakto {

using namespace tenthou;

namespace {

// The board's own colours: the score boxes' gold frame and dark face, the panes' leading.
constexpr Rgb kGold{235, 202, 129};
constexpr Rgb kSlate{24, 27, 33};
constexpr Rgb kPaleText{196, 192, 180};
constexpr Rgb kSillInk{46, 40, 34};

// A seal's centre in each pane's glass, beside its label.
struct SealPlace {
  int pane;
  Point centre;
};
constexpr SealPlace kSeals[] = {
    {kStraight, {224, 75}}, {kThreePairs, {336, 58}}, {kTriple1, {410, 54}},  {kTriple6, {485, 48}},
    {kTriple5, {218, 108}}, {kTriple4, {303, 103}},   {kTriple3, {388, 100}}, {kTriple2, {477, 102}},
    {kSingle1, {199, 156}}, {kSingle5, {268, 156}},   {kRoll, {386, 151}},    {kPass, {480, 135}},
};
constexpr int kSealHeight = 17;

// The slate on the floor to the right of the first cauldron, and the sill under the window.
constexpr Rect kSlateArea{428, 200, 162, 60};
constexpr int kSlateLineStep = 15;
constexpr Rect kSillArea{130, 180, 384, 13};

Point SealCentre(int pane) {
  for (const SealPlace& seal : kSeals) {
    if (seal.pane == pane) return seal.centre;
  }
  return {0, 0};
}

// Whole percents, or tenths where options lie close; never 100 nor 0 for what is not certain.
std::string Percent(double chance, bool tenths = false) {
  const int scale = tenths ? 10 : 1;
  long units = std::lround(chance * 100 * scale);
  if (chance < 1 - 1e-9) units = std::min<long>(units, 100 * scale - 1);
  if (chance > 1e-9) units = std::max<long>(units, 1);
  std::string text = std::to_string(units / scale);
  if (tenths) {
    text += '.';
    text += std::to_string(units % scale);
  }
  return text + " %";
}

}  // namespace

void TenThouGame::RestoreBoard(Rect area) {
  ScreenPainter().Copy({area.left, area.top}, Pic(kBoardBitmap), area);
}

// One seal per touch, numbered in order; a pane touched twice (two single 1s or 5s) has its two
// seals one above the other.
void TenThouGame::DrawHint() {
  if (Hint.options.empty()) return;
  const CoachOption& best = Hint.options.front();
  std::vector<int> order = best.panes;
  order.push_back(best.finish == TurnMove::Kind::Pass ? kPass : kRoll);
  Painter painter = ScreenPainter();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const long before = std::count(order.begin(), order.begin() + static_cast<long>(i), order[i]);
    const long touches = std::count(order.begin(), order.end(), order[i]);
    Point c = SealCentre(order[i]);
    c.y += static_cast<int>(2 * before - (touches - 1)) * (kSealHeight + 1) / 2;
    const std::string number = std::to_string(i + 1);
    const int textWidth = badgeFont_.TextWidth(number);
    const int width = std::max(kSealHeight, textWidth + 6);
    const Rect seal{c.x - width / 2, c.y - kSealHeight / 2, width, kSealHeight};
    // A round seal (a pill, were a number ever wider): caps and a middle. Dark with a gold rim,
    // as the score boxes are, it stands out on every colour of glass.
    const auto pill = [&](int inset, Rgb color) {
      const int h = kSealHeight - 2 * inset;
      painter.FillEllipse({seal.left + inset, seal.top + inset, h, h}, color);
      painter.FillEllipse({seal.Right() - inset - h, seal.top + inset, h, h}, color);
      painter.FillRect({seal.left + kSealHeight / 2, seal.top + inset, width - kSealHeight, h}, color);
    };
    pill(0, kSlate);
    pill(1, kGold);
    pill(2, kSlate);
    painter.Text({c.x - textWidth / 2, seal.top + (kSealHeight - badgeFont_.CellHeight()) / 2}, number,
                 badgeFont_, kGold);
  }
  // The slate: the best first, in gold, then the alternatives.
  const int lines = static_cast<int>(Hint.options.size());
  const Rect slate{kSlateArea.left, kSlateArea.top, kSlateArea.width, 6 + kSlateLineStep * lines};
  painter.FillRect(slate, kGold);
  painter.FillRect({slate.left + 1, slate.top + 1, slate.width - 2, slate.height - 2}, kSlate);
  for (int k = 0; k < lines; ++k) {
    const CoachOption& option = Hint.options[k];
    const Rgb ink = k == 0 ? kGold : kPaleText;
    const int y = slate.top + 3 + kSlateLineStep * k;
    const std::string percent = Percent(option.chance, true);
    const int percentLeft = slate.Right() - 6 - nameFont_.TextWidth(percent);
    std::string words = OptionWords(option);
    // Long lists of takes lose their first panes: the seals show the best one's in full.
    while (nameFont_.TextWidth(words) > percentLeft - slate.left - 12 &&
           words.find(", ") != std::string::npos)
      words.replace(0, words.find(", ") + 1, "...");
    painter.Text({slate.left + 6, y}, words, nameFont_, ink);
    painter.Text({percentLeft, y}, percent, nameFont_, ink);
  }
}

void TenThouGame::EraseHint() {
  for (const SealPlace& seal : kSeals) {
    // The panes of single 1s and 5s may have held two seals, one above the other.
    const int seals = seal.pane == kSingle1 || seal.pane == kSingle5 ? 2 : 1;
    const int height = seals * kSealHeight + (seals - 1) + 3;
    RestoreBoard({seal.centre.x - 20, seal.centre.y - height / 2, 41, height});
  }
  RestoreBoard(kSlateArea);
  // A label or the focus may have lain under a seal's edge.
  DrawPaneFocus(true);
}

void TenThouGame::DrawChances(const CoachChances& chances) {
  EraseChances();
  if (!Coach().HasTable()) return;
  const std::string text = SeatName(1, true) + "  " + Percent(chances.first) + "          " +
                           SeatName(2, true) + "  " + Percent(chances.second);
  const int x = kSillArea.left + (kSillArea.width - nameFont_.TextWidth(text)) / 2;
  ScreenPainter().Text({x, kSillArea.top}, text, nameFont_, kSillInk);
}

void TenThouGame::EraseChances() {
  RestoreBoard(kSillArea);
}

}  // namespace dakto
