#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace dakto {

// Writes `bytes` to `path` so that a failure at any point leaves the file as it was: the new
// bytes go to a temporary file beside it, flushed, which replaces the old one only once fully
// written. The new file keeps the old one's permissions and owner; when `path` is a link, the
// file at the end of the links is the one replaced, so the link stays. Where no file can be
// added beside it, the file is written in place: a whole file (JSON) is cut to its new length, while
// the preferences' fixed block (`wholeFile` false) leaves whatever follows it alone. Nothing is
// written where another user could steer the write (see TrustedWriteTarget). Returns false,
// quietly, when it could not be written.
bool WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, bool wholeFile = true);

// For tests of the failure path: a hook that may refuse a write after `written` bytes.
using WriteFailureHook = bool (*)(std::size_t written);
void SetWriteFailureHook(WriteFailureHook hook);

}  // namespace dakto
