// 10,000: the WIZARD, which plays each turn for its chance of winning the game.
#include "games/tenthou/tenthou_wizard.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "games/tenthou/tenthou_best_reply.h"
#include "games/tenthou/tenthou_mage.h"
#include "platform/resources.h"

namespace dakto::tenthou {

namespace {

// The header is these four bytes, then kTotalSteps and kLastTurnSteps as two 32-bit words, so 4 +
// 4 + 4 = 12 bytes.
constexpr char kMagic[4] = {'D', 'K', 'T', 'W'};
constexpr std::size_t kHeaderBytes = 12;

// The least significant byte goes first whatever the host's byte order, and GetWord reads it back
// the same way: 200 is written as C8 00 00 00.
void PutWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}

// The caller must make sure that at + 4 <= size; DecodeWizardTable checks the whole length before
// any read.
std::uint32_t GetWord(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (int i = 0; i < 4; ++i) word |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return word;
}

void PutChances(std::vector<std::uint8_t>& out, const std::vector<float>& chances) {
  for (float chance : chances) {
    std::uint32_t word = 0;
    std::memcpy(&word, &chance, sizeof word);
    PutWord(out, word);
  }
}

// False when a value is not a chance.
bool GetChances(std::span<const std::uint8_t> bytes, std::size_t& at, std::vector<float>& chances) {
  // The vector is already sized, so it sets how many values are read; `at` ends just past them.
  // The negated test also rejects NaN, because every comparison with NaN is false.
  for (float& chance : chances) {
    const std::uint32_t word = GetWord(bytes, at);
    at += 4;
    std::memcpy(&chance, &word, sizeof chance);
    if (!(chance >= 0.0f && chance <= 1.0f)) return false;
  }
  return true;
}

}  // namespace

// Each bank[s] is the mover's chance after banking s steps, so the other player moves next.
// Example, with the mover having begun, m = 190 and o = 150: top = 400 + 150 - 190 + 1 = 361. At s
// = 361 the total is 551, a deficit of 401 > kLastTurnSteps, so Last gives 0 and the entry is 1.
// The disaster is valued as the other moving against a total of 0.
TurnEndValues WizardTurnEnds(const WizardTable& table, TurnStart start) {
  TurnEndValues ends;
  const int last = kTotalSteps - 1;
  if (start.moverBegan) {
    // Both totals are below 10,000 when the player who began is to move.
    const int m = std::clamp(start.mover, 0, last);
    const int o = std::clamp(start.other, 0, last);
    // Reaching 10,000 leaves the other player one last turn; from kLastTurnSteps ahead it is won.
    const int top = std::max(0, kLastTurnSteps + o - m + 1);
    for (int s = 0; s <= top; ++s) {
      const int total = m + s;
      ends.bank.push_back(total < kTotalSteps ? 1 - table.Second(o, total) : 1 - table.Last(total - o));
    }
    ends.disaster = 1 - table.Second(o, 0);
  } else if (start.other >= kTotalSteps) {
    // The last turn: more than the other's total wins, as much ties, the disaster loses.
    const int d = start.other - std::max(0, start.mover);
    // Example with d = 3: the bank is 0, 0, 0, 0.5, 1. The loop runs one past d, so the last entry
    // is always 1, which also covers every larger score.
    for (int s = 0; s <= std::max(d, 0) + 1; ++s) ends.bank.push_back(s > d ? 1.0 : s == d ? 0.5 : 0.0);
    ends.disaster = 0;
  } else {
    // The other began and is below 10,000: reaching 10,000 wins at once, else he moves next.
    const int b = std::clamp(start.mover, 0, last);
    const int a = std::clamp(start.other, 0, last);
    // The bank stops at exactly kTotalSteps, and that entry is a win. Example with b = 195:
    // entries for s = 0 to 5, with the one for s = 5 being 1.0.
    for (int s = 0; b + s <= kTotalSteps; ++s) {
      ends.bank.push_back(b + s >= kTotalSteps ? 1.0 : 1 - table.Began(a, b + s));
    }
    ends.disaster = 1 - table.Began(a, 0);
  }
  ends.stepGain = 0;
  return ends;
}

// top is the last bank index, the same as in NextMove's best-reply branch.
TurnSolver WizardTurnSolver(const WizardTable& table, TurnStart start) {
  TurnEndValues ends = WizardTurnEnds(table, start);
  const int top = static_cast<int>(ends.bank.size()) - 1;
  return TurnSolver(std::move(ends), top);
}

// A new solver is built on every call; nothing is cached.
double WizardTurnValue(const WizardTable& table, TurnStart start) {
  return WizardTurnSolver(table, start).TurnStartValue();
}

// began, second and last go in this order, which DecodeWizardTable reads back. The size is 12 + 4
// × (2 × 200 × 200 + 401) = 321,616 bytes.
std::vector<std::uint8_t> EncodeWizardTable(const WizardTable& table) {
  std::vector<std::uint8_t> out(kMagic, kMagic + 4);
  PutWord(out, kTotalSteps);
  PutWord(out, kLastTurnSteps);
  PutChances(out, table.began);
  PutChances(out, table.second);
  PutChances(out, table.last);
  return out;
}

std::optional<WizardTable> DecodeWizardTable(std::span<const std::uint8_t> bytes) {
  WizardTable table;
  const std::size_t chances = table.began.size() + table.second.size() + table.last.size();
  // A default WizardTable gives the expected sizes. The exact length check keeps every GetWord
  // inside the bytes. A table made for other constants fails the header words.
  if (bytes.size() != kHeaderBytes + 4 * chances) return std::nullopt;
  if (std::memcmp(bytes.data(), kMagic, 4) != 0) return std::nullopt;
  if (GetWord(bytes, 4) != kTotalSteps || GetWord(bytes, 8) != kLastTurnSteps) return std::nullopt;
  std::size_t at = kHeaderBytes;
  if (!GetChances(bytes, at, table.began) || !GetChances(bytes, at, table.second) ||
      !GetChances(bytes, at, table.last)) {
    return std::nullopt;
  }
  return table;
}

// The static is decoded once, on the first call. A failed decode is kept too, so null comes back
// on every call.
const WizardTable* BuiltInWizardTable() {
  static const std::optional<WizardTable> kTable = DecodeWizardTable(FindResource("TENTHOU_WIZARD"));
  return kTable ? &*kTable : nullptr;
}

TurnStart TurnStartOf(const TenThouState& state) {
  const int mover = state.Current();
  // Players are 1 and 2. Dividing by kPointStep drops any part of a step.
  const int other = 3 - mover;
  return {state.TotalScore[mover] / kPointStep, state.TotalScore[other] / kPointStep,
          (mover == 1) == state.Player1First};
}

// Any other level leaves reply_ null, so the plain wizard table is used.
WizardStrategy::WizardStrategy(ComputerLevel opponent) {
  if (opponent == ComputerLevel::Apprentice) reply_ = BuiltInApprenticeReply();
  if (opponent == ComputerLevel::Mage) reply_ = BuiltInMageReply();
}

// The fallback is made once and reused. The solver is rebuilt only when the turn start differs, so
// every move inside one turn reuses it.
TurnMove WizardStrategy::NextMove(const TenThouState& state) {
  const WizardTable* table = BuiltInWizardTable();
  if (table == nullptr) {
    if (!fallback_) fallback_ = std::make_unique<MageStrategy>();
    return fallback_->NextMove(state);
  }
  const TurnStart start = TurnStartOf(state);
  if (!solver_ || !(solvedFor_ == start)) {
    if (reply_ != nullptr) {
      TurnEndValues ends = BestReplyTurnEnds(*reply_, *table, start);
      const int top = static_cast<int>(ends.bank.size()) - 1;
      solver_ = std::make_unique<TurnSolver>(std::move(ends), top);
    } else {
      solver_ = std::make_unique<TurnSolver>(WizardTurnSolver(*table, start));
    }
    solvedFor_ = start;
  }
  return solver_->BestMove(state);
}

}  // namespace dakto::tenthou
