#include "app/command_line.h"

namespace dakto {

CommandLineAnswer ReadCommandLine(std::span<const std::string> args, const std::string& playFolder,
                                  const std::string& version) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      return {false, 0,
              "Usage: dakto [--help] [--version]\n"
              "Three dice games in one window: Shut The Box, Poker Dice and 10,000.\n"
              "\n"
              "  -h, --help     show this help and exit\n"
              "      --version  show the version and exit\n"
              "\n"
              "Started in a folder that holds the game's wave files or a dakto.prf, Dakto plays\n"
              "there; otherwise in ${XDG_DATA_HOME:-~/.local/share}/dakto, where it copies its\n"
              "sounds, music and help. Settings, names, coins and top scores are kept in dakto.prf\n"
              "in that folder. Started here, it plays in:\n  " +
                  playFolder + "\n",
              ""};
    }
    if (arg == "--version") return {false, 0, "dakto " + version + "\n", ""};
    return {false, 2, "", "dakto: unknown option '" + arg + "' (try 'dakto --help')\n"};
  }
  return {};
}

}  // namespace dakto
