#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A flat JSON object as an ordered list of entries, e.g. a settings document
/// {"sound":1,"music":1,"scientistDifficulty":0.5}.
class JsonDictionary {
 public:
  /// A value to write. Floats and doubles are written in the shortest text that reads back
  /// as the same value of that type; non-finite numbers as null.
  using Value = std::variant<std::int64_t, double, float, bool, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };

  enum class Kind { String, Number, Bool, Null, Object, Array };
  /// A member as read. text is the unescaped string for strings, the number exactly as it
  /// appears for numbers ("1.50" stays "1.50"), "true"/"false"/"null", and the compact JSON
  /// text of nested objects and arrays.
  struct Field {
    std::string key;
    std::string text;
    Kind kind = Kind::Null;
  };

  /// One compact object, keys in the given order, no spaces.
  static std::string Write(const std::vector<Entry>& entries);

  /// The members of a JSON object in document order (repeated keys included), or nullopt for
  /// anything that is not exactly one well-formed JSON object.
  static std::optional<std::vector<Field>> Read(std::string_view json);

  /// The last member named key, or null (later members override earlier ones, as in JSON objects).
  static const Field* Find(const std::vector<Field>& fields, std::string_view key);

  /// Sets out and returns true when text is a finite number that fits a float; otherwise out is left alone.
  static bool ToFloat(std::string_view text, float& out);
  /// Sets out and returns true when text is an integral number (1, -3, 1.0, 2e3) that fits an
  /// int32; otherwise out is left alone.
  static bool ToInt32(std::string_view text, std::int32_t& out);
};

}  // namespace engine
