/*
 * Turns DisplaySettings into the key=value text of the settings file and back, and reads or writes
 * that file through the shared settings-file helpers. Parsing starts from the defaults and changes
 * only what a line gives a usable value for.
 */
#include "platform/display_settings.h"

#include <optional>

#include "platform/settings_file.h"

namespace dakto {

std::string DisplaySettingsPath() {
  return SettingsFilePath("display.conf");
}

DisplaySettings ParseDisplaySettings(std::string_view text) {
  DisplaySettings settings;
  ForEachSetting(text, [&settings](std::string_view key, std::string_view value) {
    if (key == "scale") {
      // A scale value ParseScaleMode does not accept leaves the scale as it was.
      if (const std::optional<ScaleMode> mode = ParseScaleMode(value)) settings.scale = *mode;
    } else if (key == "fullscreen") {
      // Only the exact words yes and no count; anything else, such as "Yes" or "1", leaves
      // fullScreen unchanged.
      if (value == "yes") settings.fullScreen = true;
      if (value == "no") settings.fullScreen = false;
    }
  });
  return settings;
}

std::string FormatDisplaySettings(const DisplaySettings& settings) {
  return "# Dakto's display: F10 changes the scaling (fit, pixel or 1), F11 full screen (yes or no).\n"
         "scale=" +
         std::string(ScaleModeName(settings.scale)) + "\nfullscreen=" + (settings.fullScreen ? "yes" : "no") +
         "\n";
}

DisplaySettings ReadDisplaySettings(const std::string& path) {
  const std::optional<std::string> text = ReadSettingsFile(path);
  return text ? ParseDisplaySettings(*text) : DisplaySettings{};
}

bool WriteDisplaySettings(const std::string& path, const DisplaySettings& settings) {
  return WriteSettingsFile(path, FormatDisplaySettings(settings));
}

}  // namespace dakto
