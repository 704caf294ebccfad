/*
 * Holds, stores and computes the coach's table of winning chances. For each pair of totals it
 * keeps the odds at a round's start against the computer and against a person, and the odds at the
 * start of the second player's turn. Encode and Decode write each chance as a little-endian float
 * after a magic-and-version header, and BuiltInCoachTable decodes the embedded resource once.
 * FirstTurnEnds and SecondTurnEnds turn the table into odds for each possible turn score.
 * SolveFrom fills the table from the highest totals down, so each entry reads entries already
 * solved or itself, and self-referring round starts are iterated until they settle.
 */
#include "games/shutbox/shutbox_coach_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/resources.h"

namespace dakto::shutbox {
namespace {

constexpr char kMagic[4] = {'D', 'K', 'S', 'B'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderBytes = 8;
// One entry per pair of totals that are both below the goal, which is every total a round can
// start from.
constexpr std::size_t kRoundStarts = kGoal * kGoal;
// The first total runs from 0 to kMostFirstTotal, past the goal, because his turn is already
// counted when the second player moves.
constexpr std::size_t kSecondTurns = (kMostFirstTotal + 1) * kGoal;
// A round that ends with both totals as they began (two shut boxes) starts itself again; its
// value is found by going round until it stops moving.
constexpr double kSettled = 1e-14;
// The number of settling passes is capped in case the change never drops under kSettled.
constexpr int kMostRounds = 200;

// Each entry is two doubles, the first player's chance and then the second's. Totals are clamped,
// so out-of-range totals read the edge entry.
std::size_t RoundIndex(int t1, int t2) {
  return 2 * (static_cast<std::size_t>(std::clamp(t1, 0, kGoal - 1)) * kGoal +
              static_cast<std::size_t>(std::clamp(t2, 0, kGoal - 1)));
}

std::size_t SecondIndex(int t1, int t2) {
  return 2 * (static_cast<std::size_t>(std::clamp(t1, 0, kMostFirstTotal)) * kGoal +
              static_cast<std::size_t>(std::clamp(t2, 0, kGoal - 1)));
}

// Each chance is narrowed to a float and written as 4 bytes, low byte first.
void PutChances(std::vector<std::uint8_t>& out, const std::vector<double>& chances) {
  for (double chance : chances) {
    const float narrow = static_cast<float>(chance);
    std::uint32_t word = 0;
    std::memcpy(&word, &narrow, sizeof word);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
  }
}

// False when a value is not a chance.
bool GetChances(std::span<const std::uint8_t> bytes, std::size_t& at, std::vector<double>& chances) {
  for (double& chance : chances) {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    at += 4;
    float narrow = 0;
    std::memcpy(&narrow, &word, sizeof narrow);
    // Written as a negation so that NaN also fails. Decode has already checked the length, so
    // every read stays inside the bytes.
    if (!(narrow >= 0.0f && narrow <= 1.0f)) return false;
    chance = narrow;
  }
  return true;
}

// The larger change in either player's chance.
double Change(const Odds& a, const Odds& b) {
  return std::max(std::abs(a.first - b.first), std::abs(a.second - b.second));
}

// The odds of a turn starting with all boxes open and two dice, with the mover playing best.
Odds StartValue(const TurnEnds& ends, int mover) {
  return TurnSolver(ends, mover, TurnPolicy::Best).AtCup(kAllBoxes, true).odds;
}

void SolveRoundStart(CoachTable& table, int t1, int t2) {
  // Against the computer, the first turn's ends come straight from the table, so only the round
  // start itself is repeated until it settles.
  for (int round = 0; round < kMostRounds; ++round) {
    const Odds old = table.RoundStart(Opponent::Computer, t1, t2);
    const Odds now = StartValue(FirstTurnEnds(table, Opponent::Computer, t1, t2), 1);
    table.SetRoundStart(Opponent::Computer, t1, t2, now);
    if (Change(old, now) < kSettled) break;
  }
  // Against a person, the second turn's start at these totals depends on this round start (a
  // second turn scoring 0 comes back here), so each pass refreshes it before the round start.
  for (int round = 0; round < kMostRounds; ++round) {
    const Odds old = table.RoundStart(Opponent::Person, t1, t2);
    table.SetSecondTurnStart(t1, t2, StartValue(SecondTurnEnds(table, Opponent::Person, t1, t2), 2));
    const Odds now = StartValue(FirstTurnEnds(table, Opponent::Person, t1, t2), 1);
    table.SetRoundStart(Opponent::Person, t1, t2, now);
    if (Change(old, now) < kSettled) break;
  }
}

}  // namespace

// Every chance starts at zero, and SolveFrom or Decode fills them in.
CoachTable::CoachTable()
    : vsComputer_(2 * kRoundStarts, 0.0),
      vsPerson_(2 * kRoundStarts, 0.0),
      secondTurn_(2 * kSecondTurns, 0.0) {}

Odds CoachTable::RoundStart(Opponent opponent, int t1, int t2) const {
  const std::vector<double>& values = opponent == Opponent::Computer ? vsComputer_ : vsPerson_;
  const std::size_t at = RoundIndex(t1, t2);
  return {values[at], values[at + 1]};
}

void CoachTable::SetRoundStart(Opponent opponent, int t1, int t2, Odds odds) {
  std::vector<double>& values = opponent == Opponent::Computer ? vsComputer_ : vsPerson_;
  const std::size_t at = RoundIndex(t1, t2);
  values[at] = odds.first;
  values[at + 1] = odds.second;
}

Odds CoachTable::SecondTurnStart(int t1, int t2) const {
  const std::size_t at = SecondIndex(t1, t2);
  return {secondTurn_[at], secondTurn_[at + 1]};
}

void CoachTable::SetSecondTurnStart(int t1, int t2, Odds odds) {
  const std::size_t at = SecondIndex(t1, t2);
  secondTurn_[at] = odds.first;
  secondTurn_[at + 1] = odds.second;
}

std::vector<std::uint8_t> CoachTable::Encode() const {
  std::vector<std::uint8_t> out(kMagic, kMagic + 4);
  // The header is the 4 magic bytes and then the version in 4 bytes, low first, making the
  // kHeaderBytes 8.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(kVersion >> (8 * i)));
  PutChances(out, vsComputer_);
  PutChances(out, vsPerson_);
  PutChances(out, secondTurn_);
  return out;
}

std::optional<CoachTable> CoachTable::Decode(std::span<const std::uint8_t> bytes) {
  CoachTable table;
  const std::size_t chances = table.vsComputer_.size() + table.vsPerson_.size() + table.secondTurn_.size();
  // Only the exact size of a full table is accepted.
  if (bytes.size() != kHeaderBytes + 4 * chances) return std::nullopt;
  if (std::memcmp(bytes.data(), kMagic, 4) != 0) return std::nullopt;
  // The version is compared byte by byte, which matches the little-endian layout Encode writes.
  if (bytes[4] != kVersion || bytes[5] != 0 || bytes[6] != 0 || bytes[7] != 0) return std::nullopt;
  std::size_t at = kHeaderBytes;
  if (!GetChances(bytes, at, table.vsComputer_) || !GetChances(bytes, at, table.vsPerson_) ||
      !GetChances(bytes, at, table.secondTurn_)) {
    return std::nullopt;
  }
  return table;
}

const CoachTable* BuiltInCoachTable() {
  // Decoded once. A failed decode is kept too, so the table stays absent and Coach::Available
  // stays false.
  static const std::optional<CoachTable> kTable = CoachTable::Decode(FindResource("SHUTBOX_COACH"));
  return kTable ? &*kTable : nullptr;
}

// While both totals are below the goal, play goes on from the table's round start. Otherwise the
// lower total wins, and equal totals give neither player a chance, leaving only the tie.
Odds RoundEnd(const CoachTable& table, Opponent opponent, int t1, int t2) {
  if (t1 < kGoal && t2 < kGoal) return table.RoundStart(opponent, t1, t2);
  if (t1 < t2) return {1, 0};
  if (t1 > t2) return {0, 1};
  return {0, 0};
}

// Against a person, a first-turn score leads to the second player's turn start. Against the
// computer, it is averaged over the computer's turn-score chances.
TurnEnds FirstTurnEnds(const CoachTable& table, Opponent opponent, int t1, int t2) {
  TurnEnds ends{};
  const auto& computer = ComputerTurnScores();
  for (int s1 = 0; s1 <= kMostTurnScore; ++s1) {
    if (opponent == Opponent::Person) {
      ends[s1] = table.SecondTurnStart(t1 + s1, t2);
      continue;
    }
    Odds odds;
    for (int s2 = 0; s2 <= kMostTurnScore; ++s2) {
      const Odds end = RoundEnd(table, opponent, t1 + s1, t2 + s2);
      odds.first += computer[s2] * end.first;
      odds.second += computer[s2] * end.second;
    }
    ends[s1] = odds;
  }
  return ends;
}

TurnEnds SecondTurnEnds(const CoachTable& table, Opponent opponent, int t1, int t2) {
  TurnEnds ends{};
  // A second-turn score ends the round, so it is looked up through RoundEnd directly.
  for (int s2 = 0; s2 <= kMostTurnScore; ++s2) ends[s2] = RoundEnd(table, opponent, t1, t2 + s2);
  return ends;
}

const std::array<double, kMostTurnScore + 1>& ComputerTurnScores() {
  // Computed once and reused.
  static const auto kScores = ComputerTurnScoreChances();
  return kScores;
}

void SolveFrom(CoachTable& table, int low) {
  // Second-turn starts with the first total already at or past the goal need no round starts, so
  // they are solved first, from the top down. The round starts below the goal then follow, highest
  // totals first.
  low = std::clamp(low, 0, kGoal - 1);
  for (int t1 = kMostFirstTotal; t1 >= kGoal; --t1) {
    for (int t2 = kGoal - 1; t2 >= low; --t2) {
      table.SetSecondTurnStart(t1, t2, StartValue(SecondTurnEnds(table, Opponent::Person, t1, t2), 2));
    }
  }
  for (int t1 = kGoal - 1; t1 >= low; --t1) {
    for (int t2 = kGoal - 1; t2 >= low; --t2) SolveRoundStart(table, t1, t2);
  }
}

}  // namespace dakto::shutbox
