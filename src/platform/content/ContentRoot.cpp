#include "platform/content/ContentRoot.h"

#include <utility>

#ifndef PRANKHOUSE_CONTENT_DIR
#define PRANKHOUSE_CONTENT_DIR "content"
#endif

namespace engine {

namespace {

std::filesystem::path& Root() {
  static std::filesystem::path root = PRANKHOUSE_CONTENT_DIR;
  return root;
}

}  // namespace

const std::filesystem::path& ContentRoot::Get() { return Root(); }

void ContentRoot::Set(std::filesystem::path root) { Root() = std::move(root); }

std::filesystem::path ContentRoot::Resolve(const std::filesystem::path& path) {
  return path.empty() || path.is_absolute() ? path : Root() / path;
}

}  // namespace engine
