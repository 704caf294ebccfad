#pragma once

#include <cstdint>
#include <string>

#include "shell/statistics.h"

namespace dakto {

inline constexpr char kStatisticsFile[] = "statistics.json";
inline constexpr char kStatisticsSetAside[] = "statistics.json.bad";
// A record kept to its bounds is far smaller; a larger file is not ours.
inline constexpr std::uint64_t kMaxStatisticsBytes = 1u << 20;

struct StatisticsFileRead {
  enum class Status {
    Missing,     // no record yet: a fresh one begins
    Read,        // `statistics` holds it
    Damaged,     // not a record of this version, or too large: set it aside and begin afresh
    Unreadable,  // there but not readable (or not a regular file): leave it be, and never write it
  };
  Status status = Status::Missing;
  Statistics statistics;
};

StatisticsFileRead ReadStatisticsFile(const std::string& path);
// Moves a damaged file aside as `path`.bad (replacing an older one); false when it could not.
bool SetStatisticsFileAside(const std::string& path);
// Written as dakto.prf is (WriteFileSafely); false, quietly, when it could not be.
bool WriteStatisticsFile(const std::string& path, const Statistics& statistics);

}  // namespace dakto
