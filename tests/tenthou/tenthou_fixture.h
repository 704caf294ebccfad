#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "games/tenthou/tenthou_best_reply.h"
#include "games/tenthou/tenthou_game.h"
#include "games/tenthou/tenthou_turn_solver.h"
#include "platform/message_box.h"
#include "shell/game_shell.h"
#include "shell/score_tables.h"
#include "tests/host/test_game_shell.h"
#include "tests/host/test_host.h"

namespace dakto::testing {

// The shell as 10,000 sees it, two people in the room.
class TenThouShell : public TestGameShell {
 public:
  explicit TenThouShell(TestHost& host) : TestGameShell(host) {
    SetName(prefs.Player1Name, "PLAYERA");
    SetName(prefs.Player2Name, "PLAYERB");
    prefs.TenThouDelay = 130;
    prefs.SoundEffectsOn = 1;
    prefs.MusicOn = 0;
    prefs.TenThouVsApprentice = 0;
  }
};

// Draws for the starting player: the third of three values, mod 20, below 10 lets player 1 begin.
inline constexpr std::uint32_t kPlayer1Begins = 3;
inline constexpr std::uint32_t kSecondSeatBegins = 13;

// A game on the headless host with the wave files beside it, painted once (the opening panel
// up), records cleared.
class TenThouTest : public ::testing::Test {
 protected:
  explicit TenThouTest(Size client = {632, 428}) : host(client), shell(host) {
    shell.clientSize = client;
    CopyWaveFiles(host);
  }

  // Builds and paints the game with the opening panel naming who begins.
  void OpenGame(std::uint32_t startingDraw = kPlayer1Begins) {
    Script({0, 0, startingDraw});
    game = std::make_unique<TenThouGame>(shell);
    // The coach's reports cost a solve a turn; its own tests switch them on.
    game->CoachSpeaks = false;
    shell.game = game.get();
    game->Paint();
    ClearRecords();
  }
  // Opens the game and puts the opening panel away with a key: play begins.
  void StartGame(std::uint32_t startingDraw = kPlayer1Begins) {
    OpenGame(startingDraw);
    game->DismissPanel(PanelAnswer::Key);
    ClearRecords();
  }

  void Script(std::initializer_list<std::uint32_t> values) {
    for (std::uint32_t value : values) host.Platform().ScriptRandom(value);
  }
  // The next draws give these die faces.
  void Faces(std::initializer_list<int> faces) {
    for (int face : faces) host.Platform().ScriptRandom(static_cast<std::uint32_t>(face - 1));
  }
  void Roll(std::initializer_list<int> faces) {
    Faces(faces);
    game->RollDice();
  }
  // All six dice lie on the table showing these faces, as right after a first roll.
  void Table(std::initializer_list<int> faces) {
    int die = 1;
    for (int face : faces) {
      game->DieValue[die] = face;
      game->InPlay[die] = true;
      game->OnTable[die] = true;
      ++die;
    }
    game->FirstRollOfTurn = false;
  }
  std::vector<int> DiceOnTable() const {
    std::vector<int> dice;
    for (int die = 1; die <= 6; ++die) {
      if (game->DieOnTable(die)) dice.push_back(die);
    }
    return dice;
  }
  std::vector<std::string> Panel() const {
    return {game->PanelLines.begin(), game->PanelLines.begin() + game->PanelLineCount};
  }

  std::vector<std::string> PicturesDrawn() {
    std::vector<std::string> names;
    for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Picture)) names.push_back(record.picture);
    return names;
  }
  std::vector<int> WaitsMs() {
    std::vector<int> waits;
    for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Wait)) waits.push_back(record.waitMs);
    return waits;
  }
  std::vector<std::string> SoundsPlayed() {
    std::vector<std::string> names;
    for (const SoundRecord& record : host.Sounds()) {
      names.push_back(record.kind == SoundRecord::Kind::Stop          ? "stop"
                      : record.kind == SoundRecord::Kind::PlayAndWait ? record.name + " (to end)"
                                                                      : record.name);
    }
    return names;
  }
  std::vector<std::string> MessageCaptions() {
    std::vector<std::string> captions;
    for (const ModalRecord& record : host.Modals()) captions.push_back(record.caption);
    return captions;
  }
  void ClearRecords() {
    host.Platform().ClearRecords();
    host.Platform().Scripted().ClearRecords();
  }

  TestHost host;
  TenThouShell shell;
  std::unique_ptr<TenThouGame> game;
};

// The second seat's state after a roll, as a computer level sees it: these faces on the table (die
// numbers from 1), the rest set aside.
inline tenthou::TenThouState AfterRoll(std::vector<int> faces, std::int32_t turnScore = 0) {
  tenthou::TenThouState state;
  state.Player1ToMove = false;
  state.FirstRollOfTurn = false;
  state.TurnScore[2] = turnScore;
  for (int die = 1; die <= 6; ++die) state.InPlay[die] = state.OnTable[die] = false;
  int die = 1;
  for (int face : faces) {
    state.DieValue[die] = face;
    state.InPlay[die] = state.OnTable[die] = true;
    ++die;
  }
  return state;
}

// A best reply's table holds its own fixed point: solving the reply's turn from the table's
// values at each start gives back the table's chance there (the generator stopped when no value
// moved by more than 1e-6).
inline void ExpectTurnsSolveToTheTable(const tenthou::BestReplyTable& reply, const tenthou::WizardTable& wizard,
                                       std::initializer_list<tenthou::TurnStart> starts) {
  for (const tenthou::TurnStart start : starts) {
    SCOPED_TRACE(::testing::Message() << start.mover << " against " << start.other << " " << start.moverBegan);
    tenthou::TurnEndValues ends = BestReplyTurnEnds(reply, wizard, start);
    const int top = static_cast<int>(ends.bank.size()) - 1;
    EXPECT_NEAR(tenthou::TurnSolver(std::move(ends), top).TurnStartValue(),
                BestReplyStartChance(reply, wizard, start), 3e-6);
  }
}

// How many of the bank-or-roll decisions of every state a turn can be in, up to turn score `top`
// (in steps), two solves of the same turn make differently.
inline int DifferingBankDecisions(const tenthou::TurnSolver& a, const tenthou::TurnSolver& b, int top) {
  using tenthou::TurnSolver;
  int differing = 0;
  for (int step = 0; step <= top; ++step) {
    for (int k = 0; tenthou::FewestStepsWithBonuses(k) <= step && k < TurnSolver::kBonusSlots; ++k) {
      for (int dice = 0; dice <= 6; ++dice)
        differing += a.BankBetter(step, dice, k) != b.BankBetter(step, dice, k);
    }
  }
  return differing;
}

}  // namespace dakto::testing
