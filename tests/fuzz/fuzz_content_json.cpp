// Content files come from disk and mods: the JSON reader must never crash or hang on them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/content/JsonContent.h"

namespace {

size_t Count(const engine::ContentValue& v) {
  size_t n = 1;
  if (const auto* items = v.AsArray())
    for (const auto& item : *items) n += Count(item);
  if (const auto* members = v.AsObject())
    for (const auto& [key, value] : *members) n += Count(value);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto value = engine::ParseJsonContent(text, error);
  if (value) {
    // A parsed tree is whole: walking it touches every node.
    if (Count(*value) == 0) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();  // a refusal always says why
  }
  return 0;
}
