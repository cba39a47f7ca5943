#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct ContentMember;

/// A value read from a content file: the shape of JSON without tying headers to a JSON library.
struct ContentValue {
  using Array = std::vector<ContentValue>;
  /// Members of an object in file order (a struct, not a pair: a pair of an incomplete type
  /// does not compile everywhere).
  using Members = std::vector<ContentMember>;
  std::variant<std::monostate, bool, double, std::string, Array, Members> value;

  bool IsNull() const { return value.index() == 0; }
  const bool* AsBool() const { return std::get_if<bool>(&value); }
  const double* AsNumber() const { return std::get_if<double>(&value); }
  const std::string* AsString() const { return std::get_if<std::string>(&value); }
  const Array* AsArray() const { return std::get_if<Array>(&value); }
  const Members* AsObject() const { return std::get_if<Members>(&value); }
  /// Member of an object by key, or null.
  const ContentValue* Find(std::string_view key) const;
  /// "number", "string", … for error messages.
  const char* KindName() const {
    static constexpr const char* kNames[] = {"null", "bool", "number", "string", "list", "object"};
    return kNames[value.index()];
  }
};

/// One key of an object; `auto& [key, value] = member` works as with a pair.
struct ContentMember {
  std::string first;
  ContentValue second;
};

// Defined once ContentValue is complete: members of an object are pairs holding one.
inline const ContentValue* ContentValue::Find(std::string_view key) const {
  if (const Members* m = AsObject())
    for (const auto& [k, v] : *m)
      if (k == key) return &v;
  return nullptr;
}

}  // namespace engine
