#pragma once

// The coach: the best move for the player to move and every player's chance of winning the game,
// from the WIZARD's table. Its chances are those of two players who both play to win, a tie
// counting half; its advice is the move that makes the mover's chance the largest.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/tenthou/tenthou_strategy.h"
#include "games/tenthou/tenthou_turn_solver.h"
#include "games/tenthou/tenthou_wizard.h"
#include "shell/coach_report.h"

namespace dakto::tenthou {

// One way to go on: the panes to touch in order (none to take nothing more), then Roll or Pass,
// with the mover's chance of winning the game after it.
struct CoachOption {
  std::vector<int> panes;
  TurnMove::Kind finish = TurnMove::Kind::Roll;
  double chance = 0;
};

// The options worth showing, best first: the best, the same takes finished the other way, and the
// best with other takes. Empty when the mover has no choice to make (a panel is up) or the coach
// has no table.
struct CoachAdvice {
  std::vector<CoachOption> options;
};

class TenThouCoach {
 public:
  // Without a table (the program's own is missing or damaged) the coach has nothing to say.
  explicit TenThouCoach(const WizardTable* table = BuiltInWizardTable()) : table_(table) {}

  bool HasTable() const { return table_ != nullptr; }
  // The chance that the player to move wins the game, from where his turn stands now.
  double MoverChance(const TenThouState& state);
  // Both seats' chances now, seat 1 first.
  CoachChances ChancesNow(const TenThouState& state, int turn);
  // Every way the mover can go on from here, best first.
  std::vector<CoachOption> Options(const TenThouState& state);
  CoachAdvice Advise(const TenThouState& state);
  // The chance the move (a roll or a pass about to be made) leaves the mover; nothing when it is
  // no decision of his (the turn's first roll, a roll the rules refuse, the disaster's pass).
  std::optional<double> MadeChance(const TenThouState& state, TurnMove move);

 private:
  const TurnSolver& SolverFor(const TenThouState& state);

  const WizardTable* table_;
  std::unique_ptr<TurnSolver> solver_;
  TurnStart solvedFor_;
};

// A seat that plays what the coach advises, one pane or Roll or Pass at a time.
class CoachStrategy : public TenThouStrategy {
 public:
  TurnMove NextMove(const TenThouState& state) override;

 private:
  TenThouCoach coach_;
};

// A scoring pane's label as the window writes it: "111", "3 Pairs".
const char* PaneWord(int pane);
// The words of a finished option, as the advice writes it: "111, 5, ROLL".
std::string OptionWords(const CoachOption& option);

}  // namespace dakto::tenthou
