// The Shut The Box arena: games on the real ShutTheBoxGame, the first seat played here through the
// cup, the boxes and the one-die control, the second by the game's computer.
#include "tools/arena/shutbox_arena.h"

#include <cstdio>
#include <ostream>
#include <vector>

#include "games/shutbox/shutbox_coach.h"
#include "games/shutbox/shutbox_game.h"
#include "games/shutbox/shutbox_rules.h"
#include "shell/preferences.h"
#include "tools/arena/arena_report.h"
#include "tools/arena/arena_shell.h"

namespace dakto::arena {

using namespace shutbox;

namespace {

// Per-run counts. A game is scored here by the lower final total: p1Wins counts games with
// TotalScore[1] < TotalScore[2], and ties count equal totals.
struct Tally {
  std::uint64_t games = 0;
  std::uint64_t p1Wins = 0;
  std::uint64_t p2Wins = 0;
  std::uint64_t ties = 0;
};

// Makes the second seat the game's computer and turns off the delay, sounds and welcome so games
// run with no waits. It also sets GremlinOn to 0.
void SetUpBoard(PreferencesBlock& prefs) {
  SetName(prefs.Player1Name, "PLAYER");
  SetName(prefs.Player2Name, "OTHER");
  prefs.StbVsComputer = 1;
  prefs.GremlinOn = 0;
  prefs.StbDelay = 0;
  prefs.SoundEffectsOn = 0;
  prefs.StbShowWelcome = 0;
}

// Bit mask of the boxes still open, with BoxBit(n) for each unshut box 1..9. It is 0 once every
// box is shut.
int OpenMaskOf(const ShutTheBoxGame& game) {
  int open = 0;
  for (int n = 1; n <= 9; ++n) open |= game.BoxShut[n] ? 0 : BoxBit(n);
  return open;
}

// The first seat's next move, from the cup or with the dice on the table: the boxes to shut
// (largest first), one die or not, or nothing (the turn ends).
struct FirstSeatMove {
  bool oneDie = false;
  std::vector<int> boxes;
};

// Takes only the first of the coach's moves. An empty list gives no boxes and two dice, which
// PlayFirstSeatTurn treats as the end of the turn.
FirstSeatMove CoachMove(ShutTheBoxGame& game, Coach& coach) {
  const std::vector<shutbox::CoachMove> moves = coach.Moves(game.CoachSituationNow());
  FirstSeatMove move;
  if (moves.empty()) return move;
  move.oneDie = moves.front().kind == MoveKind::ThrowOneDie;
  move.boxes = BoxesOf(moves.front().boxes);
  return move;
}

FirstSeatMove ComputerMove(ShutTheBoxGame& game) {
  FirstSeatMove move;
  BoxSet open{};
  for (int n = 1; n <= 9; ++n) open[n] = !game.BoxShut[n];
  // The computer's rule takes one die when the open boxes sum to 6 or less. For example, with only
  // 2 and 3 open the sum is 5, so it takes one die.
  move.oneDie = BoxesSum(OpenMaskOf(game)) <= 6;
  // The total to cover is both dice, or Die1 alone once one die is in use.
  move.boxes = ChooseBoxes(open, game.TwoDice ? game.Die1 + game.Die2 : game.Die1);
  return move;
}

// The first seat's whole turn, ending with the cup action that hands the dice to the computer,
// whose turn then runs inside it.
void PlayFirstSeatTurn(ShutTheBoxGame& game, Level level, Coach& coach) {
  while (game.Player1ToMove && !game.GameOver) {
    if (!game.DiceThrown) {
      // The choice of one die is only asked while two dice are in use, and it is made before the
      // throw.
      if (game.TwoDice && (level == Level::Coach ? CoachMove(game, coach) : ComputerMove(game)).oneDie) {
        game.UseOneDie();
      }
      game.ThrowOrEndTurn();
      // Loops back so the thrown dice are judged on the next pass.
      continue;
    }
    const FirstSeatMove move = level == Level::Coach ? CoachMove(game, coach) : ComputerMove(game);
    // Nothing to shut, or every box already shut, ends the turn. That cup action also runs the
    // computer's turn, so the loop must stop here.
    if (move.boxes.empty() || OpenMaskOf(game) == 0) {
      game.ThrowOrEndTurn();
      return;
    }
    for (int box : move.boxes) game.ToggleBox(box);
  }
}

void Report(std::ostream& out, const ArenaOptions& options, const Tally& tally, double seconds) {
  const std::string p1 = std::string("p1 (") + LevelName(options.p1) + ")";
  const std::string p2 = std::string("p2 (") + LevelName(options.p2) + ")";
  out << "Shut The Box: " << p1 << " against " << p2 << ", " << WithCommas(tally.games) << " games, seed "
      << options.seed << "\n";
  out << p1 << " wins " << PercentWithInterval(tally.p1Wins, tally.games) << "\n";
  out << p2 << " wins " << PercentWithInterval(tally.p2Wins, tally.games) << "\n";
  out << "ties " << PercentWithInterval(tally.ties, tally.games) << "\n";
  // Uses the coach's own table when p1 is the coach; otherwise it uses the
  // computer-against-computer solution.
  const Odds exact = options.p1 == Level::Coach && BuiltInCoachTable() != nullptr
                         ? BuiltInCoachTable()->RoundStart(Opponent::Computer, 0, 0)
                         : ExactComputerAgainstComputer();
  char line[200];
  std::snprintf(line, sizeof line, "exact chances at the start: p1 %.2f%%, p2 %.2f%%, tie %.2f%%\n",
                100 * exact.first, 100 * exact.second, 100 * exact.Tie());
  out << line;
  std::snprintf(line, sizeof line, "%.0f games a second\n",
                seconds > 0 ? static_cast<double>(tally.games) / seconds : 0.0);
  out << line;
}

}  // namespace

// Solves every pair of totals below kGoal, working down from the highest. A round adds a turn
// score to each total and never lowers it, so each state it reaches is already in the table, apart
// from the round where both score 0.
Odds ExactComputerAgainstComputer() {
  const auto& scores = ComputerTurnScores();
  std::vector<Odds> table(kGoal * kGoal);
  // Once either total reaches kGoal the game is decided: the lower total wins, so {1,0} is a win
  // for p1.
  const auto at = [&](int t1, int t2) -> Odds {
    if (t1 < kGoal && t2 < kGoal) return table[t1 * kGoal + t2];
    if (t1 < t2) return {1, 0};
    if (t1 > t2) return {0, 1};
    return {0, 0};
  };
  for (int t1 = kGoal - 1; t1 >= 0; --t1) {
    for (int t2 = kGoal - 1; t2 >= 0; --t2) {
      // Two turns of 0 start the same round again: w = rest + p00 * w.
      Odds rest;
      for (int s1 = 0; s1 <= kMostTurnScore; ++s1) {
        for (int s2 = 0; s2 <= kMostTurnScore; ++s2) {
          if (s1 == 0 && s2 == 0) continue;
          const Odds end = at(t1 + s1, t2 + s2);
          rest.first += scores[s1] * scores[s2] * end.first;
          rest.second += scores[s1] * scores[s2] * end.second;
        }
      }
      // Chance that both turns score 0. For example, with scores[0] = 0.1 this is 0.01, so rest is
      // divided by 0.99.
      const double again = scores[0] * scores[0];
      table[t1 * kGoal + t2] = {rest.first / (1 - again), rest.second / (1 - again)};
    }
  }
  // The state where both totals are 0, at the start of the game.
  return table[0];
}

int RunShutTheBoxArena(const ArenaOptions& options, std::ostream& out, std::ostream& progressOut) {
  if (options.p1 == Level::Coach && !Coach::Available()) {
    out << "dakto-arena: the program has no coach's table for stb\n";
    return 1;
  }
  ArenaPlatform platform(options.seed);
  ArenaShell shell(platform);
  SetUpBoard(shell.prefs);
  // One game object serves every game. Each game after the first begins from the end of the last.
  ShutTheBoxGame game(shell);
  game.Paint();
  Coach coach;

  Tally tally;
  ProgressLine progress(progressOut, "stb", "games", options.count);
  // Far more turns than any game takes; a game that runs past them has gone wrong.
  constexpr int kMostTurns = 1000;
  for (std::uint64_t n = 0; n < options.count; ++n) {
    int turns = 0;
    while (!game.GameOver && turns++ < kMostTurns) PlayFirstSeatTurn(game, options.p1, coach);
    if (!game.GameOver) {
      progress.Finish();
      out << "dakto-arena: game " << n + 1 << " did not end\n";
      return 1;
    }
    ++tally.games;
    const std::int32_t t1 = game.TotalScore[1];
    const std::int32_t t2 = game.TotalScore[2];
    // A lower total is a win, matching the exact odds in the report.
    tally.p1Wins += t1 < t2;
    tally.p2Wins += t1 > t2;
    tally.ties += t1 == t2;
    game.ThrowOrEndTurn();  // the next game
    progress.Update(n + 1);
  }
  const double seconds = progress.Seconds();
  progress.Finish();
  // Any message box or dialog counts as a failed run, even after all the games have ended.
  if (platform.ModalsShown() > 0) {
    out << "dakto-arena: the game showed " << platform.ModalsShown() << " message boxes or dialogs\n";
    return 1;
  }
  Report(out, options, tally, seconds);
  // The JSON line follows the readable report on the same stream.
  JsonLine json;
  json.Add("games", tally.games);
  json.Add("p1_wins", tally.p1Wins);
  json.Add("p2_wins", tally.p2Wins);
  json.Add("ties", tally.ties);
  json.Add("seconds", seconds);
  out << json.Text() << "\n";
  return 0;
}

}  // namespace dakto::arena
