// Poker Dice: the coach at the table. "H" shows the advice for the person on turn, marked on the
// dice and written on the marble; "C" shows both players' chances; each player's hand is named
// along the marble's foot. The chances and the judged decisions also go to the shell.
#include <cstdio>

#include "games/pokerdice/pokerdice_coach_places.h"
#include "games/pokerdice/pokerdice_game.h"
#include "games/pokerdice/pokerdice_hand_name.h"
#include "platform/platform.h"
#include "shell/preferences.h"

namespace dakto {

using namespace pokerdice;

namespace {

// The ink for all of the coach's writing on the marble, and for the outer ring of each throw mark.
constexpr Rgb kCoachInk{82, 70, 60};
// The crimson of the candles' letters, edged in the ink, frames a die to throw again.
constexpr Rgb kThrowMark{150, 24, 36};

// Indexed by die face, 1 to 6; slot 0 is empty so that the faces line up with their numbers.
constexpr const char* kFaceLetters[] = {"", "A", "K", "Q", "J", "10", "9"};

std::string Percent(double chance) {
  char text[16];
  // Adding 0.0 turns a negative zero into a positive one, so no "-0%" is printed; a chance of
  // 0.456 gives "46%".
  std::snprintf(text, sizeof text, "%.0f%%", 100 * chance + 0.0);
  return text;
}

std::string Bets(double gain) {
  char text[24];
  // The sign is always printed, since a gain runs from -1 to +1; a gain of 0.1 gives "+0.10 BETS".
  std::snprintf(text, sizeof text, "%+.2f BETS", gain + 0.0);
  return text;
}

// "Q J 9": the faces a decision throws again, in die order.
std::string ThrownFaces(const Decision& decision, const std::array<std::int32_t, 6>& dice) {
  std::string faces;
  for (int i = 1; i <= 5; ++i) {
    // Dice run from 1 to 5 and slot 0 is unused; a face outside 1 to 6 is skipped, so kFaceLetters
    // is never read out of range.
    if (!decision.discard[i] || dice[i] < 1 || dice[i] > 6) continue;
    faces += (faces.empty() ? "" : " ") + std::string(kFaceLetters[dice[i]]);
  }
  return faces;
}

// "THROW", the faces, then the chances and the gain; or "STAND" and the same.
std::vector<std::string> ChoiceLines(const std::string& lead, const Decision& choice, const Outcome& outcome,
                                     const std::array<std::int32_t, 6>& dice) {
  std::vector<std::string> lines;
  // A throw takes five lines and a stand four; five lines at 13 pixels each fill the 65-pixel hint
  // area exactly.
  if (choice.Stands()) {
    lines.push_back(lead + "STAND");
  } else {
    lines.push_back(lead + "THROW");
    lines.push_back(ThrownFaces(choice, dice));
  }
  lines.push_back("WIN " + Percent(outcome.win));
  lines.push_back("TIE " + Percent(outcome.tie));
  lines.push_back(Bets(outcome.Gain()));
  return lines;
}

Rect ThrowMarkRect(int die) {
  // The frame grows by kThrowMarkWidth on every side, so it is 6 pixels wider and taller than the
  // die.
  const Point place = kBigDiePlaces[die];
  return {place.x - kThrowMarkWidth, place.y - kThrowMarkWidth, kBigDieSize.width + 2 * kThrowMarkWidth,
          kBigDieSize.height + 2 * kThrowMarkWidth};
}

}  // namespace

CoachView PokerDiceGame::CoachViewNow() const {
  const PreferencesBlock& prefs = Prefs();
  CoachView view;
  view.acesWild = prefs.AcesWild != 0;
  view.rolls = NumberOfRolls();
  // The flags are tested in this order, so the first one set among Wizard, Mage and Apprentice
  // names the second seat.
  view.seats[2] = prefs.PokerVsWizard != 0       ? SeatPlayer::Wizard
                  : prefs.PokerVsMage != 0       ? SeatPlayer::Mage
                  : prefs.PokerVsApprentice != 0 ? SeatPlayer::Apprentice
                                                 : SeatPlayer::Person;
  view.mover = CurrentPlayer();
  // The view counts as rolled only after the turn's first roll; with 3 rolls and 1 made, 2 are
  // left.
  view.rolled = RollsMade >= 1;
  view.dice = (view.mover == 1 ? Hand1 : Hand2).Dice;
  view.rollsLeft = NumberOfRolls() - RollsMade;
  const bool otherDone = view.mover == 1 ? SecondPlayerDone : FirstPlayerDone;
  // handToBeat points at the game's own hand, so the view must be used while the game still holds
  // that hand.
  if (otherDone) view.handToBeat = view.mover == 1 ? &Hand2 : &Hand1;
  return view;
}

bool PokerDiceGame::PersonToMove() const {
  // This matches what Advise needs: a person on turn who has rolled and still has a roll left,
  // with the options panel not up.
  if (OptionsShown || FirstPaint) return false;
  if (CurrentPlayer() == 2 && SecondIsComputer()) return false;
  return RollsMade >= 1 && RollsMade < NumberOfRolls();
}

bool PokerDiceGame::CoachKey(char32_t character) {
  if (character == U'H' || character == U'h') {
    // Hiding works at any time; showing needs a person to move. The key is taken either way.
    if (hintShown_) {
      HideHint();
    } else if (PersonToMove()) {
      ShowHint();
    }
    return true;
  }
  if (character == U'C' || character == U'c') {
    // Between hands the panel has the marble: the chances are switched during a hand.
    if (OptionsShown || FirstPaint) return true;
    shell_.SetChancesShown(!shell_.ChancesShown());
    if (shell_.ChancesShown()) {
      DrawChances(ChancesNow(CoachViewNow()));
    } else {
      EraseMarble(kChancesArea);
    }
    return true;
  }
  return false;
}

// ---- Drawing on the marble -------------------------------------------------------------------

void PokerDiceGame::EraseMarble(Rect area) {
  // panelBack_ holds the marble in the panel's own coordinates, so the area is shifted by the
  // panel's corner and must lie inside kMessagePanel.
  const Rect source{area.left - kMessagePanel.left, area.top - kMessagePanel.top, area.width, area.height};
  ScreenPainter().Copy({area.left, area.top}, *panelBack_, source);
}

void PokerDiceGame::WriteLines(Rect area, const std::vector<std::string>& lines) {
  EraseMarble(area);
  const Font& font = PanelFont(kCoachTextHeight);
  int top = area.top;
  for (const std::string& line : lines) {
    // Each line is centred; an empty line is not drawn but still moves the next line down.
    const int x = area.left + (area.width - font.TextWidth(line)) / 2;
    if (!line.empty()) ScreenPainter().Text({x, top}, line, font, kCoachInk);
    top += kCoachLineStep;
  }
}

void PokerDiceGame::DrawChances(const HandChances& chances) {
  // Nothing is drawn while the chances are switched off.
  if (!shell_.ChancesShown() || OptionsShown || FirstPaint) return;
  WriteLines(kChancesArea,
             {"CHANCES", NameText(Prefs().Player1Name) + " " + Percent(chances.first),
              SecondPlayerName() + " " + Percent(chances.second), "TIE " + Percent(chances.tie)});
}

void PokerDiceGame::DrawHandNames() {
  if (OptionsShown || FirstPaint) return;
  EraseMarble(kHandNamesArea);
  const bool wild = Prefs().AcesWild != 0;
  int top = kHandNamesArea.top;
  for (int player = 1; player <= 2; ++player, top += kHandNameLineStep) {
    const bool done = player == 1 ? FirstPlayerDone : SecondPlayerDone;
    const bool rolling = CurrentPlayer() == player && RollsMade >= 1;
    // A player's line stays blank until that player has rolled in this turn or finished.
    if (!done && !rolling) continue;
    // The hand is a local copy, so evaluating it here leaves the game's own hand as it was during
    // a turn.
    PlayerHand hand = Hand(player);
    EvaluateHand(hand, wild);
    const std::string name = player == 1 ? NameText(Prefs().Player1Name) : SecondPlayerName();
    const std::string line = name + ": " + HandName(hand, wild);
    int height = kHandNameTextHeight;
    // The font shrinks one step at a time until the line fits the width or the smallest panel size
    // is reached.
    while (height > kSmallestPanelTextHeight && PanelFont(height).TextWidth(line) > kHandNamesArea.width)
      --height;
    const Font& font = PanelFont(height);
    const int x = kHandNamesArea.left + (kHandNamesArea.width - font.TextWidth(line)) / 2;
    ScreenPainter().Text({x, top}, line, font, kCoachInk);
  }
}

void PokerDiceGame::DrawCoachOverlay() {
  DrawHandNames();
  if (shell_.ChancesShown() && !OptionsShown) DrawChances(ChancesNow(CoachViewNow()));
}

// ---- The advice ------------------------------------------------------------------------------

void PokerDiceGame::ShowHint() {
  const CoachView view = CoachViewNow();
  // ShowHint is reached only when PersonToMove holds, which gives Advise the roll with rolls left
  // that it needs.
  const Advice advice = Advise(view);
  hintShown_ = true;
  // The marked dice are kept so that HideHint can take away exactly these frames.
  hintMarks_ = advice.best.discard;
  WriteLines(kHintArea, ChoiceLines("", advice.best, advice.bestOutcome, view.dice));
  WriteLines(kOtherChoiceArea, ChoiceLines("OR ", advice.other, advice.otherOutcome, view.dice));
  Painter painter = ScreenPainter();
  for (int i = 1; i <= kDiceCount; ++i) {
    if (!hintMarks_[i]) continue;
    const Rect mark = ThrowMarkRect(i);
    // Ring 0 is the outermost and is drawn in the ink; the inner rings are crimson. Each ring is a
    // one-pixel frame of four strips, set in by its ring number.
    for (int ring = 0; ring < kThrowMarkWidth; ++ring) {
      const Rgb colour = ring == 0 ? kCoachInk : kThrowMark;
      const Rect r{mark.left + ring, mark.top + ring, mark.width - 2 * ring, mark.height - 2 * ring};
      painter.FillRect({r.left, r.top, r.width, 1}, colour);
      painter.FillRect({r.left, r.top + r.height - 1, r.width, 1}, colour);
      painter.FillRect({r.left, r.top, 1, r.height}, colour);
      painter.FillRect({r.left + r.width - 1, r.top, 1, r.height}, colour);
    }
  }
}

void PokerDiceGame::HideHint() {
  if (!hintShown_) return;
  hintShown_ = false;
  EraseMarble(kHintArea);
  EraseMarble(kOtherChoiceArea);
  for (int i = 1; i <= kDiceCount; ++i) {
    if (!hintMarks_[i]) continue;
    // Erasing the frame's rectangle also wipes the die inside it, so a die still on the table is
    // drawn again: first the mask with And, then the face's last frame with Or.
    EraseMarble(ThrowMarkRect(i));
    const int face = TableDice[i];
    // A die taken away since the hint was shown is left off the table.
    if (!OnTable[i] || face < 1 || face > 6) continue;
    Painter painter = ScreenPainter();
    painter.Copy(kBigDiePlaces[i], Pic(kBigDieMask), RasterOp::And);
    painter.Copy(kBigDiePlaces[i], Pic(kBigDiePictures[face][kFrameCount]), RasterOp::Or);
  }
  hintMarks_ = {};
}

// ---- What the shell hears --------------------------------------------------------------------

void PokerDiceGame::ReportChances() {
  const HandChances chances = ChancesNow(CoachViewNow());
  // Each report carries the hand number, so the shell can tie the chances to the hand they belong
  // to.
  shell_.CoachChancesNow({CoachGame::PokerDice, HandNumber, chances.first, chances.second, chances.tie});
  DrawChances(chances);
}

void PokerDiceGame::ReportSettledHand(HandResult result) {
  CoachChances chances{CoachGame::PokerDice, HandNumber, 0, 0, 0};
  (result == HandResult::FirstWins    ? chances.first
   : result == HandResult::SecondWins ? chances.second
                                      : chances.tie) = 1;
  shell_.CoachChancesNow(chances);
}

void PokerDiceGame::JudgeDecision(const std::array<bool, 6>& discard) {
  const CoachView view = CoachViewNow();
  // Only a real choice is judged: after a roll, with a roll still left.
  if (!view.rolled || view.rollsLeft < 1) return;
  const Advice advice = Advise(view);
  // The shell gets the worth of the best choice and of the one made, so it can compare the two.
  const Outcome made = OutcomeOfChoice(view, discard);
  Decision decision;
  decision.discard = discard;
  PlayerHand hand;
  // A fresh hand is evaluated from the dice on turn, only to name what was stood on or thrown
  // from.
  hand.Dice = view.dice;
  EvaluateHand(hand, view.acesWild);
  std::string what = "hand " + std::to_string(HandNumber) + ": ";
  // An empty discard is a stand; EndTurn passes one when a player stops with rolls left.
  if (decision.Stands()) {
    what += "standing on " + HandName(hand, view.acesWild);
  } else {
    what += "throwing " + ThrownFaces(decision, view.dice) + " again from " + HandName(hand, view.acesWild);
  }
  shell_.CoachJudgedDecision(
      {CoachGame::PokerDice, view.mover, advice.bestOutcome.Worth(), made.Worth(), what});
}

}  // namespace dakto
