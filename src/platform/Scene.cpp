/*
 * Looks up and lists the root objects of a scene, passing by those that are hidden or being
 * destroyed.
 */
#include "platform/Scene.h"

namespace engine {

GameObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name() != rootName || root->isBeingDestroyed() || root->hideAndDontSave()) continue;
    if (slash == std::string_view::npos) return root.get();
    // A miss goes on to the next root of that name. The path "Root/" finds nothing, as its rest is
    // empty.
    if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::savedRoots() const {
  std::vector<GameObject*> out;
  for (const auto& root : roots_)
    if (!root->isBeingDestroyed() && !root->hideAndDontSave()) out.push_back(root.get());
  return out;
}

}  // namespace engine
