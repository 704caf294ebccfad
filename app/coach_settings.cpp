/*
 * Reads and writes coach.conf's single setting through the settings-file helpers.
 * ParseCoachSettings starts from the defaults and applies each "chances" line, and
 * FormatCoachSettings writes a comment line and the value back in the same form.
 */
#include "app/coach_settings.h"

#include <optional>

#include "platform/settings_file.h"

namespace dakto {

std::string CoachSettingsPath() {
  return SettingsFilePath("coach.conf");
}

CoachSettings ParseCoachSettings(std::string_view text) {
  CoachSettings settings;
  ForEachSetting(text, [&settings](std::string_view key, std::string_view value) {
    if (key == "chances") {
      // Only exactly "yes" or "no" change the value; any other value keeps the previous one, and a
      // later line overrides an earlier one.
      if (value == "yes") settings.chancesShown = true;
      if (value == "no") settings.chancesShown = false;
    }
  });
  return settings;
}

std::string FormatCoachSettings(const CoachSettings& settings) {
  return std::string("# Dakto's coach: C shows both players' chances of winning (yes or no).\nchances=") +
         (settings.chancesShown ? "yes" : "no") + "\n";
}

CoachSettings ReadCoachSettings(const std::string& path) {
  const std::optional<std::string> text = ReadSettingsFile(path);
  return text ? ParseCoachSettings(*text) : CoachSettings{};
}

bool WriteCoachSettings(const std::string& path, const CoachSettings& settings) {
  // An empty path, meaning there is no settings folder, writes nothing and returns false.
  return !path.empty() && WriteSettingsFile(path, FormatCoachSettings(settings));
}

}  // namespace dakto
