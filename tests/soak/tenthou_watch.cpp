#include "tests/soak/tenthou_watch.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "games/tenthou/tenthou_game.h"

namespace dakto::testing {

using namespace tenthou;

namespace {

// A spot of the window panes that no pane label and no keyboard focus round one covers: it shows
// the board unless the panel is up.
constexpr Point kPanesSpot{300, 80};

std::vector<int> HistoryOf(const TenThouGame& game) {
  std::vector<int> panes;
  for (int i = 0; i < game.TakeHistory.Count(); ++i) panes.push_back(game.TakeHistory.At(i));
  return panes;
}

// The one pane that `longer` holds beyond `shorter`, when it is `shorter` with one pane added.
int OneMore(const std::vector<int>& shorter, const std::vector<int>& longer) {
  if (longer.size() != shorter.size() + 1) return 0;
  std::vector<int> a = shorter, b = longer;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  std::vector<int> extra;
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(extra));
  return extra.size() == 1 && std::includes(b.begin(), b.end(), a.begin(), a.end()) ? extra[0] : 0;
}

const Bitmap* Board() {
  static const std::unique_ptr<Bitmap> board = Bitmap::Load("BITMAP_66");
  return board.get();
}

}  // namespace

std::string TenThouWatch::Check(const TenThouGame& game, const Bitmap& screen, Point origin) {
  std::ostringstream fault;
  for (int seat = 1; seat <= 2; ++seat) {
    for (std::int32_t score : {game.TurnScore[seat], game.TotalScore[seat]}) {
      if (score < 0 || score % 50 != 0) fault << "seat " << seat << " has a score of " << score << "; ";
    }
  }
  for (int die = 1; die <= 6; ++die) {
    if (game.OnTable[die] && !game.InPlay[die]) fault << "die " << die << " lies on the table set aside; ";
    if (game.DieValue[die] < 1 || game.DieValue[die] > 6)
      fault << "die " << die << " shows " << game.DieValue[die] << "; ";
  }
  if (game.TakeHistory.Count() > 6) fault << game.TakeHistory.Count() << " takes recorded; ";
  if (game.LastDieBonus < kStartingBonus || game.LastDieBonus % 500 != 0)
    fault << "a bonus of " << game.LastDieBonus << "; ";
  // Every flag of a panel needs the panel.
  if (!game.PanelShown &&
      (game.OpeningOptionsLive || game.GameOver || game.DisasterPending || game.NewGameOnDismiss)) {
    fault << "a panel's flag is set with no panel shown; ";
  }
  // Without a panel the panes show; a repaint may hide a panel that is still in force, so the
  // other way round is not checked.
  const Point spot{origin.x + kPanesSpot.x, origin.y + kPanesSpot.y};
  const bool onScreen = spot.x >= 0 && spot.y >= 0 && spot.x < screen.Width() && spot.y < screen.Height();
  if (!game.PanelShown && Board() != nullptr && onScreen &&
      screen.Pixel(spot.x, spot.y) != Board()->Pixel(kPanesSpot.x, kPanesSpot.y)) {
    fault << "no panel is shown but the panes are covered; ";
  }
  fault << CheckTurnScore(game);
  return fault.str();
}

std::string TenThouWatch::CheckTurnScore(const TenThouGame& game) {
  std::ostringstream fault;
  const int seat = game.Current();
  const std::vector<int> history = HistoryOf(game);
  const std::int32_t score = game.TurnScore[seat];
  if (game.FirstRollOfTurn && score != 0 && !game.PanelShown)
    fault << "a turn not yet rolled holds " << score << "; ";
  // Only one step of one person's turn can be followed.
  const bool sameTurn = game_ == &game && seat_ == seat && !game.FirstRollOfTurn && !firstRoll_;
  if (sameTurn && !game.DisasterThisRoll) {
    // The scores the last step may have left: unchanged after a roll, a refusal or nothing; moved
    // by a pane's points (and the bonus) after a take or a give-back. A roll that empties a
    // history of one pane looks like giving that pane back, so both are allowed then.
    std::vector<std::int32_t> allowed;
    if (const int taken = OneMore(history_, history)) {
      allowed.push_back(turnScore_ + PanePoints(taken) +
                        (IsSinglePane(taken) && singleDieRoll_ ? bonus_ : 0));
    } else if (const int given = OneMore(history, history_)) {
      allowed.push_back(turnScore_ - PanePoints(given) - (IsSinglePane(given) ? bonus_ - kStartingBonus : 0));
      if (history.empty()) allowed.push_back(turnScore_);
    } else if (history == history_ || history.empty()) {
      allowed.push_back(turnScore_);
    }
    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), score) == allowed.end()) {
      fault << "the turn score went from " << turnScore_ << " to " << score << "; ";
    }
  }
  game_ = &game;
  seat_ = seat;
  firstRoll_ = game.FirstRollOfTurn;
  turnScore_ = score;
  bonus_ = game.LastDieBonus;
  singleDieRoll_ = game.LastDieFirstTry || game.LastDieSecondTry;
  history_ = history;
  return fault.str();
}

}  // namespace dakto::testing
