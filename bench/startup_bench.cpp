// From starting the program to its first presented front screen, with the music started,
// against a bare SDL2 program that does the least the same screen needs. Both are started ten
// times in a folder holding a settled dakto.prf (music on) and orlo.mid. Needs a display (run it
// under Xvfb) and, on a machine without a sound card, SDL_AUDIODRIVER=dummy.
// Goal: at most 1.3 times the floor.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "bench/play_setup.h"
#include "shell/preferences.h"
#include "shell/score_tables.h"

namespace {

using dakto::bench::Child;
using dakto::bench::Median;

// The moments a started program reports, in milliseconds after it was started; -1 when missing.
struct Startup {
  double frame = -1;  // its first frame is on the screen
  double music = -1;  // the first sound of its music reaches the audio device
};

// Starts `program` and waits for its two reports: the frame and the first sound of the music.
Startup Measure(const std::string& program) {
  Startup result;
  Child child(program);
  std::string word;
  long long ns = 0;
  for (int i = 0; i < 2 && child.Started() && child.ReadReport(word, ns); ++i) {
    (word == "music" ? result.music : result.frame) = (ns - child.StartedNs()) / 1e6;
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path here = std::filesystem::absolute(argv[0]).parent_path();
  const std::filesystem::path source = argc > 1 ? argv[1] : DAKTO_SOURCE_DIR;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dakto-startup-bench";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(source / "assets" / "orlo.mid", folder / "orlo.mid",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::current_path(folder);

  std::vector<double> bare;
  std::vector<double> frame;
  std::vector<double> withMusic;
  for (int run = 0; run < 10; ++run) {
    dakto::bench::WriteSettledPreferences(folder, /*music=*/true);
    const Startup bareRun = Measure((here / "bare_sdl_startup").string());
    bare.push_back(std::max(bareRun.frame, bareRun.music));
    const Startup ours = Measure((here / "dakto_startup_probe").string());
    frame.push_back(ours.frame);
    withMusic.push_back(std::max(ours.frame, ours.music));
  }
  const double floor = Median(bare);
  const double first = Median(frame);
  const double both = Median(withMusic);
  std::printf(
      "bare SDL2 program, frame and first note of the music: %.1f ms (the floor; medians of 10 starts)\n",
      floor);
  std::printf("program, first frame: %.1f ms (%.2f of the floor)\n", first, first / floor);
  std::printf(
      "program, first frame and first note of the music: %.1f ms; ratio %.2f (goal: at most 1.3) %s\n", both,
      both / floor, both / floor <= 1.3 ? "MET" : "NOT MET");
  return 0;
}
