#pragma once

#include <span>
#include <string>

namespace dakto {

// What the command line asks for before any window opens: nothing (play), the usage, the
// version, or an option the program does not know.
struct CommandLineAnswer {
  bool play = true;
  int status = 0;   // the exit status when not playing
  std::string out;  // for standard output
  std::string err;  // for standard error
};

// `playFolder` is named in the usage, so a player can find dakto.prf.
CommandLineAnswer ReadCommandLine(std::span<const std::string> args, const std::string& playFolder,
                                  const std::string& version);

}  // namespace dakto
