/*
 * Reads the record file and turns its status into an exit status and text: printed as tables or
 * JSON with status 0, or status 1 with a message for standard error.
 */
#include "shell/statistics_print.h"

#include "shell/statistics_file.h"
#include "shell/statistics_json.h"
#include "shell/statistics_table.h"

namespace dakto {

StatisticsPrintout PrintStatistics(const std::string& path, bool json) {
  const StatisticsFileRead read = ReadStatisticsFile(path);
  switch (read.status) {
    case StatisticsFileRead::Status::Missing:
    case StatisticsFileRead::Status::Read:
      return {0, json ? EncodeStatistics(read.statistics) : StatisticsText(read.statistics), ""};
    case StatisticsFileRead::Status::Damaged:
      return {1, "", "dakto: " + path + " is damaged; the game sets it aside at its next start\n"};
    case StatisticsFileRead::Status::Unreadable:
      // Unreadable leaves the switch and takes the message below.
      break;
  }
  return {1, "", "dakto: " + path + " cannot be read\n"};
}

}  // namespace dakto
