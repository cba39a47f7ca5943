/*
 * Resolves the tracks of a clip to objects and component fields once, then writes poses through
 * those stored targets. The constructor walks each track's path and, for a field track, finds the
 * component and tries a first write; what fails keeps a null object. Apply then goes through
 * tracks and targets by the same index, evaluates each track and writes only to objects that still
 * exist. SendOperation is separate from poses: it calls a named operation on the components of an
 * object.
 */
#include "platform/anim/ClipBinding.h"

#include <string>
#include <utility>

#include "platform/ContentValue.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/anim/AnimationClip.h"

namespace engine {

namespace {

// Takes the first match in component order and compares the whole type name exactly, so with two
// components of one type only the earlier can be driven.
Component* FindComponentNamed(GameObject& object, std::string_view typeName) {
  for (const auto& c : object.components())
    if (c->type().name == typeName) return c.get();
  return nullptr;
}

// Setting a transform marks it moved (physics and renderers follow moved objects); a pose that
// holds still leaves it alone.
void SetIfChanged(Transform& t, const Vec3& value, const Vec3& current, void (Transform::*set)(const Vec3&)) {
  if (value != current) (t.*set)(value);
}

// Field tracks write through the field's content reader: a number, or a list of the key's lanes.
bool WriteField(Component& component, const FieldInfo& field, const AnimationTrack& track, const Vec4& v,
                std::string& error) {
  ContentValue value;
  if (track.width == 1) {
    value.value = static_cast<double>(v.x);
  } else {
    // One list entry per lane: a track of width 3 with value (1, 0.5, 0, 0) gives [1, 0.5, 0], and
    // the unused fourth lane is not passed on.
    ContentValue::Array lanes(static_cast<size_t>(track.width));
    for (int lane = 0; lane < track.width; ++lane)
      lanes[static_cast<size_t>(lane)].value = static_cast<double>(v[lane]);
    value.value = std::move(lanes);
  }
  // Field readers take the object as its own (most derived) type.
  return field.read(dynamic_cast<void*>(&component), value, nullptr, error);
}

}  // namespace

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& root) : clip_(std::move(clip)) {
  if (!clip_) return;
  // Sized before anything can be skipped, because Apply pairs targets_[i] with tracks[i]; a
  // skipped track must keep its empty slot.
  targets_.resize(clip_->tracks.size());
  for (size_t i = 0; i < clip_->tracks.size(); ++i) {
    const AnimationTrack& track = clip_->tracks[i];
    Target& target = targets_[i];
    if (track.keys.empty()) continue;
    GameObject* object = &root;
    if (!track.path.empty()) {
      Transform* found = root.transform()->Find(track.path);
      if (!found) {
        Log::Warning("anim", "clip '", clip_->name, "' on '", root.name(), "': no child '", track.path, "'");
        continue;
      }
      object = found->gameObject();
    }
    target.object = object;
    // Compares objects, not paths, so a path that leads back to the root counts as root too.
    target.isRoot = object == &root;
    if (track.property != TrackProperty::Field) continue;
    Component* component = FindComponentNamed(*object, track.component);
    const FieldInfo* field = component ? component->type().FindField(track.field) : nullptr;
    if (!field) {
      Log::Warning("anim", "clip '", clip_->name, "' on '", root.name(), "': '", object->name(), "' has no ",
                   track.component, ".", track.field);
      target.object = nullptr;
      continue;
    }
    // The first key tells whether the field takes this many numbers at all.
    std::string error;
    // This trial is a real write: once binding succeeds, the field already holds the value of the
    // first key. The reference test comes first so that such a field is never written.
    if (field->hasRefs || !WriteField(*component, *field, track, track.keys.front().value, error)) {
      Log::Warning("anim", "clip '", clip_->name, "' on '", root.name(), "': ", track.component, ".", track.field,
                   " cannot be animated: ", field->hasRefs ? "it holds references" : error);
      // Apply decides by the object alone whether to skip a track, so the object set above has to
      // be cleared again.
      target.object = nullptr;
      continue;
    }
    target.component = component;
    target.field = field;
  }
}

void ClipBinding::Apply(double localTime, bool skipRootPosition) const {
  if (!clip_) return;
  for (size_t i = 0; i < targets_.size(); ++i) {
    const Target& target = targets_[i];
    GameObject* object = target.object.Get();
    if (!object) continue;
    const AnimationTrack& track = clip_->tracks[i];
    Transform& t = *object->transform();
    switch (track.property) {
      case TrackProperty::LocalPosition:
        // Only position is held back for the root; its rotation and scale tracks are still
        // written.
        if (!(skipRootPosition && target.isRoot))
          SetIfChanged(t, Vec3(track.Evaluate(localTime)), t.localPosition(), &Transform::SetLocalPosition);
        break;
      case TrackProperty::LocalScale:
        SetIfChanged(t, Vec3(track.Evaluate(localTime)), t.localScale(), &Transform::SetLocalScale);
        break;
      case TrackProperty::LocalRotation: {
        const Quat q = track.EvaluateRotation(localTime);
        if (q != t.localRotation()) t.SetLocalRotation(q);
        break;
      }
      case TrackProperty::LocalEulerAngles: {
        // Angles are interpolated as numbers and converted afterwards: halfway from 0 to 360 is
        // 180, a real turn, whereas the two end rotations are the same orientation.
        const Quat q = QuatFromEuler(Vec3(track.Evaluate(localTime)));
        if (q != t.localRotation()) t.SetLocalRotation(q);
        break;
      }
      case TrackProperty::Active:
        object->SetActive(track.Evaluate(localTime).x >= 0.5f);
        break;
      case TrackProperty::Field: {
        Component* component = target.component.Get();
        if (!component || !target.field) break;
        std::string error;
        WriteField(*component, *target.field, track, track.Evaluate(localTime), error);
        break;
      }
    }
  }
}

bool ClipBinding::SendOperation(GameObject& object, std::string_view operation) {
  // Collected first: an operation may add or remove components of the object.
  std::vector<std::pair<Ref<Component>, const OperationInfo*>> receivers;
  for (const auto& c : object.components())
    if (const OperationInfo* op = c->type().FindOperation(operation)) receivers.emplace_back(c.get(), op);
  // Each reference is resolved and checked just before its call, since an earlier operation may
  // have destroyed or disabled a later receiver.
  for (auto& [ref, op] : receivers)
    if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) op->call(*c);
  // Tells whether the operation was declared, not whether it ran: a disabled receiver still makes
  // this true.
  return !receivers.empty();
}

}  // namespace engine
