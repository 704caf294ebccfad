// 10,000: a game left in progress when the window closed, kept whole and taken up again.
#include <nlohmann/json.hpp>

#include "games/tenthou/tenthou_game.h"
#include "platform/platform.h"
#include "shell/kept_state.h"
#include "shell/preferences.h"

namespace dakto {

using namespace tenthou;
using nlohmann::json;

namespace {

// Far above any score a game reaches, far below where a sum could overflow.
constexpr std::int64_t kHighestScore = 100'000'000;
constexpr std::size_t kLongestPanelLine = 120;

template <class T>
json Seats(const std::array<T, 3>& values) {
  // Seat arrays are indexed by seat 1 and 2, so entry 0 is left out and the list holds two items,
  // seat 1 first: a TotalScore of {?, 350, 1200} is written as [350, 1200].
  return json::array({values[1], values[2]});
}

template <class T>
json Dice(const std::array<T, 7>& values) {
  json list = json::array();
  // Entries 1 to 6 in die order; index 0 is not written, and ResumeFrom puts item die - 1 back
  // into entry die.
  for (int die = 1; die <= kDiceCount; ++die) list.push_back(values[die]);
  return list;
}

}  // namespace

// ResumeFrom hands this to read.Expect alongside the kept copy, so a kept game is compared against
// the current player names and opponent level.
json TenThouGame::Agreement() const {
  const PreferencesBlock& prefs = shell_.Preferences();
  return {{"player1", KeptText(NameText(prefs.Player1Name))},
          {"player2", KeptText(NameText(prefs.Player2Name))},
          {"opponent", static_cast<int>(Level())}};
}

bool TenThouGame::Closing() const {
  return GetPlatform().CloseRequested();
}

bool TenThouGame::KeepState(json& state) const {
  // A game that has ended waits only for the next one; nothing of it is left to play.
  if (!FirstPaintDone || NewGameOnDismiss || GameOver) return false;
  // Only the first PanelLineCount lines are kept, each through KeptText.
  json lines = json::array();
  for (int k = 0; k < PanelLineCount; ++k) lines.push_back(KeptText(PanelLines[k]));
  json takes = json::array();
  // Takes are written in index order, and ResumeFrom records them back in that same order.
  for (int k = 0; k < TakeHistory.Count(); ++k) takes.push_back(TakeHistory.At(k));
  state = {{"agreement", Agreement()},
           {"dice", Dice(DieValue)},
           {"inPlay", Dice(InPlay)},
           {"onTable", Dice(OnTable)},
           {"turnScores", Seats(TurnScore)},
           {"totals", Seats(TotalScore)},
           {"player1ToMove", Player1ToMove},
           {"player1First", Player1First},
           {"scoredSinceRoll", Seats(ScoredSinceRoll)},
           {"mustRollAgain", MustRollAgain},
           {"lastDieFirstTry", LastDieFirstTry},
           {"lastDieSecondTry", LastDieSecondTry},
           {"lastDieBonus", LastDieBonus},
           {"takes", takes},
           {"firstRollOfTurn", FirstRollOfTurn},
           {"disasterThisRoll", DisasterThisRoll},
           {"panelLines", lines},
           {"panelShown", PanelShown},
           {"openingOptionsLive", OpeningOptionsLive},
           {"disasterPending", DisasterPending},
           {"paneFocus", PaneFocus},
           {"paneFocusOn", PaneFocusOn}};
  return true;
}

bool TenThouGame::ResumeFrom(const json& state) {
  // Every value is read and checked into the local kept state and locals first; nothing of the
  // running game changes until read.Ok() has passed, so a list of the wrong length or a value out
  // of range leaves the game as it was.
  KeptReader read(state);
  read.Expect("agreement", Agreement());
  TenThouState kept;
  const std::vector<std::int64_t> dice = read.Ints("dice", kDiceCount, 1, 6);
  const std::vector<bool> inPlay = read.Bools("inPlay", kDiceCount);
  const std::vector<bool> onTable = read.Bools("onTable", kDiceCount);
  for (int die = 1; die <= kDiceCount; ++die) {
    kept.DieValue[die] = static_cast<int>(dice[die - 1]);
    kept.InPlay[die] = inPlay[die - 1];
    kept.OnTable[die] = onTable[die - 1];
  }
  // Scores are limited to 0 to kHighestScore before the cast, so they fit in std::int32_t.
  const std::vector<std::int64_t> turn = read.Ints("turnScores", 2, 0, kHighestScore);
  const std::vector<std::int64_t> totals = read.Ints("totals", 2, 0, kHighestScore);
  const std::vector<bool> scored = read.Bools("scoredSinceRoll", 2);
  for (int seat = 1; seat <= 2; ++seat) {
    kept.TurnScore[seat] = static_cast<std::int32_t>(turn[seat - 1]);
    kept.TotalScore[seat] = static_cast<std::int32_t>(totals[seat - 1]);
    kept.ScoredSinceRoll[seat] = scored[seat - 1];
  }
  kept.Player1ToMove = read.Bool("player1ToMove");
  kept.Player1First = read.Bool("player1First");
  kept.MustRollAgain = read.Bool("mustRollAgain");
  kept.LastDieFirstTry = read.Bool("lastDieFirstTry");
  kept.LastDieSecondTry = read.Bool("lastDieSecondTry");
  // The bonus is read with kStartingBonus as its lowest allowed value.
  kept.LastDieBonus = static_cast<std::int32_t>(read.Int("lastDieBonus", kStartingBonus, kHighestScore));
  // At most TakeRecord::kCapacity takes, each a pane from kFirstScoringPane to kLastScoringPane.
  for (std::int64_t pane : read.IntList("takes", TakeRecord::kCapacity, kFirstScoringPane, kLastScoringPane))
    kept.TakeHistory.Record(static_cast<int>(pane));
  kept.FirstRollOfTurn = read.Bool("firstRollOfTurn");
  kept.DisasterThisRoll = read.Bool("disasterThisRoll");
  const std::vector<std::string> lines = read.Texts("panelLines", kPanelMaxLines, kLongestPanelLine);
  const bool panelShown = read.Bool("panelShown");
  const bool openingOptionsLive = read.Bool("openingOptionsLive");
  const bool disasterPending = read.Bool("disasterPending");
  const int paneFocus = static_cast<int>(read.Int("paneFocus", kFirstScoringPane, kPass));
  const bool paneFocusOn = read.Bool("paneFocusOn");
  if (!read.Ok()) return false;
  // Replaces the whole TenThouState part at once; the panel and focus fields are set separately
  // after it.
  static_cast<TenThouState&>(*this) = kept;
  PanelLineCount = static_cast<int>(lines.size());
  for (int k = 0; k < PanelLineCount; ++k) PanelLines[k] = lines[k];
  PanelShown = panelShown;
  // Live options and a pending disaster only count while a panel is shown: a kept panelShown of
  // false clears both.
  OpeningOptionsLive = openingOptionsLive && panelShown;
  DisasterPending = disasterPending && panelShown;
  PaneFocus = paneFocus;
  PaneFocusOn = paneFocusOn;
  // KeepState refuses a game that is over or waiting for a new one, so a resumed game starts with
  // these flags cleared.
  GameOver = NewGameOnDismiss = SkipTopScoresOnce = false;
  // The room is drawn as it was: no opening panel, no welcome, no new starting player.
  TakeSaveUnders();
  // Without this, KeepState would refuse to keep the game and DrawPaneFocus would draw nothing.
  FirstPaintDone = true;
  return true;
}

void TenThouGame::Resumed() {
  // The disaster took the arrow away with the points; a paint puts it back, the close did not.
  if (DisasterPending) EraseTurnArrow(Current());
  // The computer only carries on when no panel is up, there is a computer opponent and the second
  // seat is to move.
  if (PanelShown || Level() == ComputerLevel::None || Player1ToMove) return;
  // The room stands as it was left for a moment before the computer carries on.
  Wait(ComputerPauseMs(Delay()));
  ComputerTurn();
}

}  // namespace dakto
