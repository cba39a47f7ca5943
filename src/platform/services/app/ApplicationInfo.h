#pragma once
#include <string>

namespace engine {

/// The application's own metadata, fixed by the build: its product name, identifier and version.
struct ApplicationInfo {
  std::string productName;
  std::string identifier;
  std::string version;
};

/// The metadata of this build.
const ApplicationInfo& ThisApplication();

}  // namespace engine
