/*
 * Records each environment variable's value, or its absence, the first time Set or Clear touches
 * it, and the destructor writes those first values back. Several changes to one name within a
 * scope therefore still restore the state from before the first one. Copying is deleted so the
 * restore runs only once.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace dakto::testing {

// Sets or clears environment variables for one test and puts them back as they were after it.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

  void Set(const std::string& name, const std::string& value) {
    Save(name);
    setenv(name.c_str(), value.c_str(), 1);
  }
  void Clear(const std::string& name) {
    Save(name);
    unsetenv(name.c_str());
  }

 private:
  void Save(const std::string& name) {
    // Only the first save counts, so a second Set cannot replace the original value with the
    // test's own.
    if (saved_.contains(name)) return;
    const char* value = std::getenv(name.c_str());
    saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }

  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace dakto::testing
