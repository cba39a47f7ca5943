#pragma once
#include <string>

namespace engine {

/// One problem found in a content file. The loader skips what it names and loads the rest.
struct ContentError {
  std::string file;        // relative to the content root: "scenes/House.json"
  std::string objectPath;  // "House/Kitchen/Fridge"; empty for the file as a whole
  std::string field;       // "Door.speed", "position"; empty when not about a field
  std::string message;

  /// The log line: "<file>: <object path>: <field>: <message>".
  std::string ToString() const { return file + ": " + objectPath + ": " + field + ": " + message; }
};

}  // namespace engine
