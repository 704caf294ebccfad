#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/display_scale.h"

namespace dakto {

// What the command line asks for before any window opens: play (with a scaling mode for this
// run, when one is given), the usage, the version, or something the program does not know.
struct CommandLineAnswer {
  bool play = true;
  int status = 0;                  // the exit status when not playing
  std::string out;                 // for standard output
  std::string err;                 // for standard error
  std::optional<ScaleMode> scale;  // --scale fit|pixel|1, for this run only
  // --statistics prints the players' record as tables, --statistics=json as the file's JSON.
  enum class Statistics { None, Table, Json } statistics = Statistics::None;
};

// `playFolder` is named in the usage, so a player can find dakto.prf.
CommandLineAnswer ReadCommandLine(std::span<const std::string> args, const std::string& playFolder,
                                  const std::string& version);

}  // namespace dakto
