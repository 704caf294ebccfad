// --scale on the command line: the mode for this run, or a one-line refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace dakto {
namespace {

TEST(ScaleOption, GivesTheModeForThisRunOrRefusesWithOneLine) {
  // err must contain errHas, and an empty errHas matches any text, so the cases that play put no
  // demand on err.
  struct Case {
    std::vector<std::string> args;
    bool play;
    std::optional<ScaleMode> scale;
    const char* errHas;
  };
  // A later --scale replaces an earlier one; a missing, unknown or empty value refuses the run.
  const Case cases[] = {
      {{}, true, std::nullopt, ""},
      {{"--scale", "fit"}, true, ScaleMode::Fit, ""},
      {{"--scale", "pixel"}, true, ScaleMode::Pixel, ""},
      {{"--scale", "1"}, true, ScaleMode::OneToOne, ""},
      {{"--scale=pixel"}, true, ScaleMode::Pixel, ""},
      {{"--scale", "fit", "--scale", "1"}, true, ScaleMode::OneToOne, ""},
      {{"--scale"}, false, std::nullopt, "'--scale' needs fit, pixel or 1"},
      {{"--scale", "2"}, false, std::nullopt, "not '2'"},
      {{"--scale="}, false, std::nullopt, "not ''"},
      {{"--scale", "--help"}, false, std::nullopt, "not '--help'"},
      {{"--scale", "fit", "extra"}, false, std::nullopt, "unknown option 'extra'"},
      {{"--scaled"}, false, std::nullopt, "unknown option '--scaled'"},
  };
  for (const Case& c : cases) {
    const CommandLineAnswer answer = ReadCommandLine(c.args, "/home/ann/.local/share/dakto", "1.2.3");
    // Only the first argument is traced, so cases that start alike are told apart by the failing
    // value.
    SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0]);
    EXPECT_EQ(answer.play, c.play);
    // Exit status 0 goes with playing and 2 with a refusal.
    EXPECT_EQ(answer.status, c.play ? 0 : 2);
    if (c.play) {
      EXPECT_EQ(answer.scale, c.scale);
    }
    EXPECT_NE(answer.err.find(c.errHas), std::string::npos) << answer.err;
    if (!answer.err.empty()) {
      // One line: the only newline is the last character, and a refusal without a newline fails
      // because find gives npos.
      EXPECT_EQ(answer.err.find('\n'), answer.err.size() - 1) << answer.err;
    }
  }
  // The usage tells players about the option and the keys.
  const std::string usage = ReadCommandLine(std::vector<std::string>{"--help"}, "/x", "1").out;
  // The --help text must name the option, both keys and the settings file.
  for (const char* part : {"--scale fit|pixel|1", "F10", "F11", "display.conf"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace dakto
