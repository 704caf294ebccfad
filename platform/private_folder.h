#pragma once

#include <string>

namespace dakto {

// The folder for files the program writes for the player's eyes only: $XDG_RUNTIME_DIR/dakto
// when that is set, otherwise ${XDG_CACHE_HOME:-$HOME/.cache}/dakto; "" when neither is known.
// When the runtime folder is not the player's alone, the cache folder is used in its place.
std::string PrivateFolderPath();

// Writes `contents` as a fresh file `name` in the first private folder (made with mode 0700 when
// missing) that is a directory of the player's own that only the player may write, below
// folders nobody else could swap it out of (see CheckFolderTrust; checked without following
// links). A file or link already there under `name` is removed, never written through. The
// file's path, or "" when nothing was written.
std::string WritePrivateFile(const std::string& name, const std::string& contents);

// Where WritePrivateFile would put `name`, without making anything; "" when no private folder
// is usable.
std::string PrivateFilePath(const std::string& name);

}  // namespace dakto
