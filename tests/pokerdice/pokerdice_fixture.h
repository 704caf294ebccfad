#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "games/pokerdice/pokerdice_game.h"
#include "games/pokerdice/pokerdice_geometry.h"
#include "platform/message_box.h"
#include "shell/game_shell.h"
#include "shell/score_tables.h"
#include "tests/host/test_game_shell.h"
#include "tests/host/test_host.h"

namespace dakto::testing {

// The shell as Poker Dice sees it, two people with 5,000 coins each; its quit control runs the
// game's quitting steps, as the window's does.
class PokerShell : public TestGameShell {
 public:
  explicit PokerShell(TestHost& host) : TestGameShell(host) {
    SetName(prefs.Player1Name, "ANNA");
    SetName(prefs.Player2Name, "BERT");
    prefs.SoundEffectsOn = 1;
    prefs.PokerDelay = 100;
    prefs.NumberOfRolls = 3;
    prefs.PokerBet = 100;
    prefs.Player1Coins = 5000;
    prefs.Player2Coins = 5000;
  }
  // What the coach told the shell, in order.
  void CoachChancesNow(const CoachChances& now) override { chances.push_back(now); }
  void CoachJudgedDecision(const CoachDecision& decision) override { decisions.push_back(decision); }
  std::vector<CoachChances> chances;
  std::vector<CoachDecision> decisions;

  bool SideControlClick(Point point) override {
    if (!kPokerDiceSideControls.quit.Contains(point)) return false;
    game->BeforeQuit();
    EndGame();
    return true;
  }
};

// A Poker Dice game on the headless host with the wave files beside it.
class PokerTest : public ::testing::Test {
 protected:
  explicit PokerTest(Size client = {632, 428}) : host(client), shell(host) {
    shell.clientSize = client;
    CopyWaveFiles(host);
  }

  // Builds and paints the game; the first player begins unless `secondBegins`. Records cleared.
  void StartGame(bool secondBegins = false) {
    game = std::make_unique<PokerDiceGame>(shell);
    shell.game = game.get();
    Script({0, 0, secondBegins ? 10u : 0u});
    game->Paint();
    host.Platform().ClearRecords();
  }

  void Script(std::initializer_list<std::uint32_t> values) {
    for (std::uint32_t value : values) host.Platform().ScriptRandom(value);
  }
  // The next dice rolled show these faces: 1 ace, 2 king, 3 queen, 4 jack, 5 ten, 6 nine.
  void Faces(std::initializer_list<int> faces) {
    for (int face : faces) host.Platform().ScriptRandom(static_cast<std::uint32_t>(face - 1));
  }
  // A number 1 to 20 for the computer's next chance.
  void Chance(int n) { host.Platform().ScriptRandom(static_cast<std::uint32_t>(n - 1)); }

  // One whole turn of a person: a roll of `faces`, then passing.
  void PlayTurn(std::initializer_list<int> faces) {
    Faces(faces);
    game->RollDice();
    game->EndTurn();
  }
  std::array<std::int32_t, 5> TableFaces() const {
    return {game->TableDice[1], game->TableDice[2], game->TableDice[3], game->TableDice[4],
            game->TableDice[5]};
  }
  std::vector<int> DiceOnTable() const {
    std::vector<int> on;
    for (int i = 1; i <= 5; ++i) {
      if (game->OnTable[i]) on.push_back(i);
    }
    return on;
  }
  std::vector<int> DiceToRoll() const {
    std::vector<int> to;
    for (int i = 1; i <= 5; ++i) {
      if (game->ToRoll[i]) to.push_back(i);
    }
    return to;
  }

  std::vector<std::string> PicturesDrawn() {
    std::vector<std::string> names;
    for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Picture)) names.push_back(record.picture);
    return names;
  }
  std::vector<std::string> TextsDrawn() {
    std::vector<std::string> texts;
    for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Text)) texts.push_back(record.text);
    return texts;
  }
  std::vector<int> WaitsMs() {
    std::vector<int> waits;
    for (const DrawRecord& record : host.DrawsOf(DrawRecord::Kind::Wait)) waits.push_back(record.waitMs);
    return waits;
  }
  std::vector<std::string> SoundsPlayed() {
    std::vector<std::string> names;
    for (const SoundRecord& record : host.Sounds()) {
      if (record.kind != SoundRecord::Kind::Stop) names.push_back(record.name);
    }
    return names;
  }
  std::vector<std::string> Panel() const {
    return std::vector<std::string>(game->MessageLines.begin(), game->MessageLines.end());
  }
  void ClearRecords() { host.Platform().ClearRecords(); }

  TestHost host;
  PokerShell shell;
  std::unique_ptr<PokerDiceGame> game;
};

}  // namespace dakto::testing
