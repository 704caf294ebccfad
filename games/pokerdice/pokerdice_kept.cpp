// Poker Dice: a game left in progress when the window closed, kept whole and taken up again.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "games/pokerdice/pokerdice_game.h"
#include "platform/platform.h"
#include "shell/kept_state.h"
#include "shell/preferences.h"

namespace dakto {

using namespace pokerdice;
using nlohmann::json;

namespace {

// Length limit passed to Texts for each message-panel line read back from a kept state.
constexpr std::size_t kLongestPanelLine = 120;
// Upper bound accepted for a hand's category and for each of its ranks when a hand is read back.
constexpr std::int64_t kHighestRank = 100;
// However fast the game is set, the table taken up again is seen before the computer goes on.
constexpr std::int32_t kShortestLookMs = 250;

// Writes places 1 to 5 of a six-slot array as a five-element list, leaving out the unused slot 0,
// so list index i-1 holds place i when it is read back.
template <class T>
json Dice(const std::array<T, 6>& values) {
  json list = json::array();
  for (int i = 1; i <= kDiceCount; ++i) list.push_back(values[i]);
  return list;
}

// Holds the dice, category and ranks of an evaluated hand, so a resumed game shows its result
// without evaluating the hand again.
json HandJson(const PlayerHand& hand) {
  return {{"dice", Dice(hand.Dice)}, {"category", hand.Category}, {"ranks", Dice(hand.Ranks)}};
}

// A missing key marks the outer reader failed and gives a default hand. Otherwise an inner reader
// checks the hand, and any failure it finds is passed to `outer`, so the single Ok check in
// ResumeFrom covers both hands.
PlayerHand ReadHand(const json& state, const char* key, KeptReader& outer) {
  PlayerHand hand;
  const auto found = state.find(key);
  if (found == state.end()) {
    outer.Fail();
    return hand;
  }
  KeptReader read(*found);
  const std::vector<std::int64_t> dice = read.Ints("dice", kDiceCount, 0, 6);
  const std::vector<std::int64_t> ranks = read.Ints("ranks", kDiceCount, 0, kHighestRank);
  hand.Category = static_cast<std::int32_t>(read.Int("category", 0, kHighestRank));
  for (int i = 1; i <= kDiceCount; ++i) {
    hand.Dice[i] = static_cast<std::int32_t>(dice[i - 1]);
    hand.Ranks[i] = static_cast<std::int32_t>(ranks[i - 1]);
  }
  if (!read.Ok()) outer.Fail();
  return hand;
}

}  // namespace

// The settings a kept game was played under. ResumeFrom passes them to Expect, so a game kept
// under other names, another opponent, another number of rolls, another aces setting, other coins
// or another bet is not taken up.
json PokerDiceGame::Agreement() const {
  const PreferencesBlock& prefs = Prefs();
  return {{"player1", KeptText(NameText(prefs.Player1Name))},
          {"player2", KeptText(NameText(prefs.Player2Name))},
          {"opponent", {prefs.PokerVsApprentice != 0, prefs.PokerVsMage != 0, prefs.PokerVsWizard != 0}},
          {"numberOfRolls", NumberOfRolls()},
          {"acesWild", prefs.AcesWild != 0},
          {"coins", {prefs.Player1Coins, prefs.Player2Coins}},
          {"bet", prefs.PokerBet}};
}

bool PokerDiceGame::Closing() const {
  return GetPlatform().CloseRequested();
}

// Nothing is kept before the first paint, because until then no first player has been chosen and
// no hand has been dealt. The message lines are capped both by MessageLineCount and by the size of
// the array.
bool PokerDiceGame::KeepState(json& state) const {
  if (FirstPaint) return false;
  json lines = json::array();
  for (std::int32_t i = 0; i < MessageLineCount && i < static_cast<std::int32_t>(MessageLines.size()); ++i) {
    lines.push_back(KeptText(MessageLines[static_cast<std::size_t>(i)]));
  }
  // Each key here is read back under the same name in ResumeFrom, so a key renamed on one side
  // only makes every kept game fail to resume.
  state = {{"agreement", Agreement()},
           {"tableDice", Dice(TableDice)},
           {"toRoll", Dice(ToRoll)},
           {"onTable", Dice(OnTable)},
           {"rollsMade", RollsMade},
           {"hand1", HandJson(Hand1)},
           {"hand2", HandJson(Hand2)},
           {"firstPlayerToPlay", FirstPlayerToPlay},
           {"chosenFirst", ChosenFirst},
           {"rolled", {FirstPlayerRolled, SecondPlayerRolled}},
           {"done", {FirstPlayerDone, SecondPlayerDone}},
           {"optionsShown", OptionsShown},
           {"handComplete", HandComplete},
           {"handOver", HandOver},
           {"clearRowsPending", ClearRowsPending},
           {"messageLines", lines},
           {"newClubMember", NewClubMember},
           {"betFocusRod", BetFocusRod},
           {"betFocusOn", BetFocusOn},
           {"computerStopped", computerStopped_}};
  return true;
}

// Every value is read and range-checked into locals first, and members are assigned only after
// read.Ok(), so a state that fails at any point leaves the current game untouched.
bool PokerDiceGame::ResumeFrom(const json& state) {
  KeptReader read(state);
  read.Expect("agreement", Agreement());
  const std::vector<std::int64_t> tableDice = read.Ints("tableDice", kDiceCount, 0, 6);
  const std::vector<bool> toRoll = read.Bools("toRoll", kDiceCount);
  const std::vector<bool> onTable = read.Bools("onTable", kDiceCount);
  // A kept game cannot have made more rolls than the agreed number allows: with 2 rolls, a value
  // of 3 fails the read.
  const std::int64_t rollsMade = read.Int("rollsMade", 0, NumberOfRolls());
  // find needs a JSON object, so ReadHand is called only when the state is one; otherwise an empty
  // hand stands in.
  const PlayerHand hand1 = state.is_object() ? ReadHand(state, "hand1", read) : PlayerHand{};
  const PlayerHand hand2 = state.is_object() ? ReadHand(state, "hand2", read) : PlayerHand{};
  const bool firstPlayerToPlay = read.Bool("firstPlayerToPlay");
  const bool chosenFirst = read.Bool("chosenFirst");
  const std::vector<bool> rolled = read.Bools("rolled", 2);
  const std::vector<bool> done = read.Bools("done", 2);
  const bool optionsShown = read.Bool("optionsShown");
  const bool handComplete = read.Bool("handComplete");
  const bool handOver = read.Bool("handOver");
  const bool clearRowsPending = read.Bool("clearRowsPending");
  const std::vector<std::string> lines = read.Texts("messageLines", MessageLines.size(), kLongestPanelLine);
  const std::int64_t newClubMember = read.Int("newClubMember", 0, 2);
  const std::int64_t betFocusRod = read.Int("betFocusRod", 1, kRodCount);
  const bool betFocusOn = read.Bool("betFocusOn");
  const bool computerStopped = read.Bool("computerStopped");
  if (!read.Ok()) return false;
  for (int i = 1; i <= kDiceCount; ++i) {
    TableDice[i] = static_cast<std::int32_t>(tableDice[i - 1]);
    ToRoll[i] = toRoll[i - 1];
    OnTable[i] = onTable[i - 1];
  }
  RollsMade = static_cast<std::int32_t>(rollsMade);
  Hand1 = hand1;
  Hand2 = hand2;
  FirstPlayerToPlay = firstPlayerToPlay;
  ChosenFirst = chosenFirst;
  FirstPlayerRolled = rolled[0];
  SecondPlayerRolled = rolled[1];
  FirstPlayerDone = done[0];
  SecondPlayerDone = done[1];
  OptionsShown = optionsShown;
  HandComplete = handComplete;
  // HandOver is kept only together with the options panel, because Paint turns HandOver into the
  // announcement panel only while it is repainting between hands.
  HandOver = handOver && optionsShown;
  ClearRowsPending = clearRowsPending;
  MessageLineCount = static_cast<std::int32_t>(lines.size());
  // Slots beyond the kept lines are emptied so no text from an earlier panel survives.
  for (std::size_t i = 0; i < MessageLines.size(); ++i) MessageLines[i] = i < lines.size() ? lines[i] : "";
  NewClubMember = static_cast<std::int32_t>(newClubMember);
  BetFocusRod = static_cast<int>(betFocusRod);
  BetFocusOn = betFocusOn;
  // The computer is resumed mid-turn only when the second seat is the computer, it is the second
  // player's turn and no panel is up; in any other case the flag is dropped.
  computerStopped_ = computerStopped && !FirstPlayerToPlay && SecondIsComputer() && !OptionsShown;
  // The first paint draws the table as it was: no first player drawn anew, no fresh hand.
  resumed_ = true;
  return true;
}

// After a successful resume, continues a computer turn that was stopped. The wait is 20 game
// delays but never less than 250 ms; for example, a delay of 5 gives 100, raised to 250, and a
// delay of 30 gives 600.
void PokerDiceGame::Resumed() {
  if (!computerStopped_) return;
  // The table stands as it was left for a moment before the computer carries on.
  Wait(std::max(20 * Delay(), kShortestLookMs));
  ComputerPlays();
}

}  // namespace dakto
