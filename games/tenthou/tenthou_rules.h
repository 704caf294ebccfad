#pragma once

// The rules of 10,000 that need no board: the state of a turn, which scoring combinations the
// dice on the table hold, and which moves the rules allow. The game, its computer players and
// the tests all read the same state through these functions.

#include <array>
#include <cstdint>

namespace dakto::tenthou {

// Pane numbers: the ten scoring combinations, then Roll and Pass.
inline constexpr int kStraight = 15;
inline constexpr int kThreePairs = 16;
inline constexpr int kTriple1 = 17;
inline constexpr int kTriple6 = 18;
inline constexpr int kTriple5 = 19;
inline constexpr int kTriple4 = 20;
inline constexpr int kTriple3 = 21;
inline constexpr int kTriple2 = 22;
inline constexpr int kSingle1 = 23;
inline constexpr int kSingle5 = 24;
inline constexpr int kRoll = 26;
inline constexpr int kPass = 27;
inline constexpr int kFirstScoringPane = kStraight;
inline constexpr int kLastScoringPane = kSingle5;

inline constexpr std::int32_t kStartingBonus = 500;
inline constexpr std::int32_t kWinningTotal = 10000;

// Points of a scoring pane; 0 for any other number.
constexpr std::int32_t PanePoints(int pane) {
  constexpr std::int32_t kPoints[] = {3000, 1500, 1000, 600, 500, 400, 300, 200, 100, 50};
  return pane >= kFirstScoringPane && pane <= kLastScoringPane ? kPoints[pane - kFirstScoringPane] : 0;
}
// The face of a triple pane (17 to 22) or a single pane (23, 24); 0 for the others.
constexpr int PaneFace(int pane) {
  constexpr int kFaces[] = {0, 0, 1, 6, 5, 4, 3, 2, 1, 5};
  return pane >= kFirstScoringPane && pane <= kLastScoringPane ? kFaces[pane - kFirstScoringPane] : 0;
}
constexpr bool IsTriplePane(int pane) {
  return pane >= kTriple1 && pane <= kTriple2;
}
constexpr bool IsSinglePane(int pane) {
  return pane == kSingle1 || pane == kSingle5;
}

// The combinations set aside since the last roll, at most six (each takes a die at least).
class TakeRecord {
 public:
  static constexpr int kCapacity = 6;

  // Appends the pane; a seventh is not recorded.
  void Record(int pane) {
    if (count_ < kCapacity) panes_[count_++] = pane;
  }
  // Removes one occurrence of the pane; false when it is not recorded.
  bool Remove(int pane);
  bool Empty() const { return count_ == 0; }
  int Count() const { return count_; }
  int At(int i) const { return panes_[i]; }
  void Clear() { count_ = 0; }

 private:
  std::array<int, kCapacity> panes_{};
  int count_ = 0;
};

// Dice are numbered 1 to 6 and seats 1 (player 1) and 2 (the second seat); index 0 is unused.
struct TenThouState {
  std::array<int, 7> DieValue{0, 1, 1, 1, 1, 1, 1};
  std::array<bool, 7> InPlay{false, true, true, true, true, true, true};
  std::array<bool, 7> OnTable{};
  std::array<std::int32_t, 3> TurnScore{};
  std::array<std::int32_t, 3> TotalScore{};
  bool Player1ToMove = true;
  bool Player1First = false;
  std::array<bool, 3> ScoredSinceRoll{};
  bool MustRollAgain = false;
  bool LastDieFirstTry = false;
  bool LastDieSecondTry = false;
  std::int32_t LastDieBonus = kStartingBonus;
  TakeRecord TakeHistory;
  bool FirstRollOfTurn = true;
  bool DisasterThisRoll = false;

  int Current() const { return Player1ToMove ? 1 : 2; }
  // In play and lying rolled on the table.
  bool DieOnTable(int die) const { return InPlay[die] && OnTable[die]; }
};

// Tests on the dice on the table.
bool StraightAvailable(const TenThouState& state);
bool ThreePairsAvailable(const TenThouState& state);
bool TripleAvailable(const TenThouState& state, int face);
bool SingleAvailable(const TenThouState& state, int face);
// Whether the combination of a scoring pane is on the table.
bool CombinationAvailable(const TenThouState& state, int pane);
bool AnyCombinationAvailable(const TenThouState& state);
int DiceOnTableShowing(const TenThouState& state, int face);
int DiceOnTable(const TenThouState& state);
int DiceInPlay(const TenThouState& state);
// Four or more 2s on the table.
bool FourTwosOnTable(const TenThouState& state);

// Whether a roll now would be allowed.
bool RollAllowed(const TenThouState& state);
// Whether passing now would end the turn (bank or bust) rather than be refused or answered
// with the must-roll-again panel.
bool PassEndsTurn(const TenThouState& state);

}  // namespace dakto::tenthou
