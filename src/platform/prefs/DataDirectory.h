#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// Where the game keeps the player's files, in the desktop's usual folders.
class DataDirectory {
 public:
  /// The kinds of the player's files, each with its own folder.
  enum class Kind {
    Data,    // the preference store, analytics, screenshots: $XDG_DATA_HOME, ~/.local/share
    Config,  // the controls: $XDG_CONFIG_HOME, ~/.config
    State,   // the logs: $XDG_STATE_HOME, ~/.local/state
  };

  /// The --data-dir flag when given (every kind then lives there), else the kind's XDG variable
  /// (when set and absolute) with prankhouse/ under it, else its default under $HOME. Creates the
  /// directory; when that fails the error is logged and the path returned anyway (the stores then
  /// run from memory).
  static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& flag, Kind kind = Kind::Data);
};

}  // namespace engine
