#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "games/pokerdice/pokerdice_coach.h"
#include "games/pokerdice/pokerdice_geometry.h"
#include "games/pokerdice/pokerdice_hand.h"
#include "games/pokerdice/pokerdice_strategy.h"
#include "media/sound_bank.h"
#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/painter.h"
#include "shell/focus_frame.h"
#include "shell/game_screen.h"
#include "shell/game_shell.h"

namespace dakto {

// Poker Dice: five dice showing A K Q J 10 9; each player rolls them and throws up to three of
// them again, two or three rolls in all, and the better hand wins the bet that the first player
// sets on the abacus between hands. The second seat is a person or the computer.
//
// The window creates it when the game is picked and hands it every paint, click and key of its
// screen. Every operation runs to its end inside the call, animations and the computer's whole
// turn included. Positions are play-area positions; dice, players and rods count from 1.
class PokerDiceGame : public GameScreen {
 public:
  explicit PokerDiceGame(GameShell& shell);
  ~PokerDiceGame() override;
  PokerDiceGame(const PokerDiceGame&) = delete;
  PokerDiceGame& operator=(const PokerDiceGame&) = delete;

  // GameScreen.
  void Paint() override;
  void LeftClick(Point point) override;
  void RightClick(Point point) override;
  bool Key(char32_t character) override;
  bool ArrowKey(Arrow arrow) override;
  void DrawControl(int k, int state) override;
  void DrawNames() override;
  const SideControlHits& SideControls() const override;
  std::int32_t& Delay() override;
  void ShowTopScores() override;
  bool DiscardsMouseOnRelease() const override { return false; }
  void BeforeQuit() override;
  // A game left in progress when the window closed (pokerdice_kept.cpp).
  bool KeepState(nlohmann::json& state) const override;
  bool ResumeFrom(const nlohmann::json& state) override;
  void Resumed() override;

  // The hand flow (pokerdice_game.cpp).
  void StartPlay();
  void RollOrPlay();
  void SpaceKey();
  void RollDice();
  void DiscardDie(int die);
  void UndoDiscards();
  void EndTurn();
  void ChooseFirstPlayer();
  void StartNewHand();
  void RestartHand();
  void ResetCoins();
  // Keeps the bet on the abacus and within the coins of every person who can lose it. True
  // when it changed the bet.
  bool LimitBet();
  bool AdmitBillionaires();
  void RecordTopScores();
  void RecordPokerScores();
  // The RESET PLAYERS choice: the options panel goes, and the options dialog opens.
  void ChooseResetPlayers();
  // The options dialog, with the scores of a settled hand recorded first.
  void OpenOptions();
  // The computer's whole turn in the second seat (pokerdice_computer.cpp).
  void PlayComputerTurn();
  // The computer's turn from where it stands. When the window closes it stops before its next
  // roll or choice, to go on from there when taken up again.
  void ComputerPlays();

  // The coach (pokerdice_coach_view.cpp): the hand as the coach sees it; whether a person is to
  // choose after a roll, which the advice is for; whether the advice is on the table.
  pokerdice::CoachView CoachViewNow() const;
  bool PersonToMove() const;
  bool HintShown() const { return hintShown_; }
  // The hand now played, counted from 1 since the game began.
  int HandNumber = 1;

  // The abacus (pokerdice_abacus.cpp): a click on bead place `place` of rod `rod`, or on the
  // upper (`up`) or lower half of a rod's digit.
  void MoveBead(int rod, int place);
  void ChangeDigit(int rod, bool up);

  // Who plays the second seat.
  bool SecondIsComputer() const;
  std::string SecondPlayerName() const;
  // The player whose turn it is: 1 or 2.
  int CurrentPlayer() const { return FirstPlayerToPlay ? 1 : 2; }
  pokerdice::PlayerHand& Hand(int player) { return player == 1 ? Hand1 : Hand2; }

  // The state of the game. Places 1 to 5 are the dice; 0 is never used.
  std::array<std::int32_t, 6> TableDice{};
  std::array<bool, 6> ToRoll{false, true, true, true, true, true};
  std::array<bool, 6> OnTable{};
  std::int32_t RollsMade = 0;
  pokerdice::PlayerHand Hand1;
  pokerdice::PlayerHand Hand2;
  bool FirstPlayerToPlay = true;
  bool ChosenFirst = false;
  bool FirstPlayerRolled = false;
  bool SecondPlayerRolled = false;
  bool FirstPlayerDone = false;
  bool SecondPlayerDone = false;
  bool OptionsShown = false;
  bool HandComplete = false;
  bool HandOver = false;
  bool ClearRowsPending = false;
  // The bet's keyboard focus: the rod whose digit Up and Down change, shown from the first arrow
  // on and only while a bet may be set.
  int BetFocusRod = 1;
  bool BetFocusOn = false;
  bool BetFocusShown() const { return betFocus_.Shown(); }
  bool FirstPaint = true;
  std::array<std::string, 10> MessageLines;
  std::int32_t MessageLineCount = 0;
  std::int32_t NewClubMember = 0;

  // Drawing (pokerdice_table.cpp).
  void DrawPanel();
  void ClearPanel();
  void DrawCoins(int player);
  void DrawRollsLeft();
  void RunTurnMarker();
  void DrawDiceOnTable();
  void DrawSmallDiceRow(int player);
  void DrawAbacus(bool withSound);
  void DrawBetDigits();

  enum class Mode { BringIn, TakeAway };
  using DiceMask = std::array<bool, 6>;
  // Rolls dice in or takes them away, with the state changes that go with it
  // (pokerdice_animation.cpp).
  void AnimateDice(DiceMask mask, Mode mode, bool reroll, bool force);

 private:
  enum SoundSlot : std::size_t { kMagic, kClick, kLoseAll, kCheering };

  // What a kept game must find in the preferences to go on: names, opponent, options, coins.
  nlohmann::json Agreement() const;
  bool Closing() const;
  // The game was taken up again: its first paint draws it as it was left.
  bool resumed_ = false;
  // The computer's turn was stopped by the window closing, to go on when taken up again.
  bool computerStopped_ = false;

  GameShell& shell_;
  PreferencesBlock& Prefs() const { return shell_.Preferences(); }
  Platform& GetPlatform() const;
  Painter ScreenPainter();
  const Bitmap* Pic(int number) const;
  void Wait(std::int32_t ms);
  std::uint32_t Random();
  // Two or three; the constructor brings any other stored value to three.
  int NumberOfRolls() const;

  void Showdown();
  void SettleBet(pokerdice::HandResult result);
  void FillAnnouncement();
  void SetLines(std::initializer_list<std::string> lines);
  void ShowPokerWelcome();
  void QuitFromOptions();

  // Table drawing helpers.
  void LoadMedia();
  void SaveBackgrounds();
  void DrawTiles();
  void DrawCentredText(int left, int width, int top, const std::string& text, pokerdice::TextColour colour);
  void EraseTo(Bitmap& saved, Point at);
  void ComposeDie(Bitmap& work, const Bitmap& background, int maskPicture, int facePicture, Size size);
  bool LeftClickAbacus(Point point);
  // The game's own keys, with the bet's focus hidden.
  bool GameKey(char32_t character);
  static int DieAt(Point point);
  void ToggleAcesWild();
  bool paintingNow_ = false;

  // The coach at the table.
  bool CoachKey(char32_t character);
  void ShowHint();
  void HideHint();
  void EraseMarble(Rect area);
  void WriteLines(Rect area, const std::vector<std::string>& lines);
  void DrawChances(const pokerdice::HandChances& chances);
  void DrawHandNames();
  void DrawCoachOverlay();
  void ReportChances();
  void ReportSettledHand(pokerdice::HandResult result);
  void JudgeDecision(const std::array<bool, 6>& discard);
  // The coach's tables for the hand's setting are made on a thread of their own, so that no
  // frame waits for them; the first question to the coach waits for them if it must.
  void PrepareCoachInBackground();
  void StopCoachLoader();
  bool hintShown_ = false;
  std::array<bool, 6> hintMarks_{};
  std::atomic<bool> coachStop_{false};
  std::thread coachLoader_;
  // Between hands, before either player has begun: the abacus takes clicks and arrows.
  bool BetMayBeSet() const { return OptionsShown && !FirstPlayerDone && !SecondPlayerDone; }
  void ShowBetFocus();
  FocusMark betFocus_;

  SoundBank sounds_;
  std::unique_ptr<Font> font_;
  // The panel's font, by height: the usual one, or smaller ones for a panel whose widest line
  // would not fit the marble.
  std::array<std::unique_ptr<Font>, pokerdice::kTextHeight + 1> panelFonts_;
  const Font& PanelFont(int height);
  const Font& PanelFontForLines();
  std::array<std::unique_ptr<Bitmap>, 216> pictures_;
  // Backgrounds saved at the first paint, by item.
  std::unique_ptr<Bitmap> panelBack_;
  std::array<std::unique_ptr<Bitmap>, 3> coinBack_;
  std::array<std::unique_ptr<Bitmap>, 3> nameBack_;
  std::array<std::unique_ptr<Bitmap>, 3> markerBack_;
  std::array<std::unique_ptr<Bitmap>, 6> bigDieBack_;
  std::array<std::array<std::unique_ptr<Bitmap>, 6>, 3> smallDieBack_;
  std::array<std::array<std::unique_ptr<Bitmap>, 8>, 8> beadBack_;
  std::array<std::unique_ptr<Bitmap>, 8> digitBack_;
  // Where one frame of each die is put together before it goes on the screen.
  std::array<std::unique_ptr<Bitmap>, 6> bigDieWork_;
  std::array<std::unique_ptr<Bitmap>, 6> smallDieWork_;
};

// The coin count as the table shows it: 5,000 and 1,000,000,000.
std::string FormatCoins(std::uint32_t coins);

}  // namespace dakto
