#include "platform/display_settings.h"

#include <optional>

#include "platform/settings_file.h"

namespace dakto {
namespace {

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

void ReadLine(std::string_view line, DisplaySettings& settings) {
  line = Trim(line);
  if (line.empty() || line.front() == '#') return;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view key = Trim(line.substr(0, equals));
  const std::string_view value = Trim(line.substr(equals + 1));
  if (key == "scale") {
    if (const std::optional<ScaleMode> mode = ParseScaleMode(value)) settings.scale = *mode;
  } else if (key == "fullscreen") {
    if (value == "yes") settings.fullScreen = true;
    if (value == "no") settings.fullScreen = false;
  }
}

}  // namespace

std::string DisplaySettingsPath() {
  return SettingsFilePath("display.conf");
}

DisplaySettings ParseDisplaySettings(std::string_view text) {
  DisplaySettings settings;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    ReadLine(text.substr(0, end), settings);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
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
