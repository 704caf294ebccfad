// 10,000: the coach, which reads the WIZARD's table and solves the turn in progress exactly.
#include "games/tenthou/tenthou_coach.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

namespace dakto::tenthou {

namespace {

// Where the turn stands, in the solver's terms.
struct TurnPlace {
  // The mover's seat, as Current() gives it.
  int seat = 1;
  // The turn score so far in steps of kPointStep, never below 0.
  int step = 0;
  // How many last-die bonuses are already behind this one: a LastDieBonus of twice kStartingBonus
  // gives 1, and any bonus below kStartingBonus, zero included, gives 0.
  int bonuses = 0;
  // Dice still to be rolled, as DiceInPlay counts them.
  int inPlay = 0;
  // Whether something has been taken since the last roll, so rolling on or passing with `step` is
  // open.
  bool scored = false;
};

TurnPlace PlaceOf(const TenThouState& state) {
  TurnPlace place;
  place.seat = state.Current();
  place.step = std::max(0, state.TurnScore[place.seat] / kPointStep);
  place.bonuses = std::max(0, state.LastDieBonus / kStartingBonus - 1);
  place.inPlay = DiceInPlay(state);
  // A non-empty take history or the seat's own flag both count as having scored.
  place.scored = !state.TakeHistory.Empty() || state.ScoredSinceRoll[place.seat];
  return place;
}

// The chance at the start of the turn, read straight from the table: no solve needed.
double WizardStartChance(const WizardTable& table, TurnStart start) {
  // The mover's total is clamped into the table; the other's is clamped only where a row is read,
  // since a total at or past kTotalSteps selects the last-turn column instead.
  const int last = kTotalSteps - 1;
  const int m = std::clamp(start.mover, 0, last);
  // A mover who began always reads Began, even against an opponent that has reached the end, whose
  // total is then clamped to the last row.
  if (start.moverBegan) return table.Began(m, std::clamp(start.other, 0, last));
  // The mover is behind an opponent that has finished, so only the gap between the totals matters,
  // read from Last.
  if (start.other >= kTotalSteps) return table.Last(start.other - std::max(0, start.mover));
  return table.Second(m, std::clamp(start.other, 0, last));
}

}  // namespace

// The pane's label for the coach's words; any unknown pane reads "?".
const char* PaneWord(int pane) {
  switch (pane) {
    case kStraight:
      return "Straight";
    case kThreePairs:
      return "3 Pairs";
    case kTriple1:
      return "111";
    case kTriple6:
      return "666";
    case kTriple5:
      return "555";
    case kTriple4:
      return "444";
    case kTriple3:
      return "333";
    case kTriple2:
      return "222";
    case kSingle1:
      return "1";
    case kSingle5:
      return "5";
    default:
      return "?";
  }
}

// The reply table is dropped without a WIZARD table, so a non-null reply_ always comes with a
// non-null table_, and both are dereferenced together below.
TenThouCoach::TenThouCoach(const WizardTable* table, const BestReplyTable* reply, int opponentSeat)
    : table_(table), reply_(table != nullptr ? reply : nullptr), opponentSeat_(opponentSeat) {}

// Only the APPRENTICE and the MAGE get a best-reply coach, with the computer in seat 2; other
// levels, or a missing reply table, get the plain WIZARD coach, whose table may itself be null.
std::unique_ptr<TenThouCoach> TenThouCoach::Against(ComputerLevel level) {
  const WizardTable* table = BuiltInWizardTable();
  if (table != nullptr && (level == ComputerLevel::Apprentice || level == ComputerLevel::Mage)) {
    const BestReplyTable* reply =
        level == ComputerLevel::Apprentice ? BuiltInApprenticeReply() : BuiltInMageReply();
    if (reply != nullptr) return std::make_unique<TenThouCoach>(table, reply, 2);
  }
  return std::make_unique<TenThouCoach>(table);
}

// Built on first use on the same WIZARD table without a reply, to judge the computer's own moves
// as plain play.
TenThouCoach& TenThouCoach::Plain() {
  if (!plain_) plain_ = std::make_unique<TenThouCoach>(table_);
  return *plain_;
}

// One solve serves a whole turn: the solver is rebuilt only when the turn's start (both totals and
// who began) differs from the cached one. `top` is the last bank index the ends hold.
const TurnSolver& TenThouCoach::SolverFor(const TenThouState& state) {
  const TurnStart start = TurnStartOf(state);
  if (!solver_ || !(solvedFor_ == start)) {
    TurnEndValues ends =
        reply_ != nullptr ? BestReplyTurnEnds(*reply_, *table_, start) : WizardTurnEnds(*table_, start);
    const int top = static_cast<int>(ends.bank.size()) - 1;
    solver_ = std::make_unique<TurnSolver>(std::move(ends), top);
    solvedFor_ = start;
  }
  return *solver_;
}

double TenThouCoach::StartChance(TurnStart start) const {
  return reply_ != nullptr ? BestReplyStartChance(*reply_, *table_, start)
                           : WizardStartChance(*table_, start);
}

// Each option is the panes to take, in order, then Roll or Pass, with the mover's chance after it;
// empty while the computer moves or without a table.
std::vector<CoachOption> TenThouCoach::Options(const TenThouState& state) {
  std::vector<CoachOption> out;
  if (table_ == nullptr || OpponentMoves(state)) return out;
  auto add = [&](std::vector<int> panes, TurnMove::Kind finish, double chance) {
    out.push_back({std::move(panes), finish, chance});
  };
  using Kind = TurnMove::Kind;
  // The turn's first roll is read from the table itself, so a turn that only starts costs no solve.
  if (state.FirstRollOfTurn && !FourTwosOnTable(state)) {
    add({}, Kind::Roll, StartChance(TurnStartOf(state)));
    return out;
  }
  const TurnSolver& solver = SolverFor(state);
  const TurnPlace at = PlaceOf(state);
  // Four 2s leave only the pass, valued as a bank of nothing.
  if (FourTwosOnTable(state)) {
    add({}, Kind::Pass, solver.Bank(0));
    return out;
  }
  // The solver is asked for a roll of all six dice from the current score.
  if (state.MustRollAgain) {
    add({}, Kind::Roll, solver.Roll(at.step, 6, at.bonuses));
    return out;
  }
  std::array<int, 7> counts{};
  for (int face = 1; face <= 6; ++face) counts[face] = DiceOnTableShowing(state, face);
  const std::vector<Selection> selections = Selections(counts);
  if (at.scored) {
    add({}, Kind::Roll, solver.Roll(at.step, at.inPlay, at.bonuses));
    add({}, Kind::Pass, solver.Bank(at.step));
  } else if (selections.empty()) {
    add({}, Kind::Pass, solver.Bank(0));
    if (state.LastDieFirstTry && at.inPlay == 1) add({}, Kind::Roll, solver.SecondTry(at.step, at.bonuses));
  }
  // A single rolled alone earns the last-die bonus with it.
  const bool bonusTry = (state.LastDieFirstTry || state.LastDieSecondTry) && at.inPlay == 1;
  // Example: at step 10, taking a selection worth 2 steps with no bonus try, `after` is 12; on a
  // bonus try the bonus, in steps, is added and one more bonus counts as taken.
  for (const Selection& s : selections) {
    const int after = at.step + s.steps + (bonusTry ? state.LastDieBonus / kPointStep : 0);
    const int bonuses = bonusTry ? at.bonuses + 1 : at.bonuses;
    std::vector<int> panes(s.panes.begin(), s.panes.begin() + s.paneCount);
    // A forced selection offers no pass; it continues with a roll of all six dice.
    if (s.forced) {
      add(panes, Kind::Roll, solver.Roll(after, 6, bonuses));
      continue;
    }
    add(panes, Kind::Roll, solver.Roll(after, at.inPlay - s.dice, bonuses));
    add(panes, Kind::Pass, solver.Bank(after));
  }
  // Best first; among equals the plainer move, listed first, stays first.
  std::stable_sort(out.begin(), out.end(),
                   [](const CoachOption& a, const CoachOption& b) { return a.chance > b.chance + 1e-12; });
  return out;
}

// Up to three options: the best, the best other finish with the same takes, and the best option
// taking something different; sorting makes each first match the highest of its kind.
CoachAdvice TenThouCoach::Advise(const TenThouState& state) {
  const std::vector<CoachOption> all = Options(state);
  CoachAdvice advice;
  if (all.empty()) return advice;
  advice.options.push_back(all.front());
  const CoachOption& best = all.front();
  auto sameTakes = [&](const CoachOption& o) { return o.panes == best.panes; };
  auto other = std::find_if(all.begin() + 1, all.end(), sameTakes);
  if (other != all.end()) advice.options.push_back(*other);
  auto otherTakes =
      std::find_if(all.begin() + 1, all.end(), [&](const CoachOption& o) { return !sameTakes(o); });
  if (otherTakes != all.end()) advice.options.push_back(*otherTakes);
  return advice;
}

// The graph must be for the MAGE's current total and, when totals are wanted, already valued for
// exactly those totals.
bool TenThouCoach::Serves(const MageTurns& turns, const MageTurnsWanted& wanted) {
  return turns.graph && turns.graph->Total() == wanted.total && (!wanted.totals || turns.valuedFor == wanted.totals);
}

TenThouCoach::MageTurns TenThouCoach::Prepared(MageTurns turns, MageTurnsWanted wanted, const BestReplyTable* reply,
                                               const WizardTable* table) {
  if (!turns.graph || turns.graph->Total() != wanted.total) {
    turns = {};  // gone before the next is grown
    turns.graph = std::make_unique<MageTurnGraph>(wanted.total);
  }
  // bank[s] is the reply's chance once the MAGE banks s steps; the disaster sets the MAGE's total
  // back to 0.
  if (wanted.totals && turns.valuedFor != wanted.totals) {
    // What each end of its turn leaves the reply, as ReplyChanceAfter weighs them.
    const TurnStart at = *wanted.totals;
    TurnEndValues ends;
    for (int s = 0; s <= kOutcomeSteps; ++s) {
      ends.bank.push_back(ReplyStartValue(*reply, *table, at.mover, at.other + s, at.moverBegan));
    }
    ends.disaster = ReplyStartValue(*reply, *table, at.mover, 0, at.moverBegan);
    turns.graph->Value(std::move(ends));
    turns.valuedFor = at;
  }
  return turns;
}

// Totals are truncated to whole steps; moverBegan tells whether the reply's seat began.
TurnStart TenThouCoach::ReplyTotals(const TenThouState& state) const {
  const int reply = 3 - opponentSeat_;
  return {state.TotalScore[reply] / kPointStep, state.TotalScore[opponentSeat_] / kPointStep,
          state.Player1First == (reply == 1)};
}

// The graph for the MAGE's total is always wanted; valuing it for the totals only while the MAGE
// is moving.
void TenThouCoach::PrepareMageTurns(const TenThouState& state) {
  MageTurnsWanted wanted{state.TotalScore[opponentSeat_]};
  if (OpponentMoves(state)) wanted.totals = ReplyTotals(state);
  mageTurnsWanted_ = wanted;
  StartWanted();
}

// Finished work is collected without waiting; a new background job starts only when none is
// running and the graph in hand does not already serve the wants. The graph moves into the job, so
// mageTurns_ stays empty until it is taken back.
void TenThouCoach::StartWanted() {
  TakePrepared(false);
  if (preparing_.valid() || !mageTurnsWanted_ || Serves(mageTurns_, *mageTurnsWanted_)) return;
  try {
    preparing_ = std::async(std::launch::async, &TenThouCoach::Prepared, std::move(mageTurns_), *mageTurnsWanted_,
                            reply_, table_);
  } catch (const std::exception&) {
    // No thread to be had: what is needed is prepared when it is needed.
    mageTurns_ = {};
  }
}

// With `wait` false this only collects a job that has already finished.
void TenThouCoach::TakePrepared(bool wait) {
  if (!preparing_.valid()) return;
  if (!wait && preparing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  try {
    mageTurns_ = preparing_.get();
  } catch (const std::exception&) {
    mageTurns_ = {};  // prepared again when it is needed
  }
}

// The wants may change while a job runs: each round waits for the running job and starts another
// if its result no longer serves; the final wait leaves nothing running.
void TenThouCoach::Settle() {
  for (int round = 0; round < 2; ++round) {
    TakePrepared(true);
    StartWanted();
  }
  TakePrepared(true);
}

// Mid-turn the graph gives the reply's chance from the MAGE's next state: a background job is
// waited for first, and only if that still does not serve is the graph prepared here, on this
// thread.
double TenThouCoach::ReplyChanceOnMageTurn(const TenThouState& state) {
  const TurnStart totals = ReplyTotals(state);
  // A turn about to begin is in the table.
  if (state.FirstRollOfTurn && !FourTwosOnTable(state)) {
    return ReplyChanceAfter(*reply_, *table_, reply_->Turn(totals.other), totals.mover, totals.other,
                            totals.moverBegan);
  }
  const MageTurnsWanted wanted{state.TotalScore[opponentSeat_], totals};
  if (!Serves(mageTurns_, wanted)) TakePrepared(true);
  if (!Serves(mageTurns_, wanted)) mageTurns_ = Prepared(std::move(mageTurns_), wanted, reply_, table_);
  MageTurnGraph& graph = *mageTurns_.graph;
  return graph.Worth(graph.Next(state));
}

// While the computer moves, its chance is one minus the reply's over the rest of its turn;
// otherwise the best option's chance, or 0.5 without options.
double TenThouCoach::MoverChance(const TenThouState& state) {
  if (RepliesToMage() && table_ != nullptr) PrepareMageTurns(state);
  if (table_ != nullptr && OpponentMoves(state)) {
    // The computer's turn played out its own way, and the reply's chance after each end of it.
    if (RepliesToMage()) return 1 - ReplyChanceOnMageTurn(state);
    const int reply = 3 - opponentSeat_;
    const bool replyBegan = state.Player1First == (reply == 1);
    const double replyChance = ReplyChanceAfter(*reply_, *table_, OpponentTurnRest(*reply_, state),
                                                state.TotalScore[reply] / kPointStep,
                                                state.TotalScore[opponentSeat_] / kPointStep, replyBegan);
    return 1 - replyChance;
  }
  const std::vector<CoachOption> all = Options(state);
  return all.empty() ? 0.5 : all.front().chance;
}

// The computer's turns are judged as plain WIZARD play, not by the reply's view of them.
double TenThouCoach::JudgedChance(const TenThouState& state) {
  return OpponentMoves(state) ? Plain().MoverChance(state) : MoverChance(state);
}

// The mover's chance, clamped to 0..1, is turned round to seat 1's; ties are never reported.
CoachChances TenThouCoach::ChancesNow(const TenThouState& state, int turn) {
  CoachChances chances;
  chances.game = CoachGame::TenThou;
  chances.turn = turn;
  const double mover = std::clamp(MoverChance(state), 0.0, 1.0);
  chances.first = state.Current() == 1 ? mover : 1 - mover;
  chances.second = 1 - chances.first;
  chances.tie = 0;
  return chances;
}

// The chance after a roll or pass before it is made, or none where the move is not open or no
// solve applies. A roll is all six dice, the rest after a take, or the lone die's second try; a
// pass banks the turn, or nothing if nothing was taken.
std::optional<double> TenThouCoach::MadeChance(const TenThouState& state, TurnMove move) {
  if (OpponentMoves(state)) return Plain().MadeChance(state, move);
  if (table_ == nullptr || state.FirstRollOfTurn || FourTwosOnTable(state)) return std::nullopt;
  const TurnPlace at = PlaceOf(state);
  if (move.kind == TurnMove::Kind::Roll) {
    if (!RollAllowed(state)) return std::nullopt;
    const TurnSolver& solver = SolverFor(state);
    if (state.MustRollAgain) return solver.Roll(at.step, 6, at.bonuses);
    if (at.scored) return solver.Roll(at.step, at.inPlay, at.bonuses);
    return solver.SecondTry(at.step, at.bonuses);
  }
  if (move.kind == TurnMove::Kind::Pass) {
    if (!PassEndsTurn(state)) return std::nullopt;
    return SolverFor(state).Bank(state.TakeHistory.Empty() ? 0 : at.step);
  }
  return std::nullopt;
}

CoachStrategy::CoachStrategy(const BestReplyTable* reply, int opponentSeat)
    : coach_(std::make_unique<TenThouCoach>(BuiltInWizardTable(), reply, opponentSeat)) {}

// Only the first pane of the best option is taken; the next call solves again from the new state,
// and no options at all means a roll.
TurnMove CoachStrategy::NextMove(const TenThouState& state) {
  const std::vector<CoachOption> options = coach_->Options(state);
  if (options.empty()) return TurnMove::Roll();
  const CoachOption& best = options.front();
  if (!best.panes.empty()) return TurnMove::Take(best.panes.front());
  return best.finish == TurnMove::Kind::Pass ? TurnMove::Pass() : TurnMove::Roll();
}

// Example: panes 555 then 1 with a pass read "555, 1, PASS".
std::string OptionWords(const CoachOption& option) {
  std::string words;
  for (int pane : option.panes) words += std::string(PaneWord(pane)) + ", ";
  return words + (option.finish == TurnMove::Kind::Pass ? "PASS" : "ROLL");
}

}  // namespace dakto::tenthou
