#pragma once
// Data files are content too: one JSON document under the content root whose keys are the fields
// of a described struct (Describe.h), read with the same field readers as templates, e.g.
//
//   gameplay/Tunables.json = { "objects": { "doorCloseDelay": 3, … }, … }
//
// Nothing in a data file is fatal: a file that cannot be read or parsed is one error line naming
// it (with the parser's line and column) and leaves the values as they are; a key that is no
// field, or whose value does not read, is one error line naming the file and the key and is left
// out while the other keys load.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/ContentValue.h"
#include "platform/Describe.h"

namespace engine {

/// <root>/<file> parsed; null after one error line ending in `consequence` when it cannot be.
std::optional<ContentValue> ReadContentDocument(const std::filesystem::path& root, std::string_view file,
                                                std::string_view consequence);

/// Reads the keys of the object `v` into `target` one by one; `where` names the file and the part
/// of it in error lines. False when anything was left out.
bool ReadContentFields(const TypeInfo& type, void* target, const ContentValue& v, std::string_view where);

template <Describable T>
bool ReadContentFields(T& target, const ContentValue& v, std::string_view where) {
  return ReadContentFields(TypeOf<T>(), &target, v, where);
}

}  // namespace engine
