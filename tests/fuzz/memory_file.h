#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace dakto::fuzzing {

// A fuzzer's input as a file of its own, held in memory and opened by its /proc path, so a reader
// that takes a path reads it exactly as it reads a file on disk, without touching the disk.
class MemoryFile {
 public:
  explicit MemoryFile(const char* name) : fd_(::memfd_create(name, 0)) {
    if (fd_ < 0) Stop("no memory file");
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  ~MemoryFile() { ::close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // Replaces the file's contents with these bytes; returns its path.
  const std::string& Hold(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(fd_, 0) != 0) Stop("the memory file cannot be emptied");
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (n <= 0) Stop("the memory file cannot be written");
      done += static_cast<std::size_t>(n);
    }
    return path_;
  }

 private:
  [[noreturn]] static void Stop(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
  }

  int fd_;
  std::string path_;
};

}  // namespace dakto::fuzzing
