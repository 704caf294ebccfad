// Shut The Box: the coach's side of the flow. The chances after every throw and shut and at every
// turn's start, each decision of either seat judged, and the "H" and "C" keys.
#include <algorithm>
#include <string>

#include "games/shutbox/shutbox_areas.h"
#include "games/shutbox/shutbox_game.h"
#include "shell/coach_report.h"
#include "shell/preferences.h"

namespace dakto {

using namespace shutbox;

namespace {

// "9 and 3", "6, 2 and 1".
std::string BoxesInWords(int mask) {
  const std::vector<int> boxes = BoxesOf(mask);
  std::string words;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Every box but the first gets a separator in front, " and " before the last and ", "
    // otherwise: for 6, 2, 1 the loop writes "6", ", 2", " and 1"; a single box gets none.
    if (i > 0) words += i + 1 == boxes.size() ? " and " : ", ";
    words += std::to_string(boxes[i]);
  }
  return words;
}

// Returns the first listed move of this kind naming exactly this mask, or nullptr; throws of the
// dice pass 0. The pointer points into moves, so it holds only while that vector does.
const CoachMove* MoveOfKind(const std::vector<CoachMove>& moves, MoveKind kind, int boxes) {
  for (const CoachMove& move : moves) {
    if (move.kind == kind && move.boxes == boxes) return &move;
  }
  return nullptr;
}

}  // namespace

int ShutTheBoxGame::OpenMask() const {
  int open = 0;
  // Boxes shut in the current throw still count as open. JudgeShut runs before CompleteThrow
  // clears them, so the coach is shown the throw before it was shut and every way of shutting it
  // can be matched.
  for (int n = 1; n <= 9; ++n) open |= !BoxShut[n] || BoxInThrow[n] ? BoxBit(n) : 0;
  return open;
}

CoachSituation ShutTheBoxGame::CoachSituationNow() const {
  CoachSituation situation;
  situation.opponent = shell_.Preferences().StbVsComputer != 0 ? Opponent::Computer : Opponent::Person;
  situation.mover = Player1ToMove ? 1 : 2;
  // While the second player moves, the first player's turn already counts.
  situation.total1 = TotalScore[1] + (Player1ToMove ? 0 : TurnScore[1]);
  situation.total2 = TotalScore[2];
  situation.open = OpenMask();
  situation.diceThrown = DiceThrown && !GameOver;
  situation.twoDice = TwoDice;
  situation.diceTotal = DiceTotal();
  return situation;
}

Odds ShutTheBoxGame::ChancesNow() {
  if (GameOver) {
    // In a finished game the lower total wins: 96 against 104 gives the first player 1. Equal
    // totals give neither player anything.
    if (TotalScore[1] < TotalScore[2]) return {1, 0};
    if (TotalScore[1] > TotalScore[2]) return {0, 1};
    return {0, 0};
  }
  return coach_.ChancesNow(CoachSituationNow());
}

bool ShutTheBoxGame::PersonToMove() const {
  // The second seat belongs to a person only when the computer option is off. Nobody is to move
  // while the game is over or the computer is playing.
  return !GameOver && !computerMoving_ && (Player1ToMove || shell_.Preferences().StbVsComputer == 0);
}

void ShutTheBoxGame::CoachNews() {
  if (!Coach::Available()) return;
  const Odds odds = ChancesNow();
  // The shell hears the chances after each event that calls this; the note on the board is redrawn
  // only while chances are shown.
  shell_.CoachChancesNow({CoachGame::ShutTheBox, turnNumber_, odds.first, odds.second, odds.Tie()});
  if (shell_.ChancesShown()) DrawChances();
}

// The boxes just shut for a throw, against every way the throw could have been shut.
void ShutTheBoxGame::JudgeShut(int boxes) {
  if (!Coach::Available() || GameOver) return;
  const CoachSituation situation = CoachSituationNow();
  const std::vector<CoachMove> moves = coach_.Moves(situation);
  const CoachMove* made = MoveOfKind(moves, MoveKind::ShutBoxes, boxes);
  // Nothing is reported when the coach lists no moves or none shuts exactly these boxes.
  if (moves.empty() || made == nullptr) return;
  const int seat = situation.mover;
  // The mover's chance after the first move the coach lists is set beside his chance after the
  // move made.
  shell_.CoachJudgedDecision({CoachGame::ShutTheBox, seat, moves.front().value.odds.Of(seat),
                              made->value.odds.Of(seat),
                              "turn " + std::to_string(turnNumber_) + ": shutting " + BoxesInWords(boxes) +
                                  " on a throw of " + std::to_string(situation.diceTotal)});
}

// A throw from the cup where one die or two could have been thrown.
void ShutTheBoxGame::JudgeDice() {
  const bool chose = TwoDice || oneDieChosen_;
  // The flag is cleared before any early return, so a choice of one die is judged at the next
  // throw only. A single die kept from an earlier throw is no new choice and is skipped.
  oneDieChosen_ = false;
  if (!Coach::Available() || GameOver || !chose) return;
  CoachSituation situation = CoachSituationNow();
  if (situation.open == 0 || !TurnSolver::OneDieAllowed(situation.open)) return;
  // The situation is posed with two dice, the state before any switch, so either kind of throw can
  // be found among the coach's moves.
  situation.twoDice = true;
  const std::vector<CoachMove> moves = coach_.Moves(situation);
  const CoachMove* made = MoveOfKind(moves, TwoDice ? MoveKind::ThrowTwoDice : MoveKind::ThrowOneDie, 0);
  if (moves.empty() || made == nullptr) return;
  const int seat = situation.mover;
  shell_.CoachJudgedDecision(
      {CoachGame::ShutTheBox, seat, moves.front().value.odds.Of(seat), made->value.odds.Of(seat),
       "turn " + std::to_string(turnNumber_) + ": throwing " + (TwoDice ? "two dice" : "one die") + " with " +
           std::to_string(BoxesSum(situation.open)) + " left"});
}

void ShutTheBoxGame::HintKey() {
  if (hintShown_) {
    HideHint();
    return;
  }
  if (!Coach::Available() || !PersonToMove()) return;
  hintMoves_ = coach_.Moves(CoachSituationNow());
  if (hintMoves_.empty()) return;
  hintShown_ = true;
  DrawHint();
}

void ShutTheBoxGame::HideHint() {
  // Does nothing when no hint is up, so every move can call it first.
  if (!hintShown_) return;
  hintShown_ = false;
  EraseHint();
  hintMoves_.clear();
}

void ShutTheBoxGame::ChancesKey() {
  // Ignored while the computer plays. Otherwise it flips the shell's setting and draws or erases
  // the chances note to match.
  if (!Coach::Available() || computerMoving_) return;
  const bool shown = !shell_.ChancesShown();
  shell_.SetChancesShown(shown);
  if (shown) {
    DrawChances();
  } else {
    EraseArea(kAreaChances);
  }
}

}  // namespace dakto
