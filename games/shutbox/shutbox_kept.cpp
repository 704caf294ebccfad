// Shut The Box: a game left in progress when the window closed, kept whole and taken up again.
#include <nlohmann/json.hpp>

#include "games/shutbox/shutbox_game.h"
#include "platform/platform.h"
#include "shell/kept_state.h"
#include "shell/preferences.h"

namespace dakto {

using nlohmann::json;

namespace {

// Totals end the game at 100; a test may set any.
constexpr std::int64_t kHighestTotal = 1'000'000;
constexpr std::int64_t kHighestOdds = 1000;
// The computer takes up its turn after the board has been seen for a moment.
constexpr std::int32_t kLookMs = 1000;

template <class T>
json Boxes(const std::array<T, 10>& values) {
  json list = json::array();
  for (int n = 1; n <= 9; ++n) list.push_back(values[n]);
  return list;
}

}  // namespace

json ShutTheBoxGame::Agreement() const {
  const PreferencesBlock& prefs = shell_.Preferences();
  return {{"player1", KeptText(NameText(prefs.Player1Name))},
          {"player2", KeptText(NameText(prefs.Player2Name))},
          {"vsComputer", prefs.StbVsComputer != 0},
          {"gremlin", prefs.GremlinOn != 0}};
}

bool ShutTheBoxGame::Closing() const {
  return GetPlatform().CloseRequested();
}

bool ShutTheBoxGame::KeepState(json& state) const {
  // A game that has ended waits only for the cup to start the next one.
  if (!firstPaintDone_ || GameOver) return false;
  state = {{"agreement", Agreement()},
           {"boxShut", Boxes(BoxShut)},
           {"boxInThrow", Boxes(BoxInThrow)},
           {"diceThrown", DiceThrown},
           {"twoDice", TwoDice},
           {"dice", {Die1, Die2}},
           {"player1ToMove", Player1ToMove},
           {"turnScores", {TurnScore[1], TurnScore[2]}},
           {"totals", {TotalScore[1], TotalScore[2]}},
           {"gremlinOdds", GremlinOdds}};
  return true;
}

bool ShutTheBoxGame::ResumeFrom(const json& state) {
  KeptReader read(state);
  read.Expect("agreement", Agreement());
  const std::vector<bool> shut = read.Bools("boxShut", 9);
  const std::vector<bool> inThrow = read.Bools("boxInThrow", 9);
  const bool diceThrown = read.Bool("diceThrown");
  const bool twoDice = read.Bool("twoDice");
  const std::vector<std::int64_t> dice = read.Ints("dice", 2, 1, 6);
  const bool player1ToMove = read.Bool("player1ToMove");
  const std::vector<std::int64_t> turn = read.Ints("turnScores", 2, 0, 45);
  const std::vector<std::int64_t> totals = read.Ints("totals", 2, 0, kHighestTotal);
  const std::int64_t odds = read.Int("gremlinOdds", 0, kHighestOdds);
  if (!read.Ok()) return false;
  for (int n = 1; n <= 9; ++n) {
    BoxShut[n] = shut[n - 1];
    // A box shut in this throw is a shut box whose throw is not complete yet.
    BoxInThrow[n] = inThrow[n - 1] && shut[n - 1];
  }
  DiceThrown = diceThrown;
  TwoDice = twoDice;
  Die1 = static_cast<int>(dice[0]);
  Die2 = static_cast<int>(dice[1]);
  Player1ToMove = player1ToMove;
  for (int seat = 1; seat <= 2; ++seat) {
    TurnScore[seat] = static_cast<std::int32_t>(turn[seat - 1]);
    TotalScore[seat] = static_cast<std::int32_t>(totals[seat - 1]);
  }
  GremlinOdds = static_cast<std::int32_t>(odds);
  GameOver = false;
  // The first paint draws the board as it was: the dice in the cup keep their faces.
  keepFacesOnce_ = true;
  return true;
}

void ShutTheBoxGame::Resumed() {
  if (GameOver || Player1ToMove || shell_.Preferences().StbVsComputer == 0) return;
  Wait(kLookMs);
  ComputerPlays();
}

}  // namespace dakto
