/*
 * Keeps an object's local position, rotation and scale, and derives world values from them through
 * the parent chain. Setters go through MarkDirty, which flags the transform and its descendants;
 * localToWorldMatrix rebuilds a flagged matrix when it is next read. Setters in world space
 * convert to the parent's space and then use the local ones. The hierarchy itself lives in the
 * GameObjects: a parent's children or a scene's roots own the objects, and SetParent and the
 * sibling methods move them within or between those lists.
 */
#include "platform/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/World.h"

namespace engine {

// listed records that this transform is in the list, which keeps it from being entered twice. A
// change made before the watch began is entered at once. If the transform is in the old list, that
// list must still exist here.
void Transform::WatchChanges(std::vector<Transform*>* list) {
  if (watch_.list == list) return;
  if (watch_.listed) std::erase(*watch_.list, this);
  watch_.list = list;
  watch_.listed = list && hasChanged;
  if (watch_.listed) list->push_back(this);
}

// The walk does not stop at a transform that is already dirty, because hasChanged and the watch
// list are tracked apart from the matrix flag.
void Transform::MarkDirty() {
  worldDirty_ = true;
  hasChanged = true;
  if (watch_.list && !watch_.listed) {
    watch_.listed = true;
    watch_.list->push_back(this);
  }
  for (const auto& child : gameObject()->children_) child->transform_->MarkDirty();
}

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
  // mat4_cast expects a unit quaternion, so drift from repeated multiplication is removed here.
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5,0,0), the local point (1,0,0) lands at (7,0,0) in the parent's space.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    const Transform* p = parent();
    world_ = p ? p->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

// Built from the quaternions and not from the matrix, so scale in the chain does not distort it.
Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

// Multiplies per axis and ignores rotation: (2,1,1) over (3,1,1) gives (6,1,1). Under a rotated
// parent with uneven scale it is only an approximation.
Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& p) {
  const Transform* par = parent();
  // With an unrotated parent at (10,0,0) and scale 2, the world position (14,0,0) becomes the
  // local position (2,0,0).
  SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& q) {
  const Transform* par = parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

void Transform::Translate(const Vec3& delta, Space space) {
  // In Self space the delta is turned by the world rotation but not scaled, so a length of 1 stays
  // one world unit.
  if (space == Space::Self)
    SetPosition(position() + rotation() * delta);
  else
    SetPosition(position() + delta);
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
  const Quat r = QuatFromEuler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * rotation());
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& up) {
  const Vec3 dir = worldPoint - position();
  // A point at the object's own position gives no direction, so the rotation is kept.
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(LookRotation(dir, up));
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent_;
  return p ? p->transform_ : nullptr;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform*>(t);
}

// A transform counts as its own child here, which is how SetParent refuses to parent an object to
// itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children_.size()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = gameObject()->children_;
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return children[static_cast<size_t>(index)]->transform_;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first live child with the name is taken for good: if it lacks the rest of the path, a
    // later namesake is not tried. "A/" gives A, and an empty path gives null.
    for (const auto& child : current->gameObject()->children_)
      if (child->name() == part && !child->destroying_) {
        next = child->transform_;
        break;
      }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

namespace {
// Returns the list that owns the object. An object with neither parent nor scene has no such list,
// so callers rule that out first.
std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject& o) {
  if (o.parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>&>(o.parent()->children());
  return const_cast<std::vector<std::unique_ptr<GameObject>>&>(o.scene()->roots());
}
}  // namespace

int Transform::GetSiblingIndex() const {
  GameObject* o = gameObject();
  if (!o->parent_ && !o->scene_) return 0;
  const auto& list = Siblings(*o);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == o) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* o = gameObject();
  if (!o->parent_ && !o->scene_) return;
  auto& list = Siblings(*o);
  const int from = GetSiblingIndex();
  // This is the place in the finished list: moving A in A, B, C to 2 leaves B, C after the erase
  // and gives B, C, A. A larger index is cut to 2.
  const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  auto item = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(item));
}

void Transform::SetAsLastSibling() {
  GameObject* o = gameObject();
  if (!o->parent_ && !o->scene_) return;
  SetSiblingIndex(static_cast<int>(Siblings(*o).size()) - 1);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = gameObject();
  GameObject* target = newParent ? newParent->gameObject() : nullptr;
  if (target == self->parent_) return;
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("object", "cannot parent '", self->name(), "' under its own child '", target->name(), "'");
    return;
  }
  if (target && target->template_ != self->template_) {
    Log::Error("object", "cannot move '", self->name(), "' between a template and a scene");
    return;
  }
  if (!target && self->template_) {
    // A template's objects belong to its tree: as a root it would have no owner.
    Log::Error("object", "cannot move '", self->name(), "' out of its template");
    return;
  }
  if (!self->parent_ && !self->scene_) {
    Log::Error("object", "cannot reparent the template root '", self->name(), "'");
    return;
  }
  // Read before the move, since rotation and scale would afterwards go through the new parent.
  const Vec3 pos = position();
  const Quat rot = rotation();
  const Vec3 scale = lossyScale();

  auto& from = Siblings(*self);
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == self; });
  // Held here while the slot is erased; erasing it with the pointer still inside would destroy the
  // object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  // A detached object becomes a root of the scene it was already in.
  Scene* scene = target ? target->scene_ : self->scene_;
  self->parent_ = target;
  if (target)
    target->children_.push_back(std::move(owned));
  else
    scene->roots_.push_back(std::move(owned));
  self->SetSceneRecursive(scene);

  // The fields are set directly because the MarkDirty below serves both this case and the one that
  // keeps the local values.
  if (worldPositionStays) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(pos) : pos;
    localRotation_ = p ? glm::normalize(glm::inverse(p->rotation()) * rot) : rot;
    const Vec3 ps = p ? p->lossyScale() : Vec3(1);
    // World scale 6 under a parent scale of 2 gives 3; on an axis where the parent's scale is
    // zero, the world value is kept undivided.
    localScale_ = Vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                       ps.z != 0 ? scale.z / ps.z : scale.z);
  }
  MarkDirty();

  if (self->template_ || self->destroying_) return;
  // Comes last, when the links are in place, and acts only on a change: an active object put under
  // an inactive parent is deactivated, while one moved between active parents gets no call.
  const bool nowActive = self->activeSelf_ && (target ? target->activeInHierarchy_ : true);
  if (nowActive != self->activeInHierarchy_) {
    if (nowActive)
      self->world_->Activate(*self);
    else
      self->world_->Deactivate(*self);
  }
}

}  // namespace engine
