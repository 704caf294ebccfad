/*
 * Reads, sets aside and writes statistics.json. Each failure maps to a StatisticsFileRead status,
 * so the caller knows whether to start afresh, move the file aside or leave it alone. Decoding and
 * encoding are left to the JSON code, and the write to WriteFileSafely.
 */
#include "shell/statistics_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <span>

#include "platform/files.h"
#include "shell/safe_file_write.h"
#include "shell/statistics_json.h"

namespace dakto {

StatisticsFileRead ReadStatisticsFile(const std::string& path) {
  StatisticsFileRead result;
  struct stat status {};
  // Any stat failure leaves the status at Missing.
  if (::stat(path.c_str(), &status) != 0) return result;
  if (!S_ISREG(status.st_mode)) {
    result.status = StatisticsFileRead::Status::Unreadable;
    return result;
  }
  // The size is checked before reading, so an oversized file is never loaded.
  if (static_cast<std::uint64_t>(status.st_size) > kMaxStatisticsBytes) {
    result.status = StatisticsFileRead::Status::Damaged;
    return result;
  }
  const auto bytes = ReadWholeFile(path, kMaxStatisticsBytes);
  if (!bytes) {
    // It may have grown since: too large is damaged, anything else unreadable.
    const bool grown = ::stat(path.c_str(), &status) == 0 &&
                       static_cast<std::uint64_t>(status.st_size) > kMaxStatisticsBytes;
    result.status = grown ? StatisticsFileRead::Status::Damaged : StatisticsFileRead::Status::Unreadable;
    return result;
  }
  auto decoded = DecodeStatistics(std::string(bytes->begin(), bytes->end()));
  if (!decoded) {
    result.status = StatisticsFileRead::Status::Damaged;
    return result;
  }
  result.status = StatisticsFileRead::Status::Read;
  result.statistics = std::move(*decoded);
  return result;
}

bool SetStatisticsFileAside(const std::string& path) {
  // On POSIX, rename replaces an existing .bad file.
  return std::rename(path.c_str(), (path + ".bad").c_str()) == 0;
}

bool WriteStatisticsFile(const std::string& path, const Statistics& statistics) {
  const std::string text = EncodeStatistics(statistics);
  // The span views the encoded text's bytes, which live until the write returns.
  return WriteFileSafely(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace dakto
