#pragma once
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

enum class Space { World, Self };

/// Position, rotation and scale of a game object, relative to its parent. Every game object has
/// exactly one; its parent and children are those of the object.
class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform&) = default;

  // Local values, relative to the parent.
  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p);
  void SetLocalRotation(const Quat& q);
  void SetLocalScale(const Vec3& s);
  Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

  // World values.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  void SetPositionAndRotation(const Vec3& p, const Quat& q);
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

  void Translate(const Vec3& delta, Space space = Space::Self);
  void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  /// Turns forward toward a point.
  void LookAt(const Vec3& worldPoint, const Vec3& up = kUp);

  // Hierarchy.
  Transform* parent() const;
  Transform* root() const;
  /// Moves this object under `parent` (null: a root of its scene). With worldPositionStays the
  /// world position, rotation and scale are kept; otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  /// Child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;

  /// Set when this transform or an ancestor moved; systems that mirror transforms clear it.
  bool hasChanged = true;
  /// Puts this transform on `list` when it changes (at once if it has changed already), once until
  /// TakeChange; null stops it. Physics finds its moved colliders so, rather than looking at all.
  void WatchChanges(std::vector<Transform*>* list);
  /// The watcher took this change from its list: the next change lists it again.
  void TakeChange() { watch_.listed = false; }

  ~Transform() override { WatchChanges(nullptr); }

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();

  // A copy is watched by nobody.
  struct ChangeWatch {
    ChangeWatch() = default;
    ChangeWatch(const ChangeWatch&) {}
    ChangeWatch& operator=(const ChangeWatch&) { return *this; }
    std::vector<Transform*>* list = nullptr;
    bool listed = false;
  };
  ChangeWatch watch_;

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  mutable Mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
};

}  // namespace engine
