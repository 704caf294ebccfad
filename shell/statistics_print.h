#pragma once

#include <string>

namespace dakto {

// The record in the file at `path` for standard output: as tables, or as the file's JSON. A
// missing file is an empty record; a damaged one is reported on standard error, and left as it is.
struct StatisticsPrintout {
  int status = 0;
  std::string out;
  std::string err;
};
StatisticsPrintout PrintStatistics(const std::string& path, bool json);

}  // namespace dakto
