#pragma once

#include <filesystem>

namespace engine {

/// The folder the running game reads its content from: the one given at start-up (`--content`),
/// else Default(). Set once, before anything loads.
class ContentRoot {
 public:
  static const std::filesystem::path& Get();
  static void Set(std::filesystem::path root);
  /// A content-relative path under the root; an absolute path stays as it is.
  static std::filesystem::path Resolve(const std::filesystem::path& path);
  /// The content of an installed game, share/prankhouse beside the folder of the executable
  /// (/usr/games/prankhouse reads /usr/share/prankhouse); else, for a game run from its build
  /// folder, the content/ folder it was built from.
  static std::filesystem::path Default();
  /// The installed content beside an executable at `executable`, when it is there.
  static std::filesystem::path InstalledBeside(const std::filesystem::path& executable);
};

}  // namespace engine
