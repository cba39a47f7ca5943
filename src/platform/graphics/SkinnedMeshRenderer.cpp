/*
 * Poses an object's descendants by weighted blend shapes. Resolve() finds each target's transform
 * and records its rest pose; Apply() then sets the pose from that rest pose and the weight. parts_
 * runs parallel to the shapes and their targets, so the same pair of indices must fit both.
 */
#include "platform/graphics/SkinnedMeshRenderer.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace engine {

// parts_ and resolved_ start afresh, so the copy looks up its own descendants instead of moving
// the original's.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Component(other), blendShapes(other.blendShapes), blendShapeWeights(other.blendShapeWeights) {
  // The copy's parts are cloned in the pose the weights gave them: keep the original's rest pose.
  if (other.resolved_) copiedRest_ = other.parts_;
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) const {
  for (size_t i = 0; i < blendShapes.size(); ++i)
    if (blendShapes[i].name == name) return static_cast<int>(i);
  return -1;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(size_t index) const {
  return index < blendShapeWeights.size() ? blendShapeWeights[index] : 0.0f;
}

// A weight of 150 is stored as 100. An index beyond the shapes is stored and poses nothing.
void SkinnedMeshRenderer::SetBlendShapeWeight(size_t index, float weight) {
  if (index >= blendShapeWeights.size()) blendShapeWeights.resize(index + 1, 0.0f);
  blendShapeWeights[index] = std::clamp(weight, 0.0f, 100.0f);
  if (index < blendShapes.size()) Apply(index);
}

void SkinnedMeshRenderer::Awake() {
  if (blendShapeWeights.size() < blendShapes.size()) blendShapeWeights.resize(blendShapes.size(), 0.0f);
  for (float& w : blendShapeWeights) w = std::clamp(w, 0.0f, 100.0f);
  if (blendShapes.empty()) return;
  // Runs even when every weight is 0, so that the rest pose is taken at waking, before a weight
  // moves a part.
  Resolve();
  for (size_t i = 0; i < blendShapes.size(); ++i)
    if (blendShapeWeights[i] != 0) Apply(i);
}

void SkinnedMeshRenderer::Resolve() {
  // Shapes set after the object woke (in code) are resolved on first use.
  if (resolved_ && parts_.size() == blendShapes.size()) return;
  resolved_ = true;
  parts_.assign(blendShapes.size(), {});
  for (size_t s = 0; s < blendShapes.size(); ++s)
    for (const BlendShapeTarget& target : blendShapes[s].targets) {
      Part part;
      const size_t i = parts_[s].size();
      if (Transform* t = transform()->Find(target.path)) {
        part.transform = t;
        const bool copied = s < copiedRest_.size() && i < copiedRest_[s].size();
        part.restPosition = copied ? copiedRest_[s][i].restPosition : t->localPosition();
        part.restScale = copied ? copiedRest_[s][i].restScale : t->localScale();
      } else {
        Log::Warning("graphics", "blend shape '", blendShapes[s].name, "' of '", gameObject()->name(),
                     "' has no part '", target.path, "'");
      }
      // A part that was not found is added too, with no transform, to keep the indices in step
      // with the targets; Apply() skips it.
      parts_[s].push_back(part);
    }
  copiedRest_.clear();
}

void SkinnedMeshRenderer::Apply(size_t index) {
  Resolve();
  const size_t s = index;
  const float w = blendShapeWeights[s] / 100.0f;
  for (size_t i = 0; i < parts_[s].size(); ++i) {
    Transform* t = parts_[s][i].transform.Get();
    if (!t) continue;
    const BlendShapeTarget& target = blendShapes[s].targets[i];
    // Computed from the rest pose, so repeated calls do not add up. At weight 50, an offset of 0.2
    // moves the part by 0.1 and a target scale of 0.5 gives 0.75 of the rest scale.
    t->SetLocalPosition(parts_[s][i].restPosition + target.offset * w);
    t->SetLocalScale(parts_[s][i].restScale * glm::mix(Vec3(1.0f), target.scale, w));
  }
}

}  // namespace engine
