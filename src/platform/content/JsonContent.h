#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/ContentValue.h"

namespace engine {

/// Deepest nesting of lists and objects a content file may use.
inline constexpr int kMaxContentDepth = 256;

/// Parses JSON text into a ContentValue: numbers become doubles, objects keep their keys in file
/// order. Null with `error` set (the parser's line and column) when the text is not JSON, nests
/// deeper than kMaxContentDepth or holds a number too large for a double.
std::optional<ContentValue> ParseJsonContent(std::string_view text, std::string& error);

}  // namespace engine
