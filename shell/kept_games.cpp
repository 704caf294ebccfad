/*
 * Loads the kept-games JSON document and lets callers take, store, test and drop each game's state
 * under its name in the "games" object. It saves the whole document through WriteFileSafely, and
 * keys other than "games" are carried along unchanged.
 */
#include "shell/kept_games.h"

#include <cstdio>

#include "platform/files.h"
#include "shell/preferences_file.h"

namespace dakto {
namespace {

using nlohmann::json;

// Only an object whose "version" is the integer kVersion passes, and "games" may be absent but
// otherwise must be an object. A failed parse gives a discarded value, which is not an object and
// so fails here.
bool Usable(const json& file) {
  if (!file.is_object()) return false;
  const auto version = file.find("version");
  if (version == file.end() || !version->is_number_integer() || *version != KeptGames::kVersion) return false;
  const auto games = file.find("games");
  return games == file.end() || games->is_object();
}

}  // namespace

KeptGames KeptGames::Read(const std::string& path) {
  KeptGames kept;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
  if (!bytes) return kept;
  json file = json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!Usable(file)) {
    // Kept for whoever wants to look at it; the next save writes a fresh file.
    std::rename(path.c_str(), (path + ".damaged").c_str());
    return kept;
  }
  // From here on file_ always holds a "games" object, as the default value does, and the const
  // lookup in Holds depends on that.
  if (!file.contains("games")) file["games"] = json::object();
  kept.file_ = std::move(file);
  return kept;
}

json KeptGames::Take(std::string_view game) {
  json& games = file_["games"];
  const auto found = games.find(game);
  if (found == games.end()) return nullptr;
  json state = std::move(*found);
  games.erase(found);
  return state;
}

bool KeptGames::Holds(std::string_view game) const {
  return file_["games"].contains(game);
}

void KeptGames::Keep(std::string_view game, json state) {
  file_["games"][std::string(game)] = std::move(state);
}

void KeptGames::Drop(std::string_view game) {
  file_["games"].erase(std::string(game));
}

bool KeptGames::Write(const std::string& path) const {
  const std::string text = file_.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  return WriteFileSafely(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace dakto
