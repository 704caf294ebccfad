#include "app/coach_settings.h"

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

void ReadLine(std::string_view line, CoachSettings& settings) {
  line = Trim(line);
  if (line.empty() || line.front() == '#') return;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view key = Trim(line.substr(0, equals));
  const std::string_view value = Trim(line.substr(equals + 1));
  if (key == "chances") {
    if (value == "yes") settings.chancesShown = true;
    if (value == "no") settings.chancesShown = false;
  }
}

}  // namespace

std::string CoachSettingsPath() {
  return SettingsFilePath("coach.conf");
}

CoachSettings ParseCoachSettings(std::string_view text) {
  CoachSettings settings;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    ReadLine(text.substr(0, end), settings);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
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
  return !path.empty() && WriteSettingsFile(path, FormatCoachSettings(settings));
}

}  // namespace dakto
