#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace dakto {

// games.json beside dakto.prf: the game of each kind that was in progress when the window
// closed, one per game, as the game itself wrote it. Whatever else the file holds is left as it
// is. A file this program cannot use (damaged, not an object, another version) is moved aside to
// games.json.damaged and reads as holding nothing, so a start never fails on it.
class KeptGames {
 public:
  static constexpr int kVersion = 1;
  static constexpr std::string_view kFileName = "games.json";

  // Reads the file at `path`; a missing file holds nothing.
  static KeptGames Read(const std::string& path);

  // The game kept under `game`, taken out (null when there is none): a kept game is played
  // once, so what happens to it afterwards can never be undone by starting again.
  nlohmann::json Take(std::string_view game);
  bool Holds(std::string_view game) const;
  void Keep(std::string_view game, nlohmann::json state);
  void Drop(std::string_view game);

  // Writes the file the way dakto.prf is written; false, quietly, when it could not be.
  bool Write(const std::string& path) const;

  const nlohmann::json& Whole() const { return file_; }

 private:
  nlohmann::json file_ = nlohmann::json{{"version", kVersion}, {"games", nlohmann::json::object()}};
};

}  // namespace dakto
