/*
 * Keeps one content folder for the whole process in a function-local static, seeded from Default()
 * on first use and replaced by Set(), and joins relative paths to it.
 */
#include "platform/content/ContentRoot.h"

#include <system_error>
#include <utility>

#ifndef PRANKHOUSE_CONTENT_DIR
#define PRANKHOUSE_CONTENT_DIR "content"
#endif

namespace engine {

namespace {

namespace fs = std::filesystem;

fs::path& Root() {
  static fs::path root = ContentRoot::Default();
  return root;
}

}  // namespace

const fs::path& ContentRoot::Get() { return Root(); }

void ContentRoot::Set(fs::path root) { Root() = std::move(root); }

fs::path ContentRoot::Resolve(const fs::path& path) {
  return path.empty() || path.is_absolute() ? path : Root() / path;
}

fs::path ContentRoot::InstalledBeside(const fs::path& executable) {
  if (executable.empty()) return {};
  // The first scene marks a content folder, so a stray share/prankhouse without it is not taken.
  const fs::path root = executable.parent_path().parent_path() / "share" / "prankhouse";
  std::error_code ec;
  return fs::is_regular_file(root / "scenes" / "Boot.json", ec) ? root.lexically_normal() : fs::path();
}

fs::path ContentRoot::Default() {
  static const fs::path root = [] {
    std::error_code ec;
    // Where this link cannot be read, the path comes back empty, InstalledBeside() answers empty
    // too, and the folder compiled in is used.
    const fs::path installed = InstalledBeside(fs::read_symlink("/proc/self/exe", ec));
    return installed.empty() ? fs::path(PRANKHOUSE_CONTENT_DIR) : installed;
  }();
  return root;
}

}  // namespace engine
