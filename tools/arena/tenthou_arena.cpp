// The 10,000 arena: whole games on the real TenThouGame. The second seat is the game's own
// computer at the level of --p2, playing its turns inside the game's flow; the first seat is
// played here at the level of --p1, through the operations a person's clicks and keys reach
// (roll, take a pane, pass, put a panel away), asking its level's strategy at every step.
#include "tools/arena/tenthou_arena.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "games/tenthou/tenthou_coach.h"
#include "games/tenthou/tenthou_game.h"
#include "games/tenthou/tenthou_mage.h"
#include "shell/preferences.h"
#include "tools/arena/arena_report.h"
#include "tools/arena/arena_shell.h"

namespace dakto::arena {

using namespace tenthou;

namespace {

// Far more moves than any turn needs: a turn that has not ended by then is a fault of the game.
constexpr int kMostMovesInATurn = 100000;
constexpr int kMostTurnsInAGame = 100000;

ComputerLevel GameLevel(Level level) {
  switch (level) {
    case Level::Apprentice:
      return ComputerLevel::Apprentice;
    case Level::Mage:
      return ComputerLevel::Mage;
    case Level::Wizard:
    case Level::Coach:
    case Level::Computer:
      return ComputerLevel::Wizard;
  }
  return ComputerLevel::Apprentice;
}

struct SeatTally {
  std::uint64_t turns = 0;
  double points = 0;
  double pointsSquared = 0;
  std::uint64_t busts = 0;
  std::uint64_t disasters = 0;
  std::uint64_t wins = 0;

  void Banked(std::int32_t points) {
    ++turns;
    this->points += points;
    pointsSquared += static_cast<double>(points) * points;
    if (points == 0) ++busts;
  }
  void Disaster() {
    ++turns;
    ++disasters;
  }
};

struct Tally {
  std::uint64_t games = 0;
  std::uint64_t ties = 0;
  std::uint64_t p1First = 0;
  // p1's wins and ties by who began: [1] when p1 began, [2] when p2 did.
  std::uint64_t p1WinsBy[3] = {};
  std::uint64_t tiesBy[3] = {};
  SeatTally seat[3];
};

void SetUpRoom(PreferencesBlock& prefs, const ArenaOptions& options) {
  SetName(prefs.Player1Name, "PLAYER");
  SetName(prefs.Player2Name, "OTHER");
  prefs.TenThouVsApprentice = options.p2 == Level::Apprentice;
  prefs.TenThouVsMage = options.p2 == Level::Mage;
  prefs.TenThouVsWizard = options.p2 == Level::Wizard;
  // No waits between frames, no sounds, no welcome.
  prefs.TenThouDelay = 0;
  prefs.SoundEffectsOn = 0;
  prefs.TenThouShowWelcome = 0;
}

class TenThouArena {
 public:
  TenThouArena(const ArenaOptions& options, ArenaPlatform& platform, const PreferencesBlock& prefs)
      : options_(options), shell_(platform) {
    shell_.prefs = prefs;
    game_ = std::make_unique<TenThouGame>(shell_);
    game_->CoachSpeaks = false;
    if (options.p1 == Level::Coach) {
      firstSeat_ = std::make_unique<CoachStrategy>();
    } else {
      firstSeat_ = MakeStrategy(GameLevel(options.p1));
    }
  }

  // Plays the games; false (with a message) if one went astray.
  bool Play(std::ostream& progressOut) {
    ProgressLine progress(progressOut, "tenthou", "games", options_.count);
    game_->Paint();  // the opening panel, with a starting player drawn
    for (std::uint64_t n = 0; n < options_.count; ++n) {
      if (!PlayGame(n == 0)) {
        progress.Finish();
        return false;
      }
      progress.Update(n + 1);
    }
    seconds_ = progress.Seconds();
    progress.Finish();
    return true;
  }

  const Tally& Result() const { return tally_; }
  double Seconds() const { return seconds_; }
  std::string Error() const { return error_; }

 private:
  TenThouGame& Game() { return *game_; }

  // From the panel before the game (the opening panel, or the last game's end panel) to the end
  // panel of this one.
  bool PlayGame(bool first) {
    TenThouGame& game = Game();
    // The end panel's dismissal starts the next game, which the other seat begins.
    if (first) {
      game.ChoosePlay();
    } else {
      game.DismissPanel(PanelAnswer::Key);
    }
    ++tally_.games;
    if (game.Player1First) ++tally_.p1First;
    // A new game starts from nothing; when the second seat begins, its turn has been played.
    if (!game.Player1First) SecondSeatPlayed(0);
    for (int turn = 0; !Over(); ++turn) {
      if (!game.Player1ToMove || game.PanelShown || turn > kMostTurnsInAGame) {
        error_ = "game " + std::to_string(tally_.games) + " stopped where the first seat was to move";
        return false;
      }
      if (!FirstSeatTurn()) return false;
    }
    const std::int32_t p1 = game.TotalScore[1];
    const std::int32_t p2 = game.TotalScore[2];
    const int began = game.Player1First ? 1 : 2;
    if (p1 == p2) {
      ++tally_.ties;
      ++tally_.tiesBy[began];
    } else {
      ++tally_.seat[p1 > p2 ? 1 : 2].wins;
      if (p1 > p2) ++tally_.p1WinsBy[began];
    }
    return true;
  }

  bool Over() const { return game_->PanelShown && game_->NewGameOnDismiss; }

  // The first seat's turn through the game's operations, then the second seat's turn if the
  // game's flow started it.
  bool FirstSeatTurn() {
    TenThouGame& game = Game();
    const std::int32_t before = game.TotalScore[1];
    const std::int32_t secondBefore = game.TotalScore[2];
    for (int moves = 0;; ++moves) {
      if (moves > kMostMovesInATurn) {
        error_ = "a turn of the first seat did not end";
        return false;
      }
      const TurnMove move = LegalMove(game, firstSeat_->NextMove(game));
      if (move.kind == TurnMove::Kind::Take) {
        game.TakeCombination(move.pane);
      } else if (move.kind == TurnMove::Kind::Roll) {
        game.RollDice();
        if (game.DisasterThisRoll) {
          tally_.seat[1].Disaster();
          game.DismissPanel(PanelAnswer::Key);  // which ends the turn
          break;
        }
      } else {
        game.PassTurn();
        tally_.seat[1].Banked(game.TotalScore[1] - before);
        break;
      }
    }
    // The game ends only after a turn of the seat that did not begin.
    const bool endedHere = Over() && !game.Player1First;
    if (!endedHere) SecondSeatPlayed(secondBefore);
    return true;
  }

  // The second seat's turn ran inside the last call: its disaster panel waits to be put away.
  void SecondSeatPlayed(std::int32_t before) {
    TenThouGame& game = Game();
    if (game.DisasterPending) {
      tally_.seat[2].Disaster();
      game.DismissPanel(PanelAnswer::Key);
    } else {
      tally_.seat[2].Banked(game.TotalScore[2] - before);
    }
  }

  const ArenaOptions& options_;
  ArenaShell shell_;
  std::unique_ptr<TenThouGame> game_;
  std::unique_ptr<TenThouStrategy> firstSeat_;
  Tally tally_;
  double seconds_ = 0;
  std::string error_;
};

// The chance the coach shows p1 before the first roll of a game that `began` (1 or 2) begins,
// a tie counting half.
double CoachStartChance(int began) {
  const WizardTable* table = BuiltInWizardTable();
  if (table == nullptr) return 0;
  return began == 1 ? table->Began(0, 0) : 1 - table->Began(0, 0);
}

// p1's score per game (a tie counting half) in the games that `began` began, beside the chance
// the coach showed at their start.
void ReportAgainstCoach(std::ostream& out, const Tally& tally, int began) {
  const std::uint64_t games = began == 1 ? tally.p1First : tally.games - tally.p1First;
  const double wins = static_cast<double>(tally.p1WinsBy[began]);
  const double ties = static_cast<double>(tally.tiesBy[began]);
  char chance[32];
  std::snprintf(chance, sizeof chance, "%.4f", CoachStartChance(began));
  out << "when p" << began << " began (" << WithCommas(games) << " games): p1 scores "
      << MeanWithInterval(wins + 0.5 * ties, wins + 0.25 * ties, games) << " a game; the coach showed p1 "
      << chance << " at the start\n";
}

void Report(std::ostream& out, const ArenaOptions& options, const Tally& tally, double seconds) {
  const std::string names[3] = {"", std::string("p1 (") + LevelName(options.p1) + ")",
                                std::string("p2 (") + LevelName(options.p2) + ")"};
  out << "10,000: " << names[1] << " against " << names[2] << ", " << WithCommas(tally.games)
      << " games, seed " << options.seed << "\n";
  out << "first to play: p1 in " << WithCommas(tally.p1First) << " games, p2 in "
      << WithCommas(tally.games - tally.p1First) << "\n";
  for (int seat = 1; seat <= 2; ++seat)
    out << names[seat] << " wins " << PercentWithInterval(tally.seat[seat].wins, tally.games) << "\n";
  out << "ties " << PercentWithInterval(tally.ties, tally.games) << "\n";
  if (BuiltInWizardTable() != nullptr) {
    for (int began = 1; began <= 2; ++began) ReportAgainstCoach(out, tally, began);
  }
  // A tie counts half, as the players see a game: a game scores 1, 1/2 or 0 for p1.
  const double score = static_cast<double>(tally.seat[1].wins) + 0.5 * static_cast<double>(tally.ties);
  const double squares = static_cast<double>(tally.seat[1].wins) + 0.25 * static_cast<double>(tally.ties);
  out << names[1] << " score per game, a tie counting half: " << MeanWithInterval(score, squares, tally.games)
      << "\n";
  for (int seat = 1; seat <= 2; ++seat) {
    const SeatTally& s = tally.seat[seat];
    out << names[seat] << ": " << WithCommas(s.turns) << " turns; points banked per turn "
        << MeanWithInterval(s.points, s.pointsSquared, s.turns) << "; busts "
        << PercentWithInterval(s.busts, s.turns) << "; disasters "
        << PercentWithInterval(s.disasters, s.turns) << "\n";
  }
  char line[100];
  std::snprintf(line, sizeof line, "%.0f games a second\n",
                seconds > 0 ? static_cast<double>(tally.games) / seconds : 0.0);
  out << line;
}

double PerTurn(double value, std::uint64_t turns) {
  return turns > 0 ? value / static_cast<double>(turns) : 0.0;
}

}  // namespace

int RunTenThouArena(const ArenaOptions& options) {
  if (options.p1 == Level::Coach && BuiltInWizardTable() == nullptr) {
    std::cout << "dakto-arena: the coach has no table to play from\n";
    return 1;
  }
  // Every total a MAGE meets is solved once for the whole run.
  SetMageSolversKept(100000);
  ArenaPlatform platform(options.seed);
  PreferencesBlock prefs;
  SetUpRoom(prefs, options);
  TenThouArena arena(options, platform, prefs);
  if (!arena.Play(std::cerr)) {
    std::cout << "dakto-arena: " << arena.Error() << "\n";
    return 1;
  }
  if (platform.ModalsShown() > 0) {
    std::cout << "dakto-arena: the game showed " << platform.ModalsShown() << " message boxes or dialogs\n";
    return 1;
  }
  const Tally& tally = arena.Result();
  Report(std::cout, options, tally, arena.Seconds());
  const std::uint64_t turns = tally.seat[1].turns + tally.seat[2].turns;
  JsonLine json;
  json.Add("games", tally.games);
  json.Add("p1_wins", tally.seat[1].wins);
  json.Add("p2_wins", tally.seat[2].wins);
  json.Add("ties", tally.ties);
  json.Add("turns", turns);
  json.Add("p1_points_per_turn", PerTurn(tally.seat[1].points, tally.seat[1].turns));
  json.Add("p2_points_per_turn", PerTurn(tally.seat[2].points, tally.seat[2].turns));
  json.Add("p1_busts_per_turn", PerTurn(static_cast<double>(tally.seat[1].busts), tally.seat[1].turns));
  json.Add("p2_busts_per_turn", PerTurn(static_cast<double>(tally.seat[2].busts), tally.seat[2].turns));
  json.Add("p1_disasters_per_turn",
           PerTurn(static_cast<double>(tally.seat[1].disasters), tally.seat[1].turns));
  json.Add("p2_disasters_per_turn",
           PerTurn(static_cast<double>(tally.seat[2].disasters), tally.seat[2].turns));
  json.Add("p1_coach_start_chance_p1_first", CoachStartChance(1));
  json.Add("p1_coach_start_chance_p2_first", CoachStartChance(2));
  json.Add("seconds", arena.Seconds());
  std::cout << json.Text() << "\n";
  return 0;
}

}  // namespace dakto::arena
