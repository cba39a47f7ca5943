#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// Where the game keeps the player's data (the preference store, logs, screenshots).
class DataDirectory {
 public:
  /// The --data-dir flag when given, else $XDG_DATA_HOME/prankhouse (when set and absolute),
  /// else $HOME/.local/share/prankhouse. Creates the directory; when that fails the error is
  /// logged and the path returned anyway (the stores then run from memory).
  static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& flag);
};

}  // namespace engine
