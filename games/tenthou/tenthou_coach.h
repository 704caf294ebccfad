#pragma once

// The coach: the best move for the player to move and every player's chance of winning the game,
// from the WIZARD's table. Its chances are those of two players who both play to win, a tie
// counting half; its advice is the move that makes the mover's chance the largest.

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/tenthou/tenthou_best_reply.h"
#include "games/tenthou/tenthou_mage_turns.h"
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
  // The coach against the APPRENTICE or the MAGE in `opponentSeat`: the other seat is advised to
  // play the best reply to it, and the chances are those of that reply against its known play.
  TenThouCoach(const WizardTable* table, const BestReplyTable* reply, int opponentSeat);
  // The coach for a game against the computer at `level` in seat 2, or a person (None): against
  // the APPRENTICE and the MAGE the best reply to it when the program has that table, else the
  // WIZARD's own table.
  static std::unique_ptr<TenThouCoach> Against(ComputerLevel level);

  bool HasTable() const { return table_ != nullptr; }
  // Whether the chances are those of the best reply to the APPRENTICE, or to the MAGE.
  bool RepliesToApprentice() const { return reply_ != nullptr && !reply_->ByTotal(); }
  bool RepliesToMage() const { return reply_ != nullptr && reply_->ByTotal(); }
  // The chance that the player to move wins the game, from where his turn stands now.
  double MoverChance(const TenThouState& state);
  // The mover's best chance as the coach judges his decisions: the computer's own moves are
  // judged as the WIZARD would judge them, since it does not play the best reply.
  double JudgedChance(const TenThouState& state);
  // Both seats' chances now, seat 1 first.
  CoachChances ChancesNow(const TenThouState& state, int turn);
  // Every way the mover can go on from here, best first.
  std::vector<CoachOption> Options(const TenThouState& state);
  CoachAdvice Advise(const TenThouState& state);
  // The chance the move (a roll or a pass about to be made) leaves the mover; nothing when it is
  // no decision of his (the turn's first roll, a roll the rules refuse, the disaster's pass).
  std::optional<double> MadeChance(const TenThouState& state, TurnMove move);
  // Waits for what the coach works out on a thread of its own (the MAGE's play at its total).
  void Settle();

 private:
  const TurnSolver& SolverFor(const TenThouState& state);
  double StartChance(TurnStart start) const;
  bool OpponentMoves(const TenThouState& state) const {
    return reply_ != nullptr && state.Current() == opponentSeat_;
  }
  // The WIZARD's coach, for judging the computer's own moves.
  TenThouCoach& Plain();
  // The MAGE's play at its total, and what each roll of it leaves the reply at the reply's
  // totals, once they are known (the MAGE to move).
  struct MageTurns {
    std::unique_ptr<MageTurnGraph> graph;
    std::optional<TurnStart> valuedFor;
  };
  struct MageTurnsWanted {
    std::int32_t total = 0;
    std::optional<TurnStart> totals;
  };
  static bool Serves(const MageTurns& turns, const MageTurnsWanted& wanted);
  static MageTurns Prepared(MageTurns turns, MageTurnsWanted wanted, const BestReplyTable* reply,
                            const WizardTable* table);
  // Its play is grown on a thread of its own as soon as its total is known, a whole turn before
  // the MAGE plays at it, and valued there when its turn begins: no update on its turn waits.
  // One preparation runs at a time; an update that finds one running asks again next time.
  void PrepareMageTurns(const TenThouState& state);
  void StartWanted();
  void TakePrepared(bool wait);
  TurnStart ReplyTotals(const TenThouState& state) const;
  // The reply's chance while the MAGE's turn is played out from where it stands.
  double ReplyChanceOnMageTurn(const TenThouState& state);

  const WizardTable* table_;
  const BestReplyTable* reply_ = nullptr;
  int opponentSeat_ = 2;
  std::unique_ptr<TurnSolver> solver_;
  TurnStart solvedFor_;
  std::unique_ptr<TenThouCoach> plain_;
  MageTurns mageTurns_;
  std::optional<MageTurnsWanted> mageTurnsWanted_;
  std::future<MageTurns> preparing_;  // waited for when the coach goes
};

// A seat that plays what the coach advises, one pane or Roll or Pass at a time.
class CoachStrategy : public TenThouStrategy {
 public:
  // Against the computer in the other seat at `opponent`, as the coach in a game against it.
  explicit CoachStrategy(ComputerLevel opponent = ComputerLevel::None)
      : coach_(TenThouCoach::Against(opponent)) {}
  // Against the APPRENTICE or the MAGE in `opponentSeat`, with its best reply's table.
  CoachStrategy(const BestReplyTable* reply, int opponentSeat);
  TurnMove NextMove(const TenThouState& state) override;

 private:
  std::unique_ptr<TenThouCoach> coach_;
};

// A scoring pane's label as the window writes it: "111", "3 Pairs".
const char* PaneWord(int pane);
// The words of a finished option, as the advice writes it: "111, 5, ROLL".
std::string OptionWords(const CoachOption& option);

}  // namespace dakto::tenthou
