#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace engine {

/// A named set of root objects. Scenes are made and owned by the SceneManager.
class Scene {
 public:
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  /// The scene objects marked to survive scene loads live in.
  bool isPersistent() const { return persistent_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  /// Root object by name, or a path "Root/Child/…"; hidden roots are passed by.
  GameObject* Find(std::string_view path) const;
  /// The roots a save of this scene writes: every live root that is not hidden.
  std::vector<GameObject*> savedRoots() const;

 private:
  friend class SceneManager;
  friend class World;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  bool loaded_ = false;
  bool persistent_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
