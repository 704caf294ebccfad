#pragma once

#include <string>
#include <vector>

#include "platform/modal_loop.h"
#include "shell/statistics.h"
#include "shell/statistics_keeper.h"

namespace dakto {

inline constexpr char kStatisticsViewCaption[] = "Statistics";

// The players' record in the classic dialog look: one page per game, one player at a time (the
// two seated players first, then every other in the record, one after the other with the
// arrows), a table of results and one of
// the game's own figures by opponent, the coach's verdict, and the last game's chances as a chart.
// Closed by Close, Escape or Enter; "Clear Player..." closes it asking the window to clear that
// player's record (the window asks first).
class StatisticsView : public ModalView {
 public:
  enum class Outcome { Open, Closed, ClearPlayer };

  StatisticsView(const Statistics& record, CoachGame page, const Seats& seated);

  void Layout(Size client) override;
  void Draw(Painter& painter) override;
  void HandleInput(const Message& message) override;
  bool Done() const override { return outcome_ != Outcome::Open; }

  Outcome Result() const { return outcome_; }
  CoachGame Page() const { return static_cast<CoachGame>(page_); }
  const std::string& Player() const { return players_[static_cast<std::size_t>(player_)]; }
  void ShowPage(CoachGame page) { page_ = GameIndex(page); }
  // Shows this player when the list has it.
  void ShowPlayer(const std::string& player);
  void StepPlayer(int step);

  // The areas a click answers to, in client coordinates after Layout.
  Rect PageTab(CoachGame page) const { return tabs_[static_cast<std::size_t>(GameIndex(page))]; }
  Rect NextPlayerButton() const { return next_; }
  Rect ClearButton() const { return clear_; }
  Rect CloseButton() const { return close_; }

 private:
  enum Button { kNone = -1, kPrevious = 3, kNext, kClear, kClose };
  Rect ButtonBox(int button) const;
  int ButtonAt(Point point) const;
  void Press(int button);
  void Key(const Message& message);
  // Places the tables, the verdict and the chart: the tables as tall as their rows.
  void Arrange();
  int TableRows() const;
  void DrawTable(Painter& painter, Rect box, std::size_t firstColumn, std::size_t endColumn);
  void DrawVerdict(Painter& painter);
  // The opponents shown, played most lately first, and whether an "All" row follows.
  std::vector<std::string> Opponents() const;

  const Statistics& record_;
  int page_;
  std::vector<std::string> players_;
  int player_ = 0;
  Outcome outcome_ = Outcome::Open;
  int pressed_ = kNone;
  Rect outer_;
  Rect tabs_[kRecordedGames];
  Rect previous_, nameBox_, next_;
  Rect results_, figures_, chart_, verdict_;
  Rect clear_, close_;
  int top_ = 0;  // where the tables begin
};

}  // namespace dakto
