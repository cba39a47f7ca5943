#pragma once

#include <filesystem>

namespace engine {

/// The folder the running game reads its content from: the one given at start-up (`--content`),
/// else the content/ folder of the source tree. Set once, before anything loads.
class ContentRoot {
 public:
  static const std::filesystem::path& Get();
  static void Set(std::filesystem::path root);
  /// A content-relative path under the root; an absolute path stays as it is.
  static std::filesystem::path Resolve(const std::filesystem::path& path);
};

}  // namespace engine
