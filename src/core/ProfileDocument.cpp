#include "core/ProfileDocument.h"

#include <cstddef>
#include <optional>

namespace game {

namespace {

using Fields = std::vector<engine::JsonDictionary::Field>;

// Where a leading run of members could end: before each comma between top-level members, before
// the closing brace, or at the end of text that stops inside the object. A string or nesting that
// is itself broken only yields cut points that fail to read, which the search skips.
std::vector<std::size_t> CutPoints(std::string_view text, std::size_t open) {
  std::vector<std::size_t> cuts{open + 1};
  int depth = 1;
  bool inString = false;
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      if (--depth == 0) {
        cuts.push_back(i);
        return cuts;
      }
    } else if (c == ',' && depth == 1) {
      cuts.push_back(i);
    }
  }
  cuts.push_back(text.size());
  return cuts;
}

std::optional<Fields> ReadPrefix(std::string_view text, std::size_t cut, std::string& prefix) {
  prefix.assign(text.substr(0, cut));
  prefix.push_back('}');
  return engine::JsonDictionary::Read(prefix);
}

}  // namespace

ProfileDocument ProfileDocument::Read(std::string_view text) {
  ProfileDocument doc;
  if (auto fields = engine::JsonDictionary::Read(text)) {
    doc.fields_ = std::move(*fields);
    doc.text_.assign(text);
    return doc;
  }
  doc.damaged_ = true;
  const std::size_t open = text.find_first_not_of(" \t\r\n");
  if (open == std::string_view::npos || text[open] != '{') return doc;

  // Dropping a member never breaks the ones before it, so whether a run of the first k members reads
  // only turns from yes to no as k grows: a binary search finds the longest one in a few parses.
  const std::vector<std::size_t> cuts = CutPoints(text, open);
  std::size_t low = 0, high = cuts.size();  // the answer lies in [low, high)
  std::string prefix;
  if (!ReadPrefix(text, cuts[0], prefix)) return doc;
  while (high - low > 1) {
    const std::size_t mid = low + (high - low) / 2;
    if (ReadPrefix(text, cuts[mid], prefix)) {
      low = mid;
    } else {
      high = mid;
    }
  }
  std::optional<Fields> fields = ReadPrefix(text, cuts[low], prefix);
  doc.fields_ = std::move(*fields);
  doc.text_ = std::move(prefix);
  return doc;
}

}  // namespace game
