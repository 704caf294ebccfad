#pragma once

// The coach's choices, kept beside display.conf in
// ${XDG_CONFIG_HOME:-$HOME/.config}/dakto/coach.conf, never in dakto.prf:
//
//   chances=no     yes or no: both players' chances of winning on the game screens ("C")
//
// A missing, unreadable or damaged file, or a line that makes no sense, leaves the defaults in
// place without a word; lines the program does not know are ignored.

#include <string>
#include <string_view>

namespace dakto {

struct CoachSettings {
  bool chancesShown = false;
  friend bool operator==(const CoachSettings&, const CoachSettings&) = default;
};

// Where the settings live, or "" when there is no settings folder.
std::string CoachSettingsPath();

CoachSettings ParseCoachSettings(std::string_view text);
std::string FormatCoachSettings(const CoachSettings& settings);

CoachSettings ReadCoachSettings(const std::string& path);
// Written the safe way of settings files (platform/settings_file.h). False when nothing could be.
bool WriteCoachSettings(const std::string& path, const CoachSettings& settings);

}  // namespace dakto
