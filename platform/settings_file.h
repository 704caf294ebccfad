#pragma once

// A small settings file of the player's own, kept in ${XDG_CONFIG_HOME:-$HOME/.config}/dakto/ and
// written the safe way: a fresh file beside the old one, flushed and renamed over it, so a crash
// leaves either the old text or the new; the file keeps its permissions, a link of the player's
// own is written through, and where another user could steer the write (see TrustedWriteTarget)
// the file goes to the player's private folder instead and is read back from there.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dakto {

// The path of the named file in the player's settings folder, or "" when neither
// XDG_CONFIG_HOME nor HOME gives an absolute folder.
std::string SettingsFilePath(const std::string& name);

// The file's text; nothing when it is missing, unreadable or larger than a settings file can be.
std::optional<std::string> ReadSettingsFile(const std::string& path);
// Makes the folders it needs. False when nothing could be written.
bool WriteSettingsFile(const std::string& path, const std::string& text);

// Hands each "key=value" line of a settings text to `use`, both sides trimmed; blank lines,
// comments (#) and lines without "=" are passed over.
void ForEachSetting(std::string_view text,
                    const std::function<void(std::string_view key, std::string_view value)>& use);

}  // namespace dakto
