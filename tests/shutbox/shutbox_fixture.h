#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "games/shutbox/shutbox_game.h"
#include "platform/message_box.h"
#include "shell/game_shell.h"
#include "shell/score_tables.h"
#include "tests/host/test_game_shell.h"
#include "tests/host/test_host.h"

namespace dakto::testing {

// The shell as Shut The Box sees it, two people at the board.
class TestShell : public TestGameShell {
 public:
  explicit TestShell(TestHost& host) : TestGameShell(host) {
    SetName(prefs.Player1Name, "PLAYERA");
    SetName(prefs.Player2Name, "PLAYERB");
    prefs.StbDelay = 130;
    prefs.SoundEffectsOn = 1;
    prefs.MusicOn = 0;
    prefs.StbVsComputer = 0;
  }
};

// A game on the headless host with the wave files beside it, painted once, records cleared.
class ShutBoxTest : public ::testing::Test {
 protected:
  explicit ShutBoxTest(Size client = {632, 428}) : host(client), shell(host) {
    shell.clientSize = client;
    CopyWaveFiles(host);
  }

  // Builds the game: GremlinOdds from `oddsDraw` and the first paint's faces from `first`, `second`.
  void StartGame(int first = 1, int second = 1, std::uint32_t oddsDraw = 0) {
    Script({0, 0, oddsDraw});
    game = std::make_unique<ShutTheBoxGame>(shell);
    shell.game = game.get();
    Faces({first, second});
    game->Paint();
    host.Platform().ClearRecords();
  }

  void Script(std::initializer_list<std::uint32_t> values) {
    for (std::uint32_t value : values) host.Platform().ScriptRandom(value);
  }
  // The next draws give these die faces.
  void Faces(std::initializer_list<int> faces) {
    for (int face : faces) host.Platform().ScriptRandom(static_cast<std::uint32_t>(face - 1));
  }
  void Throw(int die1, int die2) {
    Faces({die1, die2});
    game->ThrowOrEndTurn();
  }

  // Only these boxes are open; none is in a throw.
  void OpenOnly(std::initializer_list<int> open) {
    game->BoxShut.fill(true);
    game->BoxShut[0] = false;
    game->BoxInThrow.fill(false);
    for (int n : open) game->BoxShut[n] = false;
  }
  // The dice lie on the table showing these faces.
  void DiceOnTable(int die1, int die2) {
    game->DiceThrown = true;
    game->TwoDice = true;
    game->Die1 = die1;
    game->Die2 = die2;
  }
  std::vector<int> ShutBoxes() const {
    std::vector<int> shut;
    for (int n = 1; n <= 9; ++n) {
      if (game->BoxShut[n]) shut.push_back(n);
    }
    return shut;
  }

  // The pictures copied onto the window, by name, in order.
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
  void ClearRecords() { host.Platform().ClearRecords(); }

  TestHost host;
  TestShell shell;
  std::unique_ptr<ShutTheBoxGame> game;
};

}  // namespace dakto::testing
