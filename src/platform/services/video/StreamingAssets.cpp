/*
 * Keeps one process-wide folder path in a function-local static, built on first use, so it is
 * ready whichever of Path and SetPath is called first.
 */
#include "platform/services/video/StreamingAssets.h"

#include <utility>

#ifndef PRANKHOUSE_CONTENT_DIR
#define PRANKHOUSE_CONTENT_DIR "content"
#endif

namespace engine {

namespace {

std::filesystem::path& Current() {
  static std::filesystem::path path = std::filesystem::path(PRANKHOUSE_CONTENT_DIR) / "StreamingAssets";
  return path;
}

}  // namespace

std::filesystem::path StreamingAssets::Path() { return Current(); }

void StreamingAssets::SetPath(std::filesystem::path path) { Current() = std::move(path); }

}  // namespace engine
