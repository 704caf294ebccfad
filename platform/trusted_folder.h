#pragma once

// Where the program may write without another user steering what it writes. Files are written
// only in a folder that belongs to the player (or to root) and that nobody else may write in, or
// in a sticky folder (like the system's temporary folder: others may add files there but not
// touch the player's), and then only over a file of the player's own. Every folder above it must
// pass too, up to and with the first one above of the player's own that nobody else may write in:
// whoever may write in a folder above could move the player's folder away and put another in its
// place. A link is followed only when the player made it.

#include <sys/stat.h>

#include <string>

namespace dakto {

struct FolderTrust {
  bool trusted = false;
  bool sticky = false;  // others may add files here: only the player's own files are written
  std::string problem;  // why the folder is not trusted, for a message: "/srv/x belongs to another user"
};

// Whether anyone but the player may add, remove or rename entries in a folder of this status.
// A folder open to its group is the player's alone when that group is his own private group (a
// umask of 002 where every user has a group of his own leaves his folders so).
bool OthersMayWrite(const struct stat& status);

// Checks `folder` and the folders above it (their real paths, links resolved). A missing folder
// is not trusted.
FolderTrust CheckFolderTrust(const std::string& folder);

// The file a write to `path` may replace: `path` itself, or the end of its chain of links when
// every link in it is the player's own; the folder of that file trusted, and in a sticky folder
// the file the player's own or not there yet. "" when it may not be written, with the reason in
// `problem` when given.
std::string TrustedWriteTarget(const std::string& path, std::string* problem = nullptr);

}  // namespace dakto
