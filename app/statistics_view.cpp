/*
 * Shows the players' statistics as a modal view. The constructor fixes the list of players. Layout
 * places the parts that never move: the game tabs, the player arrows with the name box, and the
 * Clear and Close buttons. Arrange runs from Layout and again on every Draw. It stacks the results
 * table, the figures table, the verdict and the chart below top_, and the tables' height follows
 * the current player's number of opponents. Mouse presses and keys change page_, player_ or
 * outcome_, and any outcome other than Open makes Done true. The view keeps a reference to the
 * record, so the record must outlive the view.
 */
#include "app/statistics_view.h"

#include <algorithm>

#include "app/statistics_chart.h"
#include "platform/classic_look.h"
#include "shell/statistics_table.h"

namespace dakto {
namespace {

// The largest size of the view; Layout shrinks it to fit a smaller client area.
constexpr int kWidth = 620;
constexpr int kHeight = 420;
constexpr int kMargin = 8;
constexpr int kTabWidth = 104;
constexpr int kRowHeight = 15;
constexpr int kButtonHeight = 23;
// The most opponents one table lists; any others count only in the "All" row.
constexpr std::size_t kMaxOpponentRows = 4;
constexpr Rgb kHeading{0, 0, 128};

}  // namespace

// Seated players come first, then the names in the record in its own iteration order. Empty names
// and duplicates are skipped.
StatisticsView::StatisticsView(const Statistics& record, CoachGame page, const Seats& seated)
    : record_(record), page_(GameIndex(page)) {
  const auto add = [this](const std::string& name) {
    if (!name.empty() && std::find(players_.begin(), players_.end(), name) == players_.end()) {
      players_.push_back(name);
    }
  };
  add(seated.first);
  add(seated.second);
  for (const auto& [name, unused] : record.players) add(name);
  // An empty name keeps players_ from being empty, so Player() always has an element and
  // StepPlayer never takes a modulo by zero.
  if (players_.empty()) players_.emplace_back();
}

void StatisticsView::ShowPlayer(const std::string& player) {
  const auto found = std::find(players_.begin(), players_.end(), player);
  // A name not in the list leaves the current player as it was.
  if (found != players_.end()) player_ = static_cast<int>(found - players_.begin());
}

void StatisticsView::StepPlayer(int step) {
  const int count = static_cast<int>(players_.size());
  // The double modulo keeps negative steps in range: with 3 players, player_ 0 and step -1 gives
  // (-1 % 3 + 3) % 3 = 2.
  player_ = ((player_ + step) % count + count) % count;
}

void StatisticsView::Layout(Size client) {
  const int width = std::min(kWidth, client.width);
  const int height = std::min(kHeight, client.height);
  // The view is centred in the client; when the client is smaller, it takes the client's size at
  // offset 0.
  outer_ = {std::max(0, (client.width - width) / 2), std::max(0, (client.height - height) / 2), width,
            height};
  const int left = outer_.left + classic::kBorder + kMargin;
  const int inner = width - 2 * classic::kBorder - 2 * kMargin;
  int y = outer_.top + classic::kBorder + classic::kCaptionHeight + 1 + kMargin;
  for (int g = 0; g < kRecordedGames; ++g)
    tabs_[g] = {left + g * (kTabWidth + 4), y, kTabWidth, kButtonHeight};
  const int right = left + inner;
  // The player controls are right-aligned: ">" at the right edge, then the 96 px name box, then
  // "<", each 4 px apart.
  next_ = {right - 23, y, 23, kButtonHeight};
  nameBox_ = {next_.left - 4 - 96, y, 96, kButtonHeight};
  previous_ = {nameBox_.left - 4 - 23, y, 23, kButtonHeight};
  top_ = y + kButtonHeight + 6;
  const int bottom = outer_.Bottom() - classic::kBorder - kMargin;
  // Close sits at the bottom right, with Clear 8 px to its left; Arrange uses close_.top as the
  // lower limit of the chart.
  close_ = {right - 75, bottom - kButtonHeight, 75, kButtonHeight};
  clear_ = {close_.left - 8 - 100, close_.top, 100, kButtonHeight};
  Arrange();
}

// Row count for either table. With 6 opponents it is 1 + 4 + 1 = 6, with 1 opponent it is 2, and
// with none it is also 2, which leaves room for the "No games" line.
int StatisticsView::TableRows() const {
  const auto found = record_.players.find(Player());
  const std::size_t opponents =
      found == record_.players.end() ? 0 : found->second.games[static_cast<std::size_t>(page_)].size();
  // The headings, the opponents shown, and the sum of all when there are several.
  return 1 + static_cast<int>(std::max<std::size_t>(1, std::min(opponents, kMaxOpponentRows))) +
         (opponents > 1 ? 1 : 0);
}

void StatisticsView::Arrange() {
  const int left = outer_.left + classic::kBorder + kMargin;
  const int inner = outer_.width - 2 * classic::kBorder - 2 * kMargin;
  // Both tables get the same height: 15 px per row plus 8 px.
  const int tableHeight = kRowHeight * TableRows() + 8;
  int y = top_;
  results_ = {left, y, inner, tableHeight};
  y += tableHeight + 4;
  figures_ = {left, y, inner, tableHeight};
  y += tableHeight + 4;
  verdict_ = {left, y, inner, 3 * kRowHeight};
  y += 3 * kRowHeight + 2;
  // The chart takes whatever height is left, down to 8 px above the Close button.
  chart_ = {left, y, inner, close_.top - 8 - y};
}

Rect StatisticsView::ButtonBox(int button) const {
  switch (button) {
    case kPrevious:
      return previous_;
    case kNext:
      return next_;
    case kClear:
      return clear_;
    case kClose:
      return close_;
    default:
      // Any index that is not one of the named buttons is read as a tab index.
      return tabs_[button];
  }
}

int StatisticsView::ButtonAt(Point point) const {
  // Checks the tabs first, then "<", ">", Clear and Close; the first box that holds the point
  // wins, and a point in none gives kNone.
  for (int button = 0; button <= kClose; ++button) {
    if (classic::Contains(ButtonBox(button), point)) return button;
  }
  return kNone;
}

void StatisticsView::Press(int button) {
  switch (button) {
    case kPrevious:
      StepPlayer(-1);
      return;
    case kNext:
      StepPlayer(+1);
      return;
    case kClear:
      outcome_ = Outcome::ClearPlayer;
      return;
    case kClose:
      outcome_ = Outcome::Closed;
      return;
    default:
      // Only a valid tab index changes the page.
      if (button >= 0 && button < kRecordedGames) page_ = button;
      return;
  }
}

void StatisticsView::Key(const Message& message) {
  switch (message.key) {
    case dakto::Key::Escape:
    case dakto::Key::Enter:
      outcome_ = Outcome::Closed;
      return;
    case dakto::Key::Left:
      // Left wraps, so from page 0 it goes to the last page.
      page_ = (page_ + kRecordedGames - 1) % kRecordedGames;
      return;
    case dakto::Key::Right:
    case dakto::Key::Tab:
      page_ = (page_ + 1) % kRecordedGames;
      return;
    case dakto::Key::Up:
      StepPlayer(-1);
      return;
    case dakto::Key::Down:
      StepPlayer(+1);
      return;
    default:
      return;
  }
}

void StatisticsView::HandleInput(const Message& message) {
  switch (message.kind) {
    case Message::Kind::KeyDown:
      Key(message);
      return;
    case Message::Kind::LeftDown:
      // A button acts only when the release falls over the same button that was pressed; pressed_
      // also makes that button draw pushed in. A press on the window's close box closes the view
      // at once.
      pressed_ = ButtonAt(message.point);
      if (classic::Contains(classic::CloseBoxOf(outer_), message.point)) outcome_ = Outcome::Closed;
      return;
    case Message::Kind::LeftUp:
      if (pressed_ != kNone && ButtonAt(message.point) == pressed_) Press(pressed_);
      pressed_ = kNone;
      return;
    default:
      return;
  }
}

// Sorting on the negated lastPlayed puts the latest opponent first; ties fall back to ascending
// name. Only the first kMaxOpponentRows are kept.
std::vector<std::string> StatisticsView::Opponents() const {
  std::vector<std::string> names;
  const auto found = record_.players.find(Player());
  if (found == record_.players.end()) return names;
  const auto& opponents = found->second.games[static_cast<std::size_t>(page_)];
  std::vector<std::pair<std::int64_t, std::string>> byLately;
  for (const auto& [name, tally] : opponents) byLately.emplace_back(-tally.lastPlayed, name);
  std::sort(byLately.begin(), byLately.end());
  for (std::size_t i = 0; i < byLately.size() && i < kMaxOpponentRows; ++i)
    names.push_back(byLately[i].second);
  return names;
}

// Shows columns firstColumn up to endColumn of the page's StatisticsColumns, with endColumn
// clamped to the number of columns.
void StatisticsView::DrawTable(Painter& painter, Rect box, std::size_t firstColumn, std::size_t endColumn) {
  painter.FillRect(box, classic::kWindow);
  classic::DrawSunken(painter, box);
  const Font& font = classic::DialogFont();
  const CoachGame game = Page();
  const auto& columns = StatisticsColumns(game);
  endColumn = std::min(endColumn, columns.size());
  const std::vector<std::string> opponents = Opponents();
  // The rows' texts: the headings, each opponent, and the sum of all when there are several.
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>{"Opponent"});
  for (std::size_t c = firstColumn; c < endColumn; ++c) rows[0].emplace_back(columns[c].heading);
  const auto& tallies = record_.players.contains(Player())
                            ? record_.players.at(Player()).games[static_cast<std::size_t>(page_)]
                            : std::map<std::string, GameTally>{};
  const auto addRow = [&](const std::string& name, const GameTally& tally) {
    std::vector<std::string> row{name};
    for (std::size_t c = firstColumn; c < endColumn; ++c) row.push_back(columns[c].figure(tally));
    rows.push_back(std::move(row));
  };
  // Every name from Opponents is a key in tallies, so at() finds it.
  for (const std::string& name : opponents) addRow(name, tallies.at(name));
  // The "All" row appears only when there is more than one opponent, in step with TableRows.
  if (tallies.size() > 1) addRow("All", record_.Total(Player(), game));
  std::vector<int> widths(rows[0].size(), 0);
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], font.TextWidth(row[c]));
  }
  // As many columns as fit; what room is left goes evenly between them.
  std::size_t shown = 0;
  int total = 0;
  // Columns are taken in order while their widths, plus a 6 px gap before each one after the
  // first, fit within box.width - 12. With room for 568 and widths 100, 80 and 90, all three fit
  // for a total of 270, and the gap becomes (568 - 270) / 2 = 149.
  while (shown < widths.size() && total + widths[shown] + 6 * static_cast<int>(shown) <= box.width - 12) {
    total += widths[shown++];
  }
  const int gap = shown > 1 ? std::max(6, (box.width - 12 - total) / static_cast<int>(shown - 1)) : 0;
  int y = box.top + 4;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // A shadow rule goes under the headings, and a light rule goes above the "All" row.
    if (r == 0) painter.FillRect({box.left + 2, y + kRowHeight - 1, box.width - 4, 1}, classic::kShadow);
    if (r + 1 == rows.size() && tallies.size() > 1) {
      painter.FillRect({box.left + 2, y - 1, box.width - 4, 1}, classic::kLight);
    }
    int x = box.left + 6;
    for (std::size_t c = 0; c < shown; ++c) {
      const std::string& text = rows[r][c];
      const Rgb color = r == 0 ? kHeading : classic::kText;
      // Names read from the left; figures line up on the right of their column.
      const int at = c == 0 ? x : x + widths[c] - font.TextWidth(text);
      painter.Text({at, y}, text, font, color);
      x += widths[c] + gap;
    }
    y += kRowHeight;
  }
  // With no opponents, the message takes the place of the first data row.
  if (opponents.empty()) {
    classic::Label(painter, {box.left + 6, box.top + 4 + kRowHeight},
                   "No " + std::string(GameTitle(game)) + " games recorded for " + Player() + ".");
  }
}

void StatisticsView::DrawVerdict(Painter& painter) {
  GameTally all;
  // Sums the player's totals over every game, so the verdict can compare this page with all games.
  for (int g = 0; g < kRecordedGames; ++g) AddTally(all, record_.Total(Player(), static_cast<CoachGame>(g)));
  const GameTally here = record_.Total(Player(), Page());
  const DecisionTally& h = here.decisions;
  const DecisionTally& a = all.decisions;
  // Divides best by judged; it is called only where judged is above zero.
  const auto share = [](const DecisionTally& d) {
    return PercentText(static_cast<double>(d.best) / static_cast<double>(d.judged));
  };
  std::string first = "The coach has judged none of " + Player() + "'s decisions yet.";
  if (h.judged > 0) {
    first = "Best plays: " + share(h) + " of " + std::to_string(h.judged) + " decisions here, " + share(a) +
            " in all games.  Chance of winning given away: " + PercentText(h.givenAway) + " here, " +
            PercentText(a.givenAway) + " in all.";
  } else if (a.judged > 0) {
    first = "Best plays: none judged here; " + share(a) + " of " + std::to_string(a.judged) +
            " decisions in all games, " + PercentText(a.givenAway) + " of winning given away.";
  }
  classic::Label(painter, {verdict_.left + 2, verdict_.top + 1}, first);
  int y = verdict_.top + kRowHeight + 1;
  // The hands line moves up a row when there is no costliest decision to show.
  if (const std::string costliest = CostliestText(here.decisions); !costliest.empty()) {
    classic::Label(painter, {verdict_.left + 2, y}, "Costliest decision: " + costliest);
    y += kRowHeight;
  }
  if (Page() == CoachGame::PokerDice && here.hands > 0) {
    classic::Label(painter, {verdict_.left + 2, y}, "Hands rolled: " + HandKindsText(here));
  }
}

void StatisticsView::Draw(Painter& painter) {
  // Arranges again on every draw, because a change of player or page changes the number of table
  // rows.
  Arrange();
  classic::DrawWindow(painter, outer_, kStatisticsViewCaption, true);
  for (int g = 0; g < kRecordedGames; ++g) {
    // The page shown stands pressed in, as a chosen tab.
    classic::DrawButton(painter, tabs_[g], GameTitle(static_cast<CoachGame>(g)), false, false,
                        g == page_ || pressed_ == g);
  }
  classic::DrawButton(painter, previous_, "<", false, false, pressed_ == kPrevious);
  classic::DrawButton(painter, next_, ">", false, false, pressed_ == kNext);
  painter.FillRect(nameBox_, classic::kWindow);
  classic::DrawSunken(painter, nameBox_);
  const Font& font = classic::DialogFont();
  classic::Label(painter,
                 {nameBox_.left + (nameBox_.width - font.TextWidth(Player())) / 2,
                  nameBox_.top + (nameBox_.height - font.CellHeight()) / 2},
                 Player());
  classic::Label(painter, {previous_.left - 6 - font.TextWidth("Player:"), nameBox_.top + 5}, "Player:");
  DrawTable(painter, results_, 0, kSharedColumns);
  // The coach's columns are told in words under the tables.
  DrawTable(painter, figures_, kSharedColumns, StatisticsColumns(Page()).size() - 2);
  DrawVerdict(painter);
  // The chart comes from this page's last game, with "hand" as the step unit for Poker Dice and
  // "turn" for the others.
  DrawChancesChart(painter, chart_, record_.lastGames[static_cast<std::size_t>(page_)],
                   Page() == CoachGame::PokerDice ? "hand" : "turn");
  classic::DrawButton(painter, clear_, "Clear Player...", false, false, pressed_ == kClear);
  classic::DrawButton(painter, close_, "Close", true, true, pressed_ == kClose);
}

}  // namespace dakto
