#pragma once

#include <optional>
#include <string>

#include "shell/statistics.h"

namespace dakto {

// statistics.json's text for the record (with its version).
std::string EncodeStatistics(const Statistics& statistics);
// The record from that text; nothing when the text is not JSON, not of this version, or not
// shaped as the record (a damaged file). Never throws.
std::optional<Statistics> DecodeStatistics(const std::string& text);

}  // namespace dakto
