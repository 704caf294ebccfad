#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "shell/preferences.h"
#include "shell/safe_file_write.h"

namespace dakto {

struct PreferencesFileRead {
  enum class Status {
    Unreadable,  // missing, a folder, or not readable: the first-run setup follows
    TooShort,    // fewer than 1036 bytes: out of date
    Read,        // the first 1036 bytes are in `block`
  };
  Status status = Status::Unreadable;
  PreferencesBlock block;
};

// Reads the block from `path`. A file that may be read but not written is read all the same;
// anything but a regular file (a folder, a FIFO, a device) reads as unreadable, without waiting.
PreferencesFileRead ReadPreferencesFile(const std::string& path);

// Writes the block to `path` so that a failure at any point leaves the file as it was: the new
// bytes go to a temporary file beside it, which replaces the old one only once fully written.
// The new file keeps the old one's permissions and owner; when `path` is a link, the file at the
// end of the links is the one replaced, so the link stays. Where no file can be added beside it,
// the file is written in place. Nothing is written where another user could steer the write
// (see TrustedWriteTarget). Returns false, quietly, when it could not be written.
bool WritePreferencesFile(const std::string& path, const PreferencesBlock& block);

// The file a save to `path` replaces: `path` itself, or the end of its chain of links when each
// is the player's own; "" for a loop of links or a place another user could steer.
std::string PreferencesSaveTarget(const std::string& path);

// For tests of the failure path: a hook that may refuse a write after `written` bytes (of this
// file or any other kept beside it).
void SetPreferencesWriteFailureHook(WriteFailureHook hook);

}  // namespace dakto
