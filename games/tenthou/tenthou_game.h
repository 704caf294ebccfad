#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "games/tenthou/tenthou_coach.h"
#include "games/tenthou/tenthou_geometry.h"
#include "games/tenthou/tenthou_rules.h"
#include "games/tenthou/tenthou_strategy.h"
#include "media/sound_bank.h"
#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/painter.h"
#include "platform/region.h"
#include "shell/game_screen.h"
#include "shell/game_shell.h"

namespace dakto {

class Platform;

// How a shown panel was answered when it is simply put away.
enum class PanelAnswer { LeftClick, RightClick, Key };

// 10,000: six dice, twelve window panes (ten scoring combinations, Roll and Pass), two
// cauldrons of scores. Player 1 plays a second person or the computer; when both have had the
// same number of turns and a total has reached 10,000, the higher total wins.
//
// The window creates it when the game is picked, hands it every click, key and paint of its
// screen, and deletes it when the player leaves. Every operation runs to its end inside the
// call, animations and the computer's whole turn included. Positions are play-area positions.
// The rules' state (dice, scores, turn flags) is the public TenThouState base.
class TenThouGame : public GameScreen, public tenthou::TenThouState {
 public:
  explicit TenThouGame(GameShell& shell);
  ~TenThouGame() override;
  TenThouGame(const TenThouGame&) = delete;
  TenThouGame& operator=(const TenThouGame&) = delete;

  // GameScreen (input in tenthou_input.cpp, drawing in tenthou_board.cpp).
  void Paint() override;
  void LeftClick(Point point) override;
  void RightClick(Point point) override;
  bool Key(char32_t character) override;
  bool ArrowKey(Arrow arrow) override;
  void DrawControl(int k, int state) override;
  void DrawNames() override;
  const SideControlHits& SideControls() const override;
  std::int32_t& Delay() override;
  void ShowTopScores() override { ShowTenThouTopScores(); }
  // A game left in progress when the window closed (tenthou_kept.cpp).
  bool KeepState(nlohmann::json& state) const override;
  bool ResumeFrom(const nlohmann::json& state) override;
  void Resumed() override;

  // Setting aside and giving back (tenthou_takes.cpp). Both leave the pane drawn normal.
  void TakeCombination(int pane);
  void UndoTake(int pane);

  // The flow of turns and games (tenthou_flow.cpp).
  void RollDice();
  void PassTurn();
  void EndTurn(bool bust);
  void CheckDisaster();
  void EndGame();
  void NewGame();
  void ContinuePlay();
  void InsertTopScore(const std::string& name, std::int32_t score);
  void ShowTenThouTopScores();

  // Panels and their answers (tenthou_panels.cpp).
  void AnnounceStartingPlayer();
  void ShowOpening();
  void ReshowOpening();
  void ShowWelcome();
  void ChoosePlay();
  void ChooseResetPlayers();
  void ChooseQuit();
  void DismissPanel(PanelAnswer how);
  // The options dialog; true when it changed something (and so restarted the game).
  bool ChangePlayerOptions();
  // What every change in the options does: a starting player drawn anew and a new game.
  void Restart();

  // Who the computer plays against: a person, unless the arena seats a level in the first seat.
  tenthou::ComputerLevel ComputerFaces = tenthou::ComputerLevel::None;
  // The computer's whole turn in the second seat, at the level the preferences name.
  void ComputerTurn();
  tenthou::ComputerLevel Level() const;

  // Drawing (tenthou_board.cpp, tenthou_dice.cpp).
  void ShowPanel();
  void HidePanel();
  void DrawPane(int pane, bool highlighted);
  // Seat 1 or 2; without a seat, the player to move.
  void DrawScores(int seat);
  void DrawScores() { DrawScores(Current()); }
  void EraseTurnArrow(int seat);
  void ShowTurnChange();
  void DrawDiceOnTable();
  void EraseDiceOnTable();
  using DieSet = std::array<bool, 7>;
  void TossDice(const DieSet& dice);
  void GatherDice(const DieSet& dice);
  void DrawPips(int die, int frame);

  // The seat's name as the name plate and panels write it. The APPRENTICE has two spellings:
  // the plate, opening and end panels say "APPRENTICE", the others "APRENTICE".
  std::string SeatName(int seat, bool plateSpelling) const;
  // The pane at a play-area point among regions 10 to `lastRegion`, or 0.
  int PaneAt(Point point, int lastRegion) const;

  // The message panel over the window panes.
  std::array<std::string, tenthou::kPanelMaxLines> PanelLines;
  int PanelLineCount = 0;
  bool PanelShown = false;
  bool OpeningOptionsLive = false;
  bool GameOver = false;
  bool DisasterPending = false;
  bool NewGameOnDismiss = false;
  // Set by the end panel's RESET PLAYERS and QUIT: the next left-click dismissal of an end
  // panel goes straight to the new game without the top scores.
  bool SkipTopScoresOnce = false;
  bool FirstPaintDone = false;
  // The keyboard focus on the panes: the pane Return takes (or plays, for Roll and Pass) and
  // Backspace gives back. Shown from the first arrow or Return on, whenever no panel covers it.
  int PaneFocus = tenthou::kRoll;
  bool PaneFocusOn = false;
  void DrawPaneFocus(bool shown);

  // The coach (tenthou_coaching.cpp, drawn by tenthou_coach_board.cpp). "H" shows the best move
  // for the person to move, marked on the panes, with his chance of winning with it and with the
  // main alternatives; "C" shows both players' chances on the window sill.
  bool CoachKey(char32_t character);
  // A person is to move and nothing covers the board: advice may be asked for.
  bool PersonToMove() const;
  void ShowHint();
  void HideHint();
  // Tells the shell both players' chances now, and brings the sill up to date.
  void ReportChances();
  CoachChances CurrentChances();
  // Waits for what the coach works out on a thread of its own.
  void SettleCoach();
  // The shell hears how the roll or pass about to be made compares with the best move.
  void JudgeDecision(tenthou::TurnMove move);
  // Whether the shell hears the coach's chances and judgements. A report costs one exact solve
  // a turn; the arena's games, which play thousands of turns, go without.
  bool CoachSpeaks = true;
  // The turns of this game, both players' counted, from 1.
  int CoachTurn = 1;
  bool HintShown = false;
  tenthou::CoachAdvice Hint;

 private:
  enum SoundSlot : std::size_t { kShh, kMoney, kNote1, kOhNo = kNote1 + 8 };

  Painter ScreenPainter();
  const Bitmap* Pic(int number) const;
  Platform& GetPlatform() const;
  void Wait(std::int32_t ms);
  std::uint32_t Random();
  // Player 1 begins when the third of three draws, mod 20, is below 10.
  void DrawStartingPlayer();
  void FillPanel(std::initializer_list<std::string> lines);
  bool PanelOptionsLive() const { return OpeningOptionsLive || GameOver; }
  // What a kept game must find in the preferences to go on: the names and the second seat.
  nlohmann::json Agreement() const;
  // The window is closing: the computer stops at its next decision, to take it up again later.
  bool Closing() const;
  void PanelClick(Point point);
  bool PaneKey(char32_t character);

  // Board (tenthou_board.cpp).
  void LoadMedia();
  void TakeSaveUnders();
  void DrawTiles();
  void DrawNumber(const tenthou::ScorePlace& place, std::int32_t value);
  void DrawTurnArrow(int seat);
  void Restore(const Bitmap& saved, Rect place);
  void DrawDieFrame(int die, int frame);

  // The coach's pictures (tenthou_coach_board.cpp).
  tenthou::TenThouCoach& Coach();
  void DrawHint();
  void EraseHint();
  void DrawChances(const CoachChances& chances);
  void EraseChances();
  void RestoreBoard(Rect area);

  GameShell& shell_;
  SoundBank sounds_;
  std::array<std::unique_ptr<Bitmap>, 143> pictures_;
  Font panelFont_;
  Font nameFont_;
  Font badgeFont_;
  std::unique_ptr<tenthou::TenThouCoach> coach_;
  tenthou::ComputerLevel coachLevel_ = tenthou::ComputerLevel::None;
  // The best chance the mover had when his dice last landed: each roll or pass is judged by it.
  std::optional<double> decisionBest_;
  // Copies of the board under everything drawn over it.
  std::unique_ptr<Bitmap> panesSave_;
  std::array<std::unique_ptr<Bitmap>, 3> turnBoxSave_;
  std::array<std::unique_ptr<Bitmap>, 3> totalBoxSave_;
  std::array<std::unique_ptr<Bitmap>, 3> plateSave_;
  std::array<std::unique_ptr<Bitmap>, 3> arrowSave_;
  std::array<std::unique_ptr<Bitmap>, 7> restSave_;
  // The twelve panes' hit areas in region order, at play-area coordinates.
  std::array<PolygonRegion, 12> paneRegions_;
};

}  // namespace dakto
