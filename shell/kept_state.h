#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace dakto {

// Reads a kept game's state back without trusting it: the file may have been edited or damaged.
// Each field is checked for its type and range; the first that fails makes Ok() false, and the
// game then starts afresh instead. A failed field reads as the low end of its range.
class KeptReader {
 public:
  explicit KeptReader(const nlohmann::json& state) : state_(state) { ok_ = state.is_object(); }

  bool Ok() const { return ok_; }
  // A check of the caller's own found the state wanting.
  void Fail() { ok_ = false; }
  bool Bool(const char* key);
  std::int64_t Int(const char* key, std::int64_t low, std::int64_t high);
  std::string Text(const char* key, std::size_t longest);
  std::vector<std::int64_t> Ints(const char* key, std::size_t count, std::int64_t low, std::int64_t high) {
    return IntsBetween(key, count, count, low, high);
  }
  // A list of between 0 and `most` numbers.
  std::vector<std::int64_t> IntList(const char* key, std::size_t most, std::int64_t low, std::int64_t high) {
    return IntsBetween(key, 0, most, low, high);
  }
  std::vector<bool> Bools(const char* key, std::size_t count);
  // A list of between 0 and `most` texts, each at most `longest` bytes.
  std::vector<std::string> Texts(const char* key, std::size_t most, std::size_t longest);
  // Holds `key` with exactly this value.
  void Expect(const char* key, const nlohmann::json& value);

 private:
  const nlohmann::json* Field(const char* key);
  const nlohmann::json* List(const char* key, std::size_t least, std::size_t most);
  std::vector<std::int64_t> IntsBetween(const char* key, std::size_t least, std::size_t most,
                                        std::int64_t low, std::int64_t high);
  static bool IntIn(const nlohmann::json& value, std::int64_t low, std::int64_t high);

  const nlohmann::json& state_;
  bool ok_ = true;
};

// A text for a kept state. Names are raw bytes; bytes that are not UTF-8 are written as the
// replacement character, so such a name never matches the preferences again and its game is
// dropped rather than continued under another name.
std::string KeptText(const std::string& text);

}  // namespace dakto
