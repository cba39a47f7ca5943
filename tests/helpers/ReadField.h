#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/ContentValue.h"
#include "platform/TypeInfo.h"

namespace engine::test {

/// Reads one field of a component from a content value, as the content loader does; the error,
/// empty when the field was read.
inline std::string ReadField(const TypeInfo& type, Component& target, const char* field, ContentValue value) {
  const FieldInfo* f = type.FindField(field);
  if (!f) return std::string("no field ") + field;
  std::string error;
  if (!f->read(dynamic_cast<void*>(&target), value, nullptr, error) && error.empty()) error = "failed";
  return error;
}

}  // namespace engine::test
