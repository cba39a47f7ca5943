/*
 * Keeps the folder in one static path that Path copies out and SetPath replaces.
 */
#include "platform/services/video/StreamingAssets.h"

#include <utility>

#include "platform/content/ContentRoot.h"

namespace engine {

namespace {

std::filesystem::path& Current() {
  // Built on the first call, even when that call is SetPath, which then overwrites it.
  static std::filesystem::path path = ContentRoot::Default() / "StreamingAssets";
  return path;
}

}  // namespace

std::filesystem::path StreamingAssets::Path() { return Current(); }

void StreamingAssets::SetPath(std::filesystem::path path) { Current() = std::move(path); }

}  // namespace engine
