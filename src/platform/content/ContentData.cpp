/*
 * Reads JSON data files and copies their keys into described structs. ReadContentDocument yields
 * the parsed document, and ReadContentFields then looks up each key in the type and lets that
 * field's reader write into the target.
 */
#include "platform/content/ContentData.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/Log.h"
#include "platform/content/JsonContent.h"

namespace engine {

std::optional<ContentValue> ReadContentDocument(const std::filesystem::path& root, std::string_view file,
                                                std::string_view consequence) {
  const std::filesystem::path path = root / file;
  std::error_code ec;
  std::ifstream in(path, std::ios::binary);
  // The regular-file test rejects directories, which some platforms let a stream open; passing
  // `ec` keeps it from throwing.
  if (!std::filesystem::is_regular_file(path, ec) || !in) {
    Log::Error("content", file, ": cannot read ", path.string(), "; ", consequence);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<ContentValue> document = ParseJsonContent(text.str(), error);
  if (!document) Log::Error("content", file, ": ", error, "; ", consequence);
  return document;
}

// `target` must point to an object of the type that `type` describes, since the field readers
// write through the untyped pointer.
bool ReadContentFields(const TypeInfo& type, void* target, const ContentValue& v, std::string_view where) {
  const ContentValue::Members* members = v.AsObject();
  if (!members) {
    Log::Error("content", where, ": expected an object of ", type.name, " fields, got ", v.KindName(),
               "; none of them is read");
    return false;
  }
  // One failure makes the result false without ending the loop, so false can still mean a partly
  // updated target.
  bool complete = true;
  for (const auto& [key, value] : *members) {
    const FieldInfo* field = type.FindField(key);
    std::string error;
    if (!field) {
      Log::Error("content", where, ": ", type.name, " has no field \"", key, "\"; it is left out");
      complete = false;
    } else if (!field->read(target, value, nullptr, error)) {
      Log::Error("content", where, ": ", key, ": ", error, "; it keeps its value");
      complete = false;
    }
  }
  return complete;
}

}  // namespace engine
