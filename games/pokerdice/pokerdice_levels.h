#pragma once

// The two strong levels of the computer. Both weigh a hand by the coins it wins: +1 for a win,
// -1 for a loss and 0 for a tie, times the bet, which the first player sets before the hand and
// so changes no choice. Both play their own turn exactly (every set of one to three dice to throw
// again, and standing, over all the rolls left).
//
// Playing second, both know the hand to beat, and so play the same: the best play there is.
// Playing first, they differ in whom they expect to meet:
// - the MAGE expects a typical player, one who plays his own dice as the APPRENTICE does and so
//   ends with the APPRENTICE's spread of hands, whatever the MAGE holds;
// - the WIZARD expects the best player there is, who sees its hand and then plays to beat it.

#include "games/pokerdice/pokerdice_strategy.h"
#include "games/pokerdice/pokerdice_turn_solver.h"

namespace dakto::pokerdice {

class MageStrategy : public Strategy {
 public:
  Decision Decide(const TurnView& view, const RandomDraw& random) override;
  void Prepare(bool acesWild, int rolls) override;
};

class WizardStrategy : public Strategy {
 public:
  Decision Decide(const TurnView& view, const RandomDraw& random) override;
  void Prepare(bool acesWild, int rolls) override;
};

// The discards a level chooses for these dice first in the hand, with their chances (a level that
// draws a random number is asked once for each it can draw).
void StrategyChoices(Strategy& strategy, const std::array<std::int32_t, 6>& dice, int rollsLeft,
                     bool acesWild, int rolls, ChoiceChances& out);
// The chances of the hands the APPRENTICE ends its turn with, by set of five faces.
const SetValues& ApprenticeEndChances(bool acesWild, int rolls);
// What each hand of a first player is worth to a second player who sees it and plays best:
// P(second wins) - P(first wins).
const SetValues& BestReplyValues(bool acesWild, int rolls);
// What ending the first turn on each set is worth to the MAGE and to the WIZARD.
const SetValues& MageFirstEndValues(bool acesWild, int rolls);
const SetValues& WizardFirstEndValues(bool acesWild, int rolls);

// The rolls of each turn in the view's hand: 2 or 3.
inline int RollsOf(const TurnView& view) {
  return view.numberOfRolls == 2 ? 2 : 3;
}

// Both levels' turn: the best choice for the dice of `view` given what each end is worth.
Decision BestDecision(const TurnView& view, const SetValues& endValues);

}  // namespace dakto::pokerdice
