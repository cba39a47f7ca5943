#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Writes one flat, compact JSON object, members in the order they are added.
/// Floats and doubles get the shortest text that reads back as the same value (1.0f is "1",
/// 0.1f is "0.1"); JSON has no infinities or NaN, so those are written as null. Strings are
/// escaped, and bytes that are not valid UTF-8 become U+FFFD so the output is always valid JSON.
class JsonObjectWriter {
 public:
  void AddInt(std::string_view key, std::int64_t value);
  void AddUInt(std::string_view key, std::uint64_t value);
  void AddFloat(std::string_view key, float value);
  void AddDouble(std::string_view key, double value);
  void AddBool(std::string_view key, bool value);
  void AddString(std::string_view key, std::string_view value);
  void AddNull(std::string_view key);

  /// The finished object; the writer starts over empty afterwards.
  std::string Finish();

  static void AppendQuoted(std::string& out, std::string_view text);

 private:
  void AddKey(std::string_view key);

  std::string out_ = "{";
};

}  // namespace engine
