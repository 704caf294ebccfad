#pragma once

// The player's display choices, kept apart from the game's preferences in a small text file:
// ${XDG_CONFIG_HOME:-$HOME/.config}/dakto/display.conf.
//
//   scale=fit          fit, pixel or 1
//   fullscreen=no      yes or no
//
// A missing, unreadable or damaged file, or a line that makes no sense, leaves the defaults in
// place without a word; lines the program does not know are ignored.

#include <string>
#include <string_view>

#include "platform/display_scale.h"

namespace dakto {

struct DisplaySettings {
  ScaleMode scale = ScaleMode::Fit;
  bool fullScreen = false;
  friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};

// Where the settings live, or "" when neither XDG_CONFIG_HOME nor HOME gives an absolute folder.
std::string DisplaySettingsPath();

DisplaySettings ParseDisplaySettings(std::string_view text);
std::string FormatDisplaySettings(const DisplaySettings& settings);

DisplaySettings ReadDisplaySettings(const std::string& path);
// Writes a fresh file beside the old one and renames it over it, so a crash leaves either the old
// settings or the new, never half of them; the file keeps its permissions, and a link of the
// player's own is written through, not replaced. Makes the folders it needs. Where another user
// could steer the write (a link of theirs, a folder they may write in, see TrustedWriteTarget),
// the settings go to the player's private folder instead, and are read back from there. False
// when nothing could be written.
bool WriteDisplaySettings(const std::string& path, const DisplaySettings& settings);

}  // namespace dakto
