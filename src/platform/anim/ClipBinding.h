#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Object.h"

namespace engine {

class Component;
class GameObject;
struct AnimationClip;
struct FieldInfo;

/// A clip's tracks resolved against one animated object: the object (or component field) each
/// track drives. Built once per clip and object; a target destroyed later is skipped.
class ClipBinding {
 public:
  ClipBinding() = default;
  /// Resolves every track's path under `root`; an unresolved one is logged once here and skipped.
  ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& root);

  const AnimationClip* clip() const { return clip_.get(); }
  const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }

  /// Writes the pose at a time inside the clip. With `skipRootPosition` the animated object's
  /// own position tracks are left out (the animator's root motion).
  void Apply(double localTime, bool skipRootPosition) const;

  /// Calls `operation` on every running component of `object` that declares it; false when none does.
  static bool SendOperation(GameObject& object, std::string_view operation);

 private:
  struct Target {
    Ref<GameObject> object;
    Ref<Component> component;  // Field tracks
    const FieldInfo* field = nullptr;
    bool isRoot = false;
  };
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Target> targets_;  // one per track, in track order
};

}  // namespace engine
