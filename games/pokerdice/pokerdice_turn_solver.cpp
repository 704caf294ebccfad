// Exact play of one turn over the sets of five faces.
#include "games/pokerdice/pokerdice_turn_solver.h"

#include <algorithm>
#include <cmath>

namespace dakto::pokerdice {
namespace {

// Counts of up to five dice as one number: digit f - 1 in base 6 is the count of face f.
int Code(const FaceCounts& counts) {
  int code = 0;
  // Face 6 is the top digit, so one 6 and four 2s give 1·6^5 + 4·6 = 7800; no count can reach 6,
  // so every code of up to five dice stays below 6^6.
  for (int face = 6; face >= 1; --face) code = code * 6 + counts[face];
  return code;
}

int Size(const FaceCounts& counts) {
  int size = 0;
  for (int face = 1; face <= 6; ++face) size += counts[face];
  return size;
}

// Appends to `out` every way to spread `size` dice over faces `face` to 6, with face 6 taking
// whatever remains; larger counts of lower faces come first, so for two dice {1,1} comes before
// {1,2}.
void EnumerateCounts(int size, int face, FaceCounts& counts, std::vector<FaceCounts>& out) {
  if (face == 6) {
    counts[6] = static_cast<std::int8_t>(size);
    out.push_back(counts);
    return;
  }
  for (int n = size; n >= 0; --n) {
    counts[face] = static_cast<std::int8_t>(n);
    EnumerateCounts(size - n, face + 1, counts, out);
  }
  counts[face] = 0;
}

// The chance of rolling exactly these counts with as many dice as they hold.
double RollChance(const FaceCounts& counts) {
  // Multinomial count n!/∏c! over the 6^n equally likely throws: one 3 and one 5 is 2/36, two 3s
  // is 1/36. Empty counts give 0!/6^0 = 1, the single outcome of throwing no dice.
  static constexpr double kFactorial[] = {1, 1, 2, 6, 24, 120};
  const int n = Size(counts);
  double ways = kFactorial[n];
  for (int face = 1; face <= 6; ++face) ways /= kFactorial[counts[face]];
  return ways / std::pow(6.0, n);
}

struct Tables {
  // Every set of zero to five dice that can be kept, and what rolling the others gives.
  std::vector<FaceCounts> keeps;
  // Sized 6^6 so that any code of counts of zero to five dice indexes it; -1 marks codes that are
  // not a keep.
  std::vector<int> keepOfCode = std::vector<int>(6 * 6 * 6 * 6 * 6 * 6, -1);
  std::vector<std::vector<std::pair<int, double>>> outcomes;  // by keep: (set, chance)
  // The sets of five: their keep numbers, and the keeps of two to four dice inside each.
  std::vector<int> keepOfSet;
  // -1 for keeps of fewer than five dice, which are not sets.
  std::vector<int> setOfKeep;
  std::vector<std::vector<int>> partKeeps;
  SetValues firstRollChance{};

  Tables() {
    std::vector<std::vector<FaceCounts>> bySize(6);
    // Keeps are numbered by size, then in enumeration order: 1, 6, 21, 56, 126 and 252 keeps of
    // zero to five dice, 462 in all. The 252 sets of five therefore come last, and set s is keep
    // 210 + s.
    for (int size = 0; size <= 5; ++size) {
      FaceCounts counts{};
      EnumerateCounts(size, 1, counts, bySize[static_cast<std::size_t>(size)]);
      for (const FaceCounts& c : bySize[static_cast<std::size_t>(size)]) {
        keepOfCode[static_cast<std::size_t>(Code(c))] = static_cast<int>(keeps.size());
        keeps.push_back(c);
      }
    }
    setOfKeep.assign(keeps.size(), -1);
    for (std::size_t k = 0; k < keeps.size(); ++k) {
      if (Size(keeps[k]) != 5) continue;
      setOfKeep[k] = static_cast<int>(keepOfSet.size());
      keepOfSet.push_back(static_cast<int>(k));
    }
    outcomes.resize(keeps.size());
    for (std::size_t k = 0; k < keeps.size(); ++k) {
      // A keep of five dice throws nothing; its one outcome, the empty roll with chance 1, is the
      // set itself. For every keep the outcome chances add up to 1.
      const int rolled = 5 - Size(keeps[k]);
      for (const FaceCounts& roll : bySize[static_cast<std::size_t>(rolled)]) {
        FaceCounts end = keeps[k];
        for (int face = 1; face <= 6; ++face) end[face] = static_cast<std::int8_t>(end[face] + roll[face]);
        const int endKeep = keepOfCode[static_cast<std::size_t>(Code(end))];
        // The kept and rolled dice always make five, so endKeep is a five-dice keep and setOfKeep
        // gives a valid set.
        outcomes[k].push_back({setOfKeep[static_cast<std::size_t>(endKeep)], RollChance(roll)});
      }
    }
    partKeeps.resize(keepOfSet.size());
    for (std::size_t set = 0; set < keepOfSet.size(); ++set) {
      const FaceCounts& whole = keeps[static_cast<std::size_t>(keepOfSet[set])];
      for (std::size_t k = 0; k < keeps.size(); ++k) {
        const int size = Size(keeps[k]);
        // Only two to four dice count as a choice after a roll: keeping all five is standing.
        if (size < 2 || size > 4) continue;
        bool inside = true;
        // Multiset containment: the keep can be held only if no face needs more dice than the set
        // shows.
        for (int face = 1; face <= 6; ++face) inside = inside && keeps[k][face] <= whole[face];
        if (inside) partKeeps[set].push_back(static_cast<int>(k));
      }
      firstRollChance[set] = RollChance(whole);
    }
  }
};

const Tables& GetTables() {
  // Built once, on the first call, and shared by every function below.
  static const Tables tables;
  return tables;
}

// Values closer than this are equal: sums of the same chances in another order.
constexpr double kSameValue = 1e-12;

}  // namespace

int SetIndex(const FaceCounts& counts) {
  const Tables& t = GetTables();
  // Counts of fewer than five dice find a keep that is not a set, and give -1.
  return t.setOfKeep[static_cast<std::size_t>(t.keepOfCode[static_cast<std::size_t>(Code(counts))])];
}

const FaceCounts& SetCounts(int set) {
  const Tables& t = GetTables();
  return t.keeps[static_cast<std::size_t>(t.keepOfSet[static_cast<std::size_t>(set)])];
}

double SetProbability(int set) {
  return GetTables().firstRollChance[static_cast<std::size_t>(set)];
}

FaceCounts CountFaces(const std::array<std::int32_t, 6>& dice) {
  FaceCounts counts{};
  // Place 0 is unused. Faces outside 1 to 6 are skipped, so the result may hold fewer than five
  // dice, and callers must check its size before treating it as a set.
  for (int i = 1; i <= 5; ++i) {
    if (dice[i] >= 1 && dice[i] <= 6) ++counts[dice[i]];
  }
  return counts;
}

std::array<std::int32_t, 6> SetDice(int set) {
  const FaceCounts& counts = SetCounts(set);
  std::array<std::int32_t, 6> dice{};
  int place = 1;
  // Fills places 1 to 5 in ascending face order and leaves place 0 at 0.
  for (int face = 1; face <= 6; ++face) {
    for (int n = 0; n < counts[face]; ++n) dice[place++] = face;
  }
  return dice;
}

std::int64_t HandKey(const PlayerHand& evaluated) {
  std::int64_t key = evaluated.Category;
  // Three bits per rank put the category above the ranks and each rank above the next, so
  // comparing keys compares hands in that order as long as every rank is 0 to 7.
  for (int place = 1; place <= 5; ++place) key = key * 8 + evaluated.Ranks[place];
  return key;
}

std::int64_t SetKey(int set, bool acesWild) {
  // Evaluates all 252 sets under both aces settings once, on the first call.
  static const auto keys = [] {
    std::array<std::array<std::int64_t, kHandSets>, 2> all{};
    for (int wild = 0; wild <= 1; ++wild) {
      for (int s = 0; s < kHandSets; ++s) {
        PlayerHand hand;
        hand.Dice = SetDice(s);
        EvaluateHand(hand, wild != 0);
        all[static_cast<std::size_t>(wild)][static_cast<std::size_t>(s)] = HandKey(hand);
      }
    }
    return all;
  }();
  return keys[acesWild ? 1 : 0][static_cast<std::size_t>(set)];
}

SetValues ValuesAgainst(std::int64_t keyToBeat, bool acesWild) {
  SetValues values{};
  for (int s = 0; s < kHandSets; ++s) {
    const std::int64_t key = SetKey(s, acesWild);
    values[static_cast<std::size_t>(s)] = key > keyToBeat ? 1.0 : key < keyToBeat ? -1.0 : 0.0;
  }
  return values;
}

int KeepNumber(const FaceCounts& counts) {
  return GetTables().keepOfCode[static_cast<std::size_t>(Code(counts))];
}

const FaceCounts& KeepCounts(int keep) {
  return GetTables().keeps[static_cast<std::size_t>(keep)];
}

const std::vector<int>& KeepsWithin(int set) {
  return GetTables().partKeeps[static_cast<std::size_t>(set)];
}

double KeepAverage(int keep, const SetValues& values) {
  double value = 0;
  // A five-dice keep has one outcome with chance 1, so its average is just the value of its set.
  for (const auto& [set, chance] : GetTables().outcomes[static_cast<std::size_t>(keep)]) {
    value += chance * values[static_cast<std::size_t>(set)];
  }
  return value;
}

// levels_[0] is the end values themselves: with no rolls left, the only play is to stand.
TurnSolver::TurnSolver(const SetValues& endValues)
    : levels_{endValues}, worstEnd_(*std::min_element(endValues.begin(), endValues.end())) {}

double TurnSolver::KeepValue(int keep, const SetValues& level) {
  return KeepAverage(keep, level);
}

const SetValues& TurnSolver::Level(int rollsLeft) {
  const Tables& t = GetTables();
  // Levels are built on demand, each from the one below: asking for level 2 when only level 0
  // exists builds 1 and then 2.
  while (static_cast<int>(levels_.size()) <= rollsLeft) {
    const SetValues& after = levels_.back();
    // Only keeps of two to four dice get a value; the rest stay 0 and are never read, because
    // partKeeps holds no others.
    std::vector<double> keepValue(t.keeps.size(), 0.0);
    for (std::size_t k = 0; k < t.keeps.size(); ++k) {
      const int size = Size(t.keeps[k]);
      if (size >= 2 && size <= 4) keepValue[k] = KeepValue(static_cast<int>(k), after);
    }
    SetValues level = levels_.front();  // standing ends the turn on these dice
    // A set's worth is the larger of standing and the best keep inside it.
    for (int s = 0; s < kHandSets; ++s) {
      for (int k : t.partKeeps[static_cast<std::size_t>(s)]) {
        level[static_cast<std::size_t>(s)] =
            std::max(level[static_cast<std::size_t>(s)], keepValue[static_cast<std::size_t>(k)]);
      }
    }
    // keepValues_[r - 1] holds the keep values for the choice made with r rolls left.
    keepValues_.push_back(std::move(keepValue));
    levels_.push_back(level);
  }
  return levels_[static_cast<std::size_t>(rollsLeft)];
}

double TurnSolver::Value(int set, int rollsLeft) {
  // A negative number of rolls is treated as none.
  return Level(std::max(rollsLeft, 0))[static_cast<std::size_t>(set)];
}

int TurnSolver::BestKeep(int set, int rollsLeft) {
  // With no rolls left, -1 is returned before any level is built.
  if (rollsLeft < 1) return -1;
  Level(rollsLeft);
  const std::vector<double>& keepValue = keepValues_[static_cast<std::size_t>(rollsLeft - 1)];
  const SetValues& ends = levels_.front();
  // Standing wins a tie with a roll: why roll for no gain. But on the worst end there is (a sure
  // loss) a roll costs nothing and may yet help, so then a roll wins the tie. Among keeps worth
  // the same, the first found (the most dice of the best faces) is taken.
  double best = ends[static_cast<std::size_t>(set)];
  const bool standingIsWorst = best <= worstEnd_ + kSameValue;
  int bestKeep = -1;
  for (int k : GetTables().partKeeps[static_cast<std::size_t>(set)]) {
    const double value = keepValue[static_cast<std::size_t>(k)];
    const bool better = value > best + kSameValue;
    // Example: a set that loses for sure is worth -1, which equals worstEnd_; a keep also worth -1
    // is still taken, but only if no keep has been chosen yet. After that, only a strictly better
    // value replaces it.
    if (better || (bestKeep < 0 && standingIsWorst && value >= best - kSameValue)) {
      bestKeep = k;
      best = value;
    }
  }
  return bestKeep;
}

TurnChoice TurnSolver::Best(int set, int rollsLeft) {
  TurnChoice choice;
  const int keep = BestKeep(set, rollsLeft);
  if (keep < 0) {
    // Standing is worth the set's end value. Best never needs a level built for this, because
    // levels_ always holds level 0.
    choice.value = levels_.front()[static_cast<std::size_t>(set)];
    return choice;
  }
  choice.stand = false;
  choice.keep = KeepCounts(keep);
  choice.value = keepValues_[static_cast<std::size_t>(rollsLeft - 1)][static_cast<std::size_t>(keep)];
  return choice;
}

double TurnSolver::TurnValue(int rolls) {
  // The first roll throws all five dice and uses one roll, so each set is valued with rolls - 1
  // left and weighted by its chance on that roll.
  const SetValues& first = Level(std::max(rolls - 1, 0));
  double value = 0;
  for (int s = 0; s < kHandSets; ++s) value += SetProbability(s) * first[static_cast<std::size_t>(s)];
  return value;
}

std::array<bool, 6> DiscardsFor(const std::array<std::int32_t, 6>& dice, const TurnChoice& choice) {
  std::array<bool, 6> discard{};
  if (choice.stand) return discard;
  FaceCounts left = choice.keep;
  // Dice are kept in place order while their face still has kept count left; any other die is
  // thrown. Example: dice 4,2,4,4,6 keeping two 4s throws places 2, 4 and 5.
  for (int i = 1; i <= 5; ++i) {
    const std::int32_t face = dice[i];
    if (face >= 1 && face <= 6 && left[face] > 0) {
      --left[face];
    } else {
      discard[i] = true;
    }
  }
  return discard;
}

SetValues EndChances(int rolls, const ChooseDiscards& choose) {
  const Tables& t = GetTables();
  SetValues playing = t.firstRollChance;
  // A player who stands has ended the turn: those dice are not looked at again, which matters
  // to a player who stands only by chance.
  SetValues stood{};
  ChoiceChances choices;
  // One pass per throw after the first. With one roll or fewer no pass runs, and the result is the
  // chances of the first roll.
  for (int rollsLeft = rolls - 1; rollsLeft >= 1; --rollsLeft) {
    SetValues next{};
    for (int s = 0; s < kHandSets; ++s) {
      const double chance = playing[static_cast<std::size_t>(s)];
      if (chance == 0) continue;
      const std::array<std::int32_t, 6> dice = SetDice(s);
      choices.clear();
      choose(dice, rollsLeft, choices);
      for (const auto& [discard, weight] : choices) {
        FaceCounts kept{};
        for (int i = 1; i <= 5; ++i) {
          if (!discard[i]) ++kept[dice[i]];
        }
        // Throwing no dice is standing: the chance moves to stood and leaves the later passes.
        if (Size(kept) == 5) {
          stood[static_cast<std::size_t>(s)] += chance * weight;
          continue;
        }
        // The choices may throw any dice, so the keep here can hold zero to four dice, not only
        // two to four; outcomes cover every keep.
        const int keep = t.keepOfCode[static_cast<std::size_t>(Code(kept))];
        for (const auto& [end, rollChance] : t.outcomes[static_cast<std::size_t>(keep)]) {
          next[static_cast<std::size_t>(end)] += chance * weight * rollChance;
        }
      }
    }
    playing = next;
  }
  // Sets still playing after the last throw end there. The totals add up to 1 only if each set's
  // weights do.
  for (int s = 0; s < kHandSets; ++s)
    playing[static_cast<std::size_t>(s)] += stood[static_cast<std::size_t>(s)];
  return playing;
}

}  // namespace dakto::pokerdice
