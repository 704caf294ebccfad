// The players' record as the window keeps it: loaded at the start, fed by the games' reports,
// written beside dakto.prf (never into it).
#include <optional>

#include "app/dakto_window.h"
#include "app/statistics_view.h"
#include "platform/message_box.h"
#include "platform/modal_host.h"
#include "shell/statistics_file.h"

namespace dakto {

inline constexpr char kStatisticsCaption[] = "Statistics";
inline constexpr char kStatisticsSetAsideText[] =
    "The statistics file could not be read and was set aside as statistics.json.bad.\n"
    "A fresh record begins.";

std::string TDaktoWindow::StatisticsPath() const {
  return StartupDirectory.empty() ? kStatisticsFile : StartupDirectory + "/" + kStatisticsFile;
}

void TDaktoWindow::LoadStatistics() {
  StatisticsFileRead read = ReadStatisticsFile(StatisticsPath());
  switch (read.status) {
    case StatisticsFileRead::Status::Missing:
      return;
    case StatisticsFileRead::Status::Read:
      Record = std::move(read.statistics);
      savedSequence_ = Record.sequence;
      return;
    case StatisticsFileRead::Status::Unreadable:
      statisticsWritable_ = false;
      return;
    case StatisticsFileRead::Status::Damaged:
      // Kept for the player to look at; a file that cannot be moved is not written over either.
      statisticsWritable_ = SetStatisticsFileAside(StatisticsPath());
      ShowMessageBox(platform_, kStatisticsSetAsideText, kStatisticsCaption, MessageBoxButtons::Ok, true);
      return;
  }
}

void TDaktoWindow::SaveStatistics() {
  // Only a record that changed is written: a start that played nothing leaves no file behind.
  if (!statisticsWritable_ || Record.sequence == savedSequence_) return;
  if (WriteStatisticsFile(StatisticsPath(), Record)) savedSequence_ = Record.sequence;
}

Seats TDaktoWindow::SeatsOf(CoachGame game) const {
  return SeatsFor(Prefs, game);
}

namespace {

std::optional<CoachGame> GameOf(ScreenKind screen) {
  switch (screen) {
    case ScreenKind::ShutTheBoxScreen:
      return CoachGame::ShutTheBox;
    case ScreenKind::TenThouScreen:
      return CoachGame::TenThou;
    case ScreenKind::PokerDiceScreen:
      return CoachGame::PokerDice;
    case ScreenKind::FrontScreen:
      break;
  }
  return std::nullopt;
}

// The page the view opens at: the game on the screen, or from the front screen the game the
// player played most lately.
CoachGame FirstPage(ScreenKind screen, const Statistics& record, const std::string& player) {
  if (const auto game = GameOf(screen)) return *game;
  CoachGame page = CoachGame::ShutTheBox;
  std::int64_t lately = -1;
  const auto found = record.players.find(player);
  if (found == record.players.end()) return page;
  for (int g = 0; g < kRecordedGames; ++g) {
    for (const auto& [opponent, tally] : found->second.games[static_cast<std::size_t>(g)]) {
      if (tally.lastPlayed > lately) {
        lately = tally.lastPlayed;
        page = static_cast<CoachGame>(g);
      }
    }
  }
  return page;
}

}  // namespace

void TDaktoWindow::ShowStatistics() {
  // A scripted user (the tests' and the soak's) answers boxes and dialogs but has no eyes for a
  // view that only shows: for it the view opens and closes at once.
  if (platform_.Modals() != nullptr) return;
  CoachGame page = FirstPage(ActiveScreen, Record, NameText(Prefs.Player1Name));
  std::string player = NameText(Prefs.Player1Name);
  while (true) {
    // The players seated at the page's game come first.
    StatisticsView view(Record, page, SeatsFor(Prefs, page));
    view.ShowPlayer(player);
    RunModalLoop(platform_, view, "the statistics");
    if (view.Result() != StatisticsView::Outcome::ClearPlayer) return;
    page = view.Page();
    player = view.Player();
    const std::string question = "Clear " + player + "'s record in all three games?\nThis cannot be undone.";
    if (ShowMessageBox(platform_, question, kStatisticsCaption, MessageBoxButtons::YesNo, true) ==
        MessageBoxAnswer::Yes) {
      Record.Clear(player);
      SaveStatistics();
    }
  }
}

void TDaktoWindow::GameResumed(ScreenKind screen) {
  if (const auto game = GameOf(screen)) keeper_.Resumed(*game, SeatsOf(*game), platform_.Ticks());
}

void TDaktoWindow::GameBegun(CoachGame game) {
  keeper_.Begun(game, SeatsOf(game), platform_.Ticks());
}

void TDaktoWindow::TurnPlayed(const TurnReport& turn) {
  keeper_.Turn(turn, SeatsOf(turn.game), platform_.Ticks());
}

void TDaktoWindow::HandSettled(const HandReport& hand) {
  keeper_.Hand(hand, SeatsOf(CoachGame::PokerDice), platform_.Ticks());
  SaveStatistics();
}

void TDaktoWindow::GameFinished(const GameReport& result) {
  keeper_.Finished(result, SeatsOf(result.game), platform_.Ticks());
  SaveStatistics();
}

void TDaktoWindow::TableLeft(CoachGame game) {
  keeper_.TableLeft(game, SeatsOf(game), platform_.Ticks());
  SaveStatistics();
}

void TDaktoWindow::CoachChancesNow(const CoachChances& chances) {
  keeper_.Chances(chances, SeatsOf(chances.game), platform_.Ticks());
}

void TDaktoWindow::CoachJudgedDecision(const CoachDecision& decision) {
  keeper_.Decision(decision, SeatsOf(decision.game), platform_.Ticks());
}

}  // namespace dakto
