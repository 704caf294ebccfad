#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/shutbox/shutbox_coach.h"
#include "games/shutbox/shutbox_geometry.h"
#include "games/shutbox/shutbox_rules.h"
#include "media/sound_bank.h"
#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/painter.h"
#include "shell/game_screen.h"
#include "shell/game_shell.h"

namespace dakto {

class Platform;

// Shut The Box: nine boxes, two dice (one once 7, 8 and 9 are shut), rounds of one turn each
// until a total reaches 100; the lower total wins. The second seat is a person or the computer.
//
// The window creates it when the game is picked, hands it every click, key and paint of its
// screen, and deletes it when the player leaves. Every operation runs to its end inside the
// call, animations and the computer's whole turn included. Positions are play-area positions.
class ShutTheBoxGame : public GameScreen {
 public:
  explicit ShutTheBoxGame(GameShell& shell);
  ~ShutTheBoxGame() override;
  ShutTheBoxGame(const ShutTheBoxGame&) = delete;
  ShutTheBoxGame& operator=(const ShutTheBoxGame&) = delete;

  // The whole screen: tiles outside the play area, the board, the boxes, scores and dice.
  void Paint() override;
  // Side control k drawn pressed or on (1), released or off (0): 2 faster, 3 slower, 4 music,
  // 5 music file, 6 sound effects, 13 Gremlin. Any other k draws nothing.
  void DrawControl(int k, int state) override;

  // Input (shutbox_input.cpp): boxes, cup, the shell's side controls, the Gremlin, one die and
  // the names, in that order; a right click on a box; the space bar and the digits.
  void LeftClick(Point point) override;
  void RightClick(Point point) override;
  bool Key(char32_t character) override;
  const SideControlHits& SideControls() const override;
  std::int32_t& Delay() override;
  void ShowTopScores() override { ShowStbTopScores(); }
  // A game left in progress when the window closed (shutbox_kept.cpp).
  bool KeepState(nlohmann::json& state) const override;
  bool ResumeFrom(const nlohmann::json& state) override;
  void Resumed() override;

  // The box action (a click on box n, or the digit key n): shuts the box when the throw can
  // still be completed with it, or re-opens a box shut in this throw. Anything else is ignored.
  void ToggleBox(int n);
  // The cup action (a click on the cup, or the space bar): throws, ends the turn when nothing
  // can be shut, or starts the next game once one has ended.
  void ThrowOrEndTurn();
  // Switches to one die when boxes 7, 8 and 9 are shut and the dice are in the cup.
  void UseOneDie();
  // The Gremlin's key: on or off and a new game, asked first once play has begun.
  void GremlinKey();
  // Abandons the game and starts afresh with the first player (after an option changed).
  void NewGame();
  // True when the dice on the table leave nothing to shut; each such answer stirs the Gremlin.
  bool NoMoveLeft();
  // The computer's whole turn in the second seat.
  void ComputerTurn();
  // The computer's turn from where it stands, the dice in the cup or thrown. When the window
  // closes it stops before its next throw or choice, to go on from there when taken up again.
  void ComputerPlays();
  // Enters a winning margin in the Shut The Box top scores.
  void InsertTopScore(const std::string& name, std::int32_t score);
  void ShowStbTopScores();
  // The two names on the score board.
  void DrawNames() override;

  // The coach (shutbox_coaching.cpp): "H" shows its advice for the person to move, "H" again or
  // any move hides it; "C" switches both players' chances on the screen on or off.
  void HintKey();
  void ChancesKey();
  bool HintShown() const { return hintShown_; }
  // The game as the coach sees it now.
  shutbox::CoachSituation CoachSituationNow() const;
  // Both players' chances of winning now (a finished game's result once it is over).
  shutbox::Odds ChancesNow();

  // Which box a play-area point hits: 1 to 9, or 0 for none. Both edges of a box count.
  static int BoxAt(Point point);

  // The state of the game, numbered from 1 like the boxes and the players.
  std::array<bool, 10> BoxShut{};
  std::array<bool, 10> BoxInThrow{};
  bool DiceThrown = false;
  bool TwoDice = true;
  int Die1 = 1;
  int Die2 = 1;
  bool Player1ToMove = true;
  bool GameOver = false;
  std::array<std::int32_t, 3> TurnScore{};
  std::array<std::int32_t, 3> TotalScore{};
  std::int32_t GremlinOdds = 6;
  std::array<int, 10> BoxLeft{};

 private:
  // Sound slots, in the order the bank loads them.
  enum SoundSlot : std::size_t { kDice1, kDice3, kDice4, kClosing, kCreak, kNote1, kLaugh = kNote1 + 8 };

  Painter ScreenPainter();
  const Bitmap* Pic(int number) const;
  Platform& GetPlatform() const;
  void Wait(std::int32_t ms);
  std::uint32_t RandomBelow(std::uint32_t n);
  int NewFace() { return static_cast<int>(RandomBelow(6)) + 1; }

  // Rules (shutbox_rules.cpp).
  int DiceTotal() const { return TwoDice ? Die1 + Die2 : Die1; }
  shutbox::BoxSet OpenBoxes() const;
  int ThrowSum() const;
  int OpenSum() const;
  bool CanShut(int n) const;
  void CompleteThrow();
  void EndTurn();
  void EndGame();
  void GremlinStrike();
  void GremlinToggle(int box);

  // Board (shutbox_board.cpp).
  void LoadMedia();
  void TakeSaveUnders();
  void EraseArea(int area);
  void DrawTiles();
  void DrawScoreRow(int player, bool recount);
  void DrawScores();
  void DrawBothScoreRows(bool recountOther);
  void DrawPips(shutbox::PipSet set, int die);
  int GlyphWidth(const std::string& text) const;
  void DrawGlyphs(Point pen, const std::string& text, int spaceAdvance);
  void DrawCentred(int left, int width, int penY, const std::string& text, int spaceAdvance);
  void DrawTurnArrow();
  void DrawDice();
  void ShowWelcome();

  // The coach's side of the flow (shutbox_coaching.cpp).
  void CoachNews();
  void JudgeShut(int boxes);
  void JudgeDice();
  void HideHint();
  int OpenMask() const;
  bool PersonToMove() const;

  // The coach's notes on the board (shutbox_coach_notes.cpp).
  const Font& NoteFont(int height);
  template <std::size_t N>
  const Font& NoteFontFor(const std::vector<std::string>& lines, int width, const std::array<int, N>& sizes);
  void WriteNote(Point at, const std::string& text, const Font& font);
  void DrawHint();
  void EraseHint();
  void DrawChances();
  void DrawFrame(Rect rect, Rgb color);
  void DrawBoxMark(int n, bool toShut);
  void RedrawBox(int n);

  // Animations (shutbox_animation.cpp).
  void ThrowAnimation();
  void ReturnDice();
  void UseTwoDice();
  void ShowOneDie();
  void LidRises(int n, std::int32_t wait);
  void LidFalls(int n, std::int32_t wait);
  void DrawFallingLid(int n, int rows, int firstRow);
  void OpenAllBoxes();
  void ShowGremlin(int target);
  void ShowWinner(const std::string& result, std::int32_t margin);
  void BlinkMargin(std::int32_t margin);
  void DrawResult();

  // What a kept game must find in the preferences to go on: the names and the options.
  nlohmann::json Agreement() const;
  bool Closing() const;

  GameShell& shell_;
  SoundBank sounds_;
  bool firstPaintDone_ = false;
  // A game taken up again shows the faces it was left with in the cup, not fresh ones.
  bool keepFacesOnce_ = false;
  // Pictures by resource number; nullptr where one is missing.
  std::array<std::unique_ptr<Bitmap>, 244> pictures_;
  // Off-screen copies of the board under everything that an animation draws over.
  std::array<std::unique_ptr<Bitmap>, 32> saved_;
  // Where a falling lid is put together before it goes on the screen.
  std::unique_ptr<Bitmap> lidFrame_;
  // The last game's result, shown until the next game starts.
  std::string resultText_;
  std::int32_t resultMargin_ = 0;

  shutbox::Coach coach_;
  // The coach's notes, by height in pixels.
  std::array<std::unique_ptr<Font>, 16> noteFonts_;
  bool hintShown_ = false;
  std::vector<shutbox::CoachMove> hintMoves_;
  // What the advice marked, so that hiding it puts back exactly that.
  int markedBoxes_ = 0;
  bool markedOneDie_ = false;
  bool computerMoving_ = false;
  // Turns of this game, counted from 1 across both seats.
  int turnNumber_ = 1;
  // One die was chosen since the last throw.
  bool oneDieChosen_ = false;
};

}  // namespace dakto
