// The music as a player hears it at the front screen: the program is started in a folder
// holding a settled dakto.prf and orlo.mid, once with the music on and once with it off.
// Reported: peak resident memory with the music playing against the same start without music
// (goal: at most 30 MB above), the processor time the whole program takes while the music plays
// at the front screen (goal: at most 3 % of one core), and the bare SDL2 program playing the
// same file the same way, as the floor of both. Run it under a display (Xvfb) and, without a
// sound card, with SDL_AUDIODRIVER=dummy.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bench/child_process.h"
#include "bench/play_setup.h"
#include "shell/preferences.h"
#include "shell/score_tables.h"

namespace {

using dakto::bench::Child;

constexpr int kListenSeconds = 10;

struct Listening {
  long peakKb = -1;
  double coreShare = -1;  // of one core while the music plays
};

// Starts `program`, waits for `until` ("presented" or "music"), then listens for a while.
Listening Listen(const std::string& program, const std::string& until) {
  Listening result;
  Child child(program);
  std::string word;
  long long ns = 0;
  while (child.Started() && child.ReadReport(word, ns) && word != until) {
  }
  if (word != until) return result;
  const double before = child.ProcessorSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(kListenSeconds));
  result.coreShare = 100.0 * (child.ProcessorSeconds() - before) / kListenSeconds;
  result.peakKb = child.PeakResidentKb();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path here = std::filesystem::absolute(argv[0]).parent_path();
  const std::filesystem::path source = argc > 1 ? argv[1] : DAKTO_SOURCE_DIR;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dakto-music-bench";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(source / "assets" / "orlo.mid", folder / "orlo.mid",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::current_path(folder);

  const std::string probe = (here / "dakto_startup_probe").string();
  dakto::bench::WriteSettledPreferences(folder, false);
  const Listening silent = Listen(probe, "presented");
  dakto::bench::WriteSettledPreferences(folder, true);
  const Listening playing = Listen(probe, "music");
  const Listening bare = Listen((here / "bare_sdl_startup").string(), "music");
  if (silent.peakKb < 0 || playing.peakKb < 0 || bare.peakKb < 0) {
    std::fprintf(stderr, "a program did not report (is there a display?)\n");
    return 1;
  }
  const double aboveMb = (playing.peakKb - silent.peakKb) / 1024.0;
  std::printf(
      "peak resident memory at the front screen: %.1f MB with the music, %.1f MB without: %.1f MB above "
      "(goal: at most 30 MB) %s\n",
      playing.peakKb / 1024.0, silent.peakKb / 1024.0, aboveMb, aboveMb <= 30.0 ? "MET" : "NOT MET");
  std::printf("bare SDL2 program playing the same music: %.1f MB (the floor)\n", bare.peakKb / 1024.0);
  std::printf(
      "processor time over %d s of music at the front screen: %.2f %% of one core (goal: at most 3 %%) %s; "
      "without music %.2f %%; bare SDL2 program %.2f %%\n",
      kListenSeconds, playing.coreShare, playing.coreShare <= 3.0 ? "MET" : "NOT MET", silent.coreShare,
      bare.coreShare);
  return 0;
}
