/*
 * Walks a slash-separated path through the object tree, one name at a time. Resolve first picks a
 * starting object, either the owner or one of the file's roots, then follows the remaining parts
 * down to children or up to parents. The first part that leads nowhere ends the walk with null and
 * a message naming the full path and the object where it stopped.
 */
#include "platform/content/ObjectPathResolver.h"

#include "platform/GameObject.h"

namespace engine {

namespace {

// Looks at direct children only. Among equal names the first one not being destroyed wins.
GameObject* ChildNamed(const GameObject& parent, std::string_view name) {
  for (const auto& child : parent.children())
    if (child->name() == name && !child->isBeingDestroyed()) return child.get();
  return nullptr;
}

}  // namespace

GameObject* ObjectPathResolver::Resolve(std::string_view path, std::string& error) {
  if (path.empty()) {
    error = "empty path (write null for no reference)";
    return nullptr;
  }
  // The slash matters: a name that merely begins with dots, such as "..x", is looked up as a root.
  const bool relative = path == "." || path == ".." || path.starts_with("./") || path.starts_with("../");
  GameObject* current = nullptr;
  std::string_view rest = path;
  if (relative) {
    current = owner_;
    if (!current) {
      error = "\"" + std::string(path) + "\" is relative but nothing owns it";
      return nullptr;
    }
  } else {
    const size_t slash = rest.find('/');
    // Without a slash, substr takes the whole path as the root's name.
    const std::string_view rootName = rest.substr(0, slash);
    for (GameObject* root : roots_)
      if (root && root->name() == rootName && !root->isBeingDestroyed()) {
        current = root;
        break;
      }
    if (!current) {
      error = "nothing at \"" + std::string(path) + "\": no root object named \"" + std::string(rootName) + "\"";
      return nullptr;
    }
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  }
  // Each round cuts one part off the front. "../Door/Handle" goes to the owner's parent, then to
  // its child "Door", then to that one's child "Handle".
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // Empty parts are skipped, so "Player//Camera" and "Player/Camera/" both lead to the same
    // object as "Player/Camera".
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!current->parent()) {
        error = "nothing at \"" + std::string(path) + "\": \"" + current->name() + "\" has no parent";
        return nullptr;
      }
      current = current->parent();
      continue;
    }
    GameObject* next = ChildNamed(*current, part);
    if (!next) {
      error = "nothing at \"" + std::string(path) + "\": \"" + current->name() + "\" has no child \"" +
              std::string(part) + "\"";
      return nullptr;
    }
    current = next;
  }
  return current;
}

}  // namespace engine
