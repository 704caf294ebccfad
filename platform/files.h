#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dakto {

// The program reads and writes its files by bare name in the working directory.
std::string CurrentDirectory();
bool ChangeDirectory(const std::string& path);
// The path of an existing regular file named `name` (as given, so relative to the working
// directory), or nothing.
std::optional<std::string> FindFile(const std::string& name);
// The most ReadWholeFile reads unless told otherwise: well above any sound effect the program
// plays, far below what could trouble the machine.
inline constexpr std::uint64_t kMaxWholeFileBytes = 32u << 20;
// The whole file, or nothing when it cannot be read, is not a regular file (a FIFO is never
// waited on) or is bigger than `maxBytes`.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path,
                                                       std::uint64_t maxBytes = kMaxWholeFileBytes);
// Reads the open file into `into` until it is full or the file ends, going on after an interrupted
// read; how much was read, or nothing when a read failed.
std::optional<std::size_t> ReadAllFrom(int fd, std::span<std::uint8_t> into);
// Writes all of `contents` to the open file, going on after an interrupted write; false when the
// file takes no more.
bool WriteAllTo(int fd, std::string_view contents);

}  // namespace dakto
