#pragma once

#include <string>

namespace dakto {

// The folder for files the program writes for the player's eyes only: $XDG_RUNTIME_DIR/dakto
// when that is set, otherwise ${XDG_CACHE_HOME:-$HOME/.cache}/dakto; "" when neither is known.
std::string PrivateFolderPath();

// Writes `contents` as a fresh file `name` in the private folder, made with mode 0700 when
// missing. Nothing is written when the folder is not a directory of the player's own that only
// the player may write (checked without following links), and a file or link already there under
// `name` is removed, never written through. The file's path, or "" when nothing was written.
std::string WritePrivateFile(const std::string& name, const std::string& contents);

}  // namespace dakto
