#pragma once

// What the benchmarks that start the program share: the preferences of a returning player, and
// the processor time of the window's thread.
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "shell/preferences.h"

namespace dakto::bench {

// Names, every setting at its default, the computer at the APPRENTICE level in the second seat of
// each game, 5,000 coins each, and the music as asked.
inline void WriteSettledPreferences(const std::filesystem::path& folder, bool music) {
  PreferencesBlock block;
  SetName(block.Player1Name, "PLAYERA");
  SetName(block.Player2Name, "PLAYERB");
  block.MusicOn = music ? 1 : 0;
  SetMusicFile(block, "orlo.mid");
  block.SoundEffectsOn = 1;
  block.TipIndex = 1;
  block.StbVsComputer = 1;
  block.TenThouVsApprentice = 1;
  block.PokerVsApprentice = 1;
  block.StbDelay = block.TenThouDelay = block.PokerDelay = 130;
  block.NumberOfRolls = 3;
  block.PokerBet = 100;
  block.Player1Coins = block.Player2Coins = 5000;
  const PreferencesBytes bytes = EncodePreferences(block);
  std::ofstream(folder / "dakto.prf", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh working folder in the temporary folder, named `name`, holding the program's sounds,
// music and help from the source tree's assets and a returning player's preferences; the program
// runs in it from here on.
inline void EnterPlayFolder(const std::filesystem::path& source, const char* name, bool music) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(folder);
  for (const auto& asset : std::filesystem::directory_iterator(source / "assets")) {
    std::filesystem::copy_file(asset.path(), folder / asset.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  WriteSettledPreferences(folder, music);
  std::filesystem::current_path(folder);
}

// Processor time of the calling thread: the window's, without the audio thread that synthesises
// the music meanwhile.
inline double ThreadProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace dakto::bench
