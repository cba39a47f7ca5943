#pragma once

#include <string_view>

namespace engine {

/// What the build stamped into the game: one version string for --version, the analytics start
/// event and the ad service's product version.
class BuildInfo {
 public:
  /// The project's version from the build (e.g. "0.1").
  static std::string_view Version();
};

}  // namespace engine
