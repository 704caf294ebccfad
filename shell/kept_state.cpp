/*
 * Checks a kept game's JSON state field by field: each accessor finds its key through Field, tests
 * type, size and range, and on a mismatch clears the shared ok_ flag and returns a fallback. After
 * the first failure Field returns null for every key, so a caller reads all fields in turn and
 * tests Ok() once.
 */
#include "shell/kept_state.h"

namespace dakto {

using nlohmann::json;

// A missing key fails the whole state, not just this field.
const json* KeptReader::Field(const char* key) {
  if (!ok_) return nullptr;
  const auto found = state_.find(key);
  if (found == state_.end()) {
    ok_ = false;
    return nullptr;
  }
  return &*found;
}

const json* KeptReader::List(const char* key, std::size_t least, std::size_t most) {
  const json* list = Field(key);
  if (list == nullptr) return nullptr;
  if (!list->is_array() || list->size() < least || list->size() > most) {
    ok_ = false;
    return nullptr;
  }
  return list;
}

// Only integers pass: 300 against a range of 0..255 fails, and so does 2.0, which is stored as a
// float.
bool KeptReader::IntIn(const json& value, std::int64_t low, std::int64_t high) {
  if (!value.is_number_integer()) return false;
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high);
  const std::int64_t v = value.get<std::int64_t>();
  return v >= low && v <= high;
}

bool KeptReader::Bool(const char* key) {
  const json* value = Field(key);
  if (value == nullptr || !value->is_boolean()) {
    ok_ = false;
    return false;
  }
  return value->get<bool>();
}

// A failed field returns low, so Int("turn", 1, 20) on a missing key gives 1.
std::int64_t KeptReader::Int(const char* key, std::int64_t low, std::int64_t high) {
  const json* value = Field(key);
  if (value == nullptr || !IntIn(*value, low, high)) {
    ok_ = false;
    return low;
  }
  return value->get<std::int64_t>();
}

std::string KeptReader::Text(const char* key, std::size_t longest) {
  const json* value = Field(key);
  if (value == nullptr || !value->is_string() || value->get_ref<const std::string&>().size() > longest) {
    ok_ = false;
    return {};
  }
  return value->get<std::string>();
}

std::vector<std::int64_t> KeptReader::IntsBetween(const char* key, std::size_t least, std::size_t most,
                                                  std::int64_t low, std::int64_t high) {
  const json* list = List(key, least, most);
  // On failure the list still has least elements, each equal to low, so callers indexing a fixed
  // count stay in bounds; Ints(k, 3, 0, 9) on a bad list gives {0, 0, 0}.
  if (list == nullptr) return std::vector<std::int64_t>(least, low);
  std::vector<std::int64_t> values;
  for (const json& value : *list) {
    if (!IntIn(value, low, high)) {
      ok_ = false;
      return std::vector<std::int64_t>(least, low);
    }
    values.push_back(value.get<std::int64_t>());
  }
  return values;
}

std::vector<bool> KeptReader::Bools(const char* key, std::size_t count) {
  std::vector<bool> values(count, false);
  const json* list = List(key, count, count);
  if (list == nullptr) return values;
  for (std::size_t i = 0; i < count; ++i) {
    // List has already fixed the size at count, so indexing by i stays in range.
    if (!(*list)[i].is_boolean()) {
      ok_ = false;
      return std::vector<bool>(count, false);
    }
    values[i] = (*list)[i].get<bool>();
  }
  return values;
}

std::vector<std::string> KeptReader::Texts(const char* key, std::size_t most, std::size_t longest) {
  std::vector<std::string> values;
  const json* list = List(key, 0, most);
  if (list == nullptr) return values;
  for (const json& value : *list) {
    if (!value.is_string() || value.get_ref<const std::string&>().size() > longest) {
      ok_ = false;
      return {};
    }
    values.push_back(value.get<std::string>());
  }
  return values;
}

// A missing key fails through Field; a present key with any other value fails here.
void KeptReader::Expect(const char* key, const json& value) {
  const json* found = Field(key);
  if (found != nullptr && *found != value) ok_ = false;
}

std::string KeptText(const std::string& text) {
  // A round trip through the writer's replacing mode drops what is not UTF-8.
  return json::parse(json(text).dump(-1, ' ', false, json::error_handler_t::replace)).get<std::string>();
}

}  // namespace dakto
