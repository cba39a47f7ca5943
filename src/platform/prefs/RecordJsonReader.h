#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/JsonDictionary.h"

namespace engine {

/// Reads a record's fields by name from one JSON object; the non-template half of FromRecordJson.
/// Each Read sets out and returns true when the field is present with a value that fits; a field
/// that is present with the wrong type or out of range is logged (naming it) and out is left alone.
class RecordJsonReader {
 public:
  /// Parses text; when it is not a JSON object that is logged and every Read finds nothing.
  explicit RecordJsonReader(std::string_view text);

  bool IsObject() const { return fields_.has_value(); }

  bool ReadSigned(std::string_view name, std::int64_t min, std::int64_t max, std::int64_t& out) const;
  bool ReadUnsigned(std::string_view name, std::uint64_t max, std::uint64_t& out) const;
  bool ReadFloat(std::string_view name, float& out) const;
  bool ReadDouble(std::string_view name, double& out) const;
  bool ReadBool(std::string_view name, bool& out) const;
  bool ReadString(std::string_view name, std::string& out) const;

 private:
  const JsonDictionary::Field* Find(std::string_view name) const;

  std::optional<std::vector<JsonDictionary::Field>> fields_;
};

}  // namespace engine
