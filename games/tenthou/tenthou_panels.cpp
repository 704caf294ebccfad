// 10,000: the message panel's texts, who begins, and the answers to a shown panel.
#include "games/tenthou/tenthou_game.h"
#include "games/tenthou/tenthou_options.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace dakto {

using namespace tenthou;

namespace {

constexpr char kOptionsLine[] = "\"PLAY\"   \"RESET PLAYERS\"   \"QUIT\"";

constexpr char kWelcomeText[] =
    "  o   Obtain 10,000 coins\n"
    "  o   Touch a window pane\n"
    "  o   Re-roll extra dice, if you wish!\n"
    "  o   Beware of disaster and seek extra coins\n"
    "  o   Touch \"?\" to seek further aid";

}  // namespace

void TenThouGame::FillPanel(std::initializer_list<std::string> lines) {
  PanelLineCount = 0;
  for (const std::string& line : lines) {
    if (PanelLineCount == kPanelMaxLines) break;
    PanelLines[PanelLineCount++] = line;
  }
}

void TenThouGame::DrawStartingPlayer() {
  Random();
  Random();
  Player1First = Random() % 20 < 10;
  Player1ToMove = Player1First;
}

void TenThouGame::AnnounceStartingPlayer() {
  DrawStartingPlayer();
  FillPanel(
      {SeatName(Current(), false) + " IS FIRST THIS TIME.", "", "PRESS A KEY OR CLICK MOUSE TO CONTINUE"});
  // The new game that always follows turns it back.
  Player1First = !Player1First;
  EraseDiceOnTable();
  GameOver = false;
  OpeningOptionsLive = false;
  ShowPanel();
}

void TenThouGame::ShowOpening() {
  DrawStartingPlayer();
  ReshowOpening();
  DrawNames();
}

// A paint draws the board over the panel; the opening panel comes back with the same player.
void TenThouGame::ReshowOpening() {
  Player1ToMove = Player1First;
  FillPanel({SeatName(Current(), true) + " IS FIRST THIS TIME.", "", "", "CLICK AN OPTION ON THE NEXT LINE",
             "", kOptionsLine});
  OpeningOptionsLive = true;
  ShowPanel();
}

void TenThouGame::ShowWelcome() {
  ShowMessageBox(GetPlatform(), kWelcomeText, "Welcome to 10,000!");
}

void TenThouGame::ChoosePlay() {
  const bool gameWasOver = GameOver;
  HidePanel();
  NewGameOnDismiss = false;
  if (gameWasOver) {
    ShowTenThouTopScores();
    NewGame();
  }
  GameOver = false;
  ShowTurnChange();
  ContinuePlay();
}

void TenThouGame::ChooseResetPlayers() {
  const bool gameWasOver = GameOver;
  GameOver = false;
  SkipTopScoresOnce = true;
  NewGameOnDismiss = false;
  // The panel stays up while the dialog is open.
  if (!ChangePlayerOptions() && gameWasOver) {
    // The end panel stays, its options no longer live: the next answer starts a new game.
    NewGameOnDismiss = true;
  }
}

void TenThouGame::ChooseQuit() {
  GameOver = false;
  PanelShown = false;
  SkipTopScoresOnce = true;
  NewGameOnDismiss = false;
  shell_.EndGame();
}

void TenThouGame::DismissPanel(PanelAnswer how) {
  HidePanel();
  if (DisasterPending) {
    DisasterPending = false;
    PassTurn();
  } else if (NewGameOnDismiss) {
    NewGameOnDismiss = false;
    if (how == PanelAnswer::LeftClick && SkipTopScoresOnce) {
      SkipTopScoresOnce = false;
    } else {
      ShowTenThouTopScores();
    }
    NewGame();
    ShowTurnChange();
  }
  ContinuePlay();
}

bool TenThouGame::ChangePlayerOptions() {
  const bool changed = RunTenThouOptions(shell_, *this);
  if (changed) shell_.SavePreferences();
  return changed;
}

void TenThouGame::Restart() {
  AnnounceStartingPlayer();
  NewGame();
}

}  // namespace dakto
