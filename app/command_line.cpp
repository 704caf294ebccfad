/*
 * Turns the arguments into a CommandLineAnswer, scanning them left to right. Help and version stop
 * the scan at once with status 0 and text for standard output. --scale and --statistics fill in
 * the answer and the scan goes on, with a later one replacing an earlier one. Anything else
 * refuses with status 2 and a message for standard error.
 */
#include "app/command_line.h"

namespace dakto {
namespace {

std::string Usage(const std::string& playFolder) {
  return "Usage: dakto [--help] [--version] [--scale fit|pixel|1] [--statistics[=json]]\n"
         "Three dice games in one window: Shut The Box, Poker Dice and 10,000.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "      --scale    how the game fills its window, for this run only:\n"
         "                   fit    as large as the window allows (the default)\n"
         "                   pixel  the largest whole magnification, every pixel square\n"
         "                   1      no magnification\n"
         "      --statistics       print every player's record as tables and exit\n"
         "      --statistics=json  print the record's file, statistics.json, and exit\n"
         "\n"
         "While playing, F10 changes the scaling and F11 switches full screen on and off; both\n"
         "are remembered in ${XDG_CONFIG_HOME:-~/.config}/dakto/display.conf.\n"
         "\n"
         "Started in a folder that holds the game's wave files or a dakto.prf, Dakto plays\n"
         "there; otherwise in ${XDG_DATA_HOME:-~/.local/share}/dakto, where it copies its\n"
         "sounds, music and help. Settings, names, coins and top scores are kept in dakto.prf\n"
         "in that folder, the players' record in statistics.json. Started here, it plays in:\n  " +
         playFolder + "\n";
}

CommandLineAnswer Refuse(const std::string& message) {
  // Play is false, so the caller exits with status 2 instead of opening a window; the message
  // names the program and points to --help.
  return {false, 2, "", "dakto: " + message + " (try 'dakto --help')\n"};
}

}  // namespace

CommandLineAnswer ReadCommandLine(std::span<const std::string> args, const std::string& playFolder,
                                  const std::string& version) {
  CommandLineAnswer answer;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Options act in the order given: "--bogus --help" is refused at --bogus, while "--help
    // --bogus" prints the usage.
    if (arg == "--help" || arg == "-h") return {false, 0, Usage(playFolder), ""};
    if (arg == "--version") return {false, 0, "dakto " + version + "\n", ""};
    // rfind at position 0 tests for a prefix. "--scale=pixel" takes "pixel" from character 8 on,
    // while "--scale pixel" takes the next argument and skips it.
    if (arg == "--scale" || arg.rfind("--scale=", 0) == 0) {
      std::string value;
      if (arg == "--scale") {
        // "--scale" as the last argument has no value to take.
        if (i + 1 == args.size()) return Refuse("'--scale' needs fit, pixel or 1");
        value = args[++i];
      } else {
        value = arg.substr(8);
      }
      answer.scale = ParseScaleMode(value);
      if (!answer.scale) return Refuse("'--scale' takes fit, pixel or 1, not '" + value + "'");
      continue;
    }
    if (arg == "--statistics" || arg == "--statistics=table") {
      answer.statistics = CommandLineAnswer::Statistics::Table;
      continue;
    }
    if (arg == "--statistics=json") {
      answer.statistics = CommandLineAnswer::Statistics::Json;
      continue;
    }
    // This runs after the exact forms, so only values other than table and json, such as
    // "--statistics=csv", are refused here.
    if (arg.rfind("--statistics=", 0) == 0) return Refuse("'--statistics' takes json or nothing");
    return Refuse("unknown option '" + arg + "'");
  }
  return answer;
}

}  // namespace dakto
