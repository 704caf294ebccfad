// 10,000: the coach at the table. It tells the shell both players' chances after every roll and
// take and at each turn's start, judges each roll and pass, and answers "H" and "C".
#include <algorithm>
#include <string>

#include "games/tenthou/tenthou_game.h"

namespace dakto {

using namespace tenthou;

namespace {

// "turn 7: taking 111 and 5, rolling 2 dice at 1150".
std::string DecisionWords(const TenThouState& state, TurnMove move, int turn) {
  std::string words = "turn " + std::to_string(turn) + ": ";
  if (state.TakeHistory.Count() > 0) {
    words += "taking ";
    for (int i = 0; i < state.TakeHistory.Count(); ++i) {
      if (i > 0) words += i + 1 == state.TakeHistory.Count() ? " and " : ", ";
      words += PaneWord(state.TakeHistory.At(i));
    }
    words += ", ";
  }
  const std::int32_t score = state.TurnScore[state.Current()];
  if (move.kind == TurnMove::Kind::Pass) {
    return words + (state.TakeHistory.Empty() ? "passing after a roll that scored nothing" : "passing at ") +
           (state.TakeHistory.Empty() ? "" : std::to_string(score));
  }
  const int dice = DiceInPlay(state);
  const std::string what = dice == 0 || state.MustRollAgain ? "rolling all six again"
                           : state.TakeHistory.Empty()      ? "rolling the last die again"
                           : dice == 1                      ? "rolling the last die"
                                                            : "rolling " + std::to_string(dice) + " dice";
  return words + what + " at " + std::to_string(score);
}

}  // namespace

TenThouCoach& TenThouGame::Coach() {
  // The table is read the first time the coach is asked, never while the screen first draws.
  // Its chances are those against the opponent in the second seat, who may change between games.
  if (!coach_ || coachLevel_ != Level()) {
    coachLevel_ = Level();
    coach_ = TenThouCoach::Against(coachLevel_);
  }
  return *coach_;
}

bool TenThouGame::PersonToMove() const {
  return FirstPaintDone && !PanelShown && (Player1ToMove || Level() == ComputerLevel::None);
}

bool TenThouGame::CoachKey(char32_t character) {
  if (character == U'H' || character == U'h') {
    if (HintShown) {
      HideHint();
    } else if (PersonToMove()) {
      ShowHint();
    }
    return true;
  }
  if (character == U'C' || character == U'c') {
    if (!PersonToMove()) return true;
    shell_.SetChancesShown(!shell_.ChancesShown());
    if (shell_.ChancesShown()) {
      DrawChances(CurrentChances());
    } else {
      EraseChances();
    }
    return true;
  }
  return false;
}

void TenThouGame::ShowHint() {
  Hint = Coach().Advise(*this);
  if (Hint.options.empty()) return;
  HintShown = true;
  DrawHint();
}

void TenThouGame::HideHint() {
  if (!HintShown) return;
  HintShown = false;
  EraseHint();
}

CoachChances TenThouGame::CurrentChances() {
  CoachChances chances = Coach().ChancesNow(*this, CoachTurn);
  if (GameOver || NewGameOnDismiss) {
    // The game is over: its result is certain.
    chances.first = TotalScore[1] > TotalScore[2] ? 1 : 0;
    chances.second = TotalScore[2] > TotalScore[1] ? 1 : 0;
    chances.tie = TotalScore[1] == TotalScore[2] ? 1 : 0;
  }
  return chances;
}

void TenThouGame::ReportChances() {
  if (!CoachSpeaks && !shell_.ChancesShown()) return;
  if (!Coach().HasTable()) return;
  const CoachChances chances = CurrentChances();
  shell_.CoachChancesNow(chances);
  if (shell_.ChancesShown()) DrawChances(chances);
  // After a roll the mover's best is what his coming roll or pass is judged by.
  if (FirstRollOfTurn) decisionBest_.reset();
  if (!FirstRollOfTurn && !MustRollAgain && TakeHistory.Empty() && !ScoredSinceRoll[Current()]) {
    decisionBest_ = Coach().JudgedChance(*this);
  }
}

void TenThouGame::SettleCoach() {
  Coach().Settle();
}

void TenThouGame::JudgeDecision(TurnMove move) {
  if (!CoachSpeaks) return;
  const std::optional<double> made = Coach().MadeChance(*this, move);
  if (!made) return;
  CoachDecision decision;
  decision.game = CoachGame::TenThou;
  decision.seat = Current();
  decision.madeChance = *made;
  decision.bestChance = std::max(*made, decisionBest_.value_or(*made));
  decision.what = DecisionWords(*this, move, CoachTurn);
  shell_.CoachJudgedDecision(decision);
}

}  // namespace dakto
