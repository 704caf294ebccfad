// Shut The Box: construction and the flow of throws, turns, rounds and games.
#include "games/shutbox/shutbox_game.h"

#include <algorithm>

#include "games/shutbox/shutbox_geometry.h"
#include "media/busy_delay.h"
#include "platform/platform.h"
#include "shell/preferences.h"
#include "shell/score_tables.h"

namespace dakto {

using shutbox::BoxSet;

ShutTheBoxGame::ShutTheBoxGame(GameShell& shell)
    : shell_(shell), sounds_(shell.GetPlatform(), shell.Preferences().SoundEffectsOn) {
  // A fresh sequence, so that two games started in the same second throw different dice.
  GetPlatform().Reseed();
  // Two draws are discarded before the Gremlin's odds are drawn; RandomBelow(1) always yields 0.
  RandomBelow(1);
  RandomBelow(1);
  // RandomBelow(5) gives 0 to 4, so the odds run from 6 to 10: a strike is a 1 in GremlinOdds
  // chance per completed throw.
  GremlinOdds = 6 + static_cast<std::int32_t>(RandomBelow(5));
  for (int n = 1; n <= 9; ++n) BoxLeft[n] = shutbox::kBoxLeft[n];
  // Every box is open, so both players start at 45 (the first paint counts them again).
  TurnScore = {0, 45, 45};
  LoadMedia();
}

ShutTheBoxGame::~ShutTheBoxGame() = default;

Platform& ShutTheBoxGame::GetPlatform() const {
  return shell_.GetPlatform();
}

std::int32_t& ShutTheBoxGame::Delay() {
  // Returns a reference into the preferences, so the faster and slower controls change the stored
  // setting directly.
  return shell_.Preferences().StbDelay;
}

void ShutTheBoxGame::Wait(std::int32_t ms) {
  BusyDelay(GetPlatform(), ms);
}

// r mod n for a fresh r; a bound below 1 (odds set by hand) still draws, and gives 0.
std::uint32_t ShutTheBoxGame::RandomBelow(std::uint32_t n) {
  const std::uint32_t r = GetPlatform().Random();
  return n == 0 ? 0 : r % n;
}

BoxSet ShutTheBoxGame::OpenBoxes() const {
  BoxSet open{};
  for (int n = 1; n <= 9; ++n) open[n] = !BoxShut[n];
  return open;
}

int ShutTheBoxGame::ThrowSum() const {
  int sum = 0;
  for (int n = 1; n <= 9; ++n) sum += BoxInThrow[n] ? n : 0;
  return sum;
}

// The sum of the open boxes is the turn's points: shutting all nine leaves 0.
int ShutTheBoxGame::OpenSum() const {
  int sum = 0;
  for (int n = 1; n <= 9; ++n) sum += BoxShut[n] ? 0 : n;
  return sum;
}

int ShutTheBoxGame::BoxAt(Point point) {
  for (int n = 1; n <= shutbox::kBoxCount; ++n) {
    if (shutbox::BoxHitBox(n).Contains(point)) return n;
  }
  return 0;
}

void ShutTheBoxGame::ToggleBox(int n) {
  HideHint();
  // Between the end of a game and the cup action that starts the next, the boxes are idle.
  if (n < 1 || n > 9 || !DiceThrown || GameOver) return;
  if (BoxInThrow[n]) {
    BoxShut[n] = false;
    BoxInThrow[n] = false;
    sounds_.PlaySoundEffect(kClosing);
    LidFalls(n, Delay() + 5);
    DrawScores();
    sounds_.StopSoundEffect();
    return;
  }
  if (!shutbox::MayShut(OpenBoxes(), n, DiceTotal(), ThrowSum())) return;
  BoxShut[n] = true;
  BoxInThrow[n] = true;
  sounds_.PlaySoundEffect(kClosing);
  LidRises(n, Delay());
  // The throw is done when the boxes shut in it add up to the dice: a throw of 9 completes on 5
  // and 4.
  const bool complete = ThrowSum() == DiceTotal();
  if (complete) {
    // The mask is built and judged before CompleteThrow clears BoxInThrow, because OpenMask counts
    // those boxes as open.
    int boxes = 0;
    for (int box = 1; box <= 9; ++box) boxes |= BoxInThrow[box] ? shutbox::BoxBit(box) : 0;
    JudgeShut(boxes);
    CompleteThrow();
  }
  DrawScores();
  sounds_.StopSoundEffect();
  if (complete) CoachNews();
}

void ShutTheBoxGame::CompleteThrow() {
  // With GremlinOdds at 8 it strikes when the draw mod 8 is 0, one throw in eight. A value of 0 or
  // below is raised to 0, and RandomBelow(0) gives 0, so every throw strikes.
  if (shell_.Preferences().GremlinOn != 0 &&
      RandomBelow(static_cast<std::uint32_t>(std::max(GremlinOdds, 0))) == 0)
    GremlinStrike();
  // Clearing BoxInThrow fixes the throw's boxes: a click can no longer re-open them.
  BoxInThrow.fill(false);
  ReturnDice();
}

bool ShutTheBoxGame::NoMoveLeft() {
  // A half-done throw still counts as a move, so the turn cannot end until the rest is shut.
  if (ThrowSum() >= 1) return false;
  if (shutbox::MakesTotal(OpenBoxes(), DiceTotal())) return false;
  GremlinOdds = 6 + static_cast<std::int32_t>(RandomBelow(5));
  return true;
}

void ShutTheBoxGame::ThrowOrEndTurn() {
  HideHint();
  if (!DiceThrown) {
    // Judged while DiceThrown is still false, so the coach sees the dice in the cup, where the
    // choice was made.
    JudgeDice();
    ThrowAnimation();
    DiceThrown = true;
    CoachNews();
    return;
  }
  if (GameOver || NoMoveLeft()) EndTurn();
  // Otherwise a combination is still there to shut, or the throw is half done: no passing.
}

void ShutTheBoxGame::EndTurn() {
  // Captured first because the new-game branch clears GameOver.
  const bool gameWasOver = GameOver;
  if (!gameWasOver) {
    shell_.TurnPlayed({.game = CoachGame::ShutTheBox,
                       .seat = Player1ToMove ? 1 : 2,
                       .points = OpenSum(),
                       .allShut = OpenSum() == 0});
  }
  TwoDice = true;
  UseTwoDice();
  if (!gameWasOver) {
    Player1ToMove = !Player1ToMove;
    DrawTurnArrow();
  }
  // The count runs across both seats, so each round adds 2, and a new game starts again at 1.
  turnNumber_ = gameWasOver ? 1 : turnNumber_ + 1;
  oneDieChosen_ = false;
  ReturnDice();
  BoxShut.fill(false);
  BoxInThrow.fill(false);
  if (gameWasOver) {
    TotalScore = {0, 0, 0};
    Player1ToMove = true;
    GameOver = false;
    DiceThrown = false;
    DrawNames();
    DrawBothScoreRows(true);
    OpenAllBoxes();
  } else if (Player1ToMove) {
    // The second player has finished: the round is complete.
    TotalScore[1] += TurnScore[1];
    TotalScore[2] += TurnScore[2];
    DrawBothScoreRows(true);
    OpenAllBoxes();
    // Either total at 100 or more ends the game at the end of the round.
    if (TotalScore[1] >= 100 || TotalScore[2] >= 100) {
      EndGame();
    } else {
      DiceThrown = false;
    }
  } else {
    OpenAllBoxes();
    DiceThrown = false;
  }
  CoachNews();
  // The computer's whole turn runs inside this call.
  if (!Player1ToMove && shell_.Preferences().StbVsComputer != 0) ComputerTurn();
}

void ShutTheBoxGame::EndGame() {
  GameOver = true;
  const std::int32_t t1 = TotalScore[1];
  const std::int32_t t2 = TotalScore[2];
  std::string result = "TIE";
  std::int32_t margin = 0;
  // The lower total wins: 88 against 103 gives the first player a margin of 15.
  if (t1 < t2) {
    result = NameText(shell_.Preferences().Player1Name);
    margin = t2 - t1;
    InsertTopScore(result, margin);
  } else if (t1 > t2) {
    margin = t1 - t2;
    // A computer's win goes into no top-score table.
    if (shell_.Preferences().StbVsComputer != 0) {
      result = "COMPUTER";
    } else {
      result = NameText(shell_.Preferences().Player2Name);
      InsertTopScore(result, margin);
    }
  }
  // The finished game's score is on disk before the winner is shown.
  shell_.SavePreferences();
  shell_.GameFinished({CoachGame::ShutTheBox, t1, t2, t1 < t2 ? 1 : t1 > t2 ? 2 : 0});
  resultText_ = result;
  resultMargin_ = margin;
  ShowWinner(result, margin);
  // DiceThrown is left true so that the next cup action ends the turn, which starts a new game,
  // instead of throwing.
  DiceThrown = true;
  ShowStbTopScores();
}

void ShutTheBoxGame::GremlinStrike() {
  const int target = static_cast<int>(RandomBelow(9)) + 1;
  ShowGremlin(target);
}

void ShutTheBoxGame::GremlinToggle(int box) {
  sounds_.PlaySoundEffect(kCreak);
  // The Gremlin flips a box either way. A box it shuts is not marked as in the throw, so it adds
  // nothing to the throw's sum and a click cannot re-open it.
  if (BoxShut[box]) {
    BoxShut[box] = false;
    BoxInThrow[box] = false;
    LidFalls(box, 3 * (Delay() + 5));
  } else {
    BoxShut[box] = true;
    LidRises(box, 3 * Delay());
  }
  DrawScores();
  sounds_.StopSoundEffect();
}

void ShutTheBoxGame::UseOneDie() {
  HideHint();
  if (!BoxShut[7] || !BoxShut[8] || !BoxShut[9] || DiceThrown) return;
  // Marked only on a real switch from two dice, for JudgeDice at the next throw.
  if (TwoDice) oneDieChosen_ = true;
  TwoDice = false;
  ShowOneDie();
  CoachNews();
}

void ShutTheBoxGame::NewGame() {
  HideHint();
  turnNumber_ = 1;
  oneDieChosen_ = false;
  shell_.GameBegun(CoachGame::ShutTheBox);
  TwoDice = true;
  UseTwoDice();
  Player1ToMove = true;
  DrawTurnArrow();
  ReturnDice();
  BoxShut.fill(false);
  BoxInThrow.fill(false);
  OpenAllBoxes();
  TotalScore = {0, 0, 0};
  GameOver = false;
  DiceThrown = false;
  DrawNames();
  DrawBothScoreRows(true);
  CoachNews();
}

void ShutTheBoxGame::InsertTopScore(const std::string& name, std::int32_t score) {
  dakto::InsertTopScore(shell_.Preferences().StbTopScores, name, score);
}

void ShutTheBoxGame::ShowStbTopScores() {
  shell_.ShowStbTopScores();
}

}  // namespace dakto
