#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_id.h"
#include "app/coach_settings.h"
#include "app/command_line.h"
#include "app/dakto_window.h"
#include "app/play_folder.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/statistics_file.h"
#include "shell/statistics_print.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const dakto::CommandLineAnswer answer =
      dakto::ReadCommandLine(args, dakto::PlannedPlayFolder().string(), DAKTO_VERSION);
  if (!answer.play) {
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    return answer.status;
  }
  if (answer.statistics != dakto::CommandLineAnswer::Statistics::None) {
    // Read where the game would play, without making or changing anything there; no display.
    const dakto::StatisticsPrintout printout =
        dakto::PrintStatistics((dakto::PlannedPlayFolder() / dakto::kStatisticsFile).string(),
                               answer.statistics == dakto::CommandLineAnswer::Statistics::Json);
    std::fputs(printout.out.c_str(), stdout);
    std::fputs(printout.err.c_str(), stderr);
    return printout.status;
  }
  dakto::EnterPlayFolder();
  // The desktop matches the window to its menu entry and icon by this name.
  setenv("SDL_VIDEO_X11_WMCLASS", dakto::kAppId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", dakto::kAppId, 0);
  // The play area fills the window as the player chose, unless this run's command line says otherwise.
  dakto::SdlPlatform platform("Dakto", {.playArea = dakto::kPlayAreaSize,
                                        .settingsFile = dakto::DisplaySettingsPath(),
                                        .scaleForThisRun = answer.scale});
  if (!platform.IsOpen()) {
    std::fprintf(stderr, "Dakto cannot open its window: %s\n", platform.Error());
    return 1;
  }
  return dakto::TDaktoApp(platform, dakto::CoachSettingsPath()).Run();
}
