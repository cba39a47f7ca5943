/*
 * Builds a ribbon mesh behind a moving edge and cuts the objects that edge passes through. Start
 * sizes the trail buffers and records where the edge begins; each LateUpdate then writes one swept
 * quad into the next place of a ring and stores the edge position for the following frame. Cutting
 * keeps its own state: OnTriggerEnter stores the edge, and OnTriggerExit joins it with the current
 * tip to form the plane.
 */
#include "enemy/SlicerObject.h"

#include <algorithm>

#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/graphics/MeshData.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/slicer/MeshSlicer.h"

namespace game {

void SlicerObject::Describe(engine::TypeBuilder<SlicerObject>& t) {
  t.Field("_tip", &SlicerObject::_tip)
      .Field("_base", &SlicerObject::_base)
      .Field("_meshParent", &SlicerObject::_meshParent)
      .Field("_trailFrameLength", &SlicerObject::_trailFrameLength)
      .Field("_forceAppliedToCut", &SlicerObject::_forceAppliedToCut);
}

void SlicerObject::Start() {
  // A zero or negative setting still leaves one frame, so LateUpdate has 12 slots to write into.
  _trailFrameLength = std::max(_trailFrameLength, 1);
  if (_meshParent) {
    // The trail vertices are world positions, so a moved or turned parent would displace the
    // ribbon.
    _meshParent->transform()->SetPosition({0, 0, 0});
    _meshParent->transform()->SetRotation(engine::Quat(1, 0, 0, 0));
    // Takes the first free number, so blades in one world do not share a mesh: with trail-0 and
    // trail-1 present, this one becomes trail-2.
    for (size_t n = world().assets().size();; ++n) {
      _meshName = "runtime/trail-" + std::to_string(n);
      if (!world().assets().Find<engine::MeshData>(_meshName)) break;
    }
    _mesh = std::make_shared<engine::MeshData>();
    world().assets().Put(_meshName, _mesh);
    auto* renderer = _meshParent->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = _meshParent->AddComponent<engine::MeshRenderer>();
    renderer->shape = engine::PrimitiveShape::Mesh;
    renderer->mesh = _meshName;
    renderer->castShadows = false;
  }
  const size_t slots = static_cast<size_t>(_trailFrameLength * NUM_VERTICES);
  // Slots not yet written have every corner at the origin, which makes zero-area triangles that
  // draw nothing.
  _vertices.assign(slots, engine::Vec3(0));
  _triangles.assign(slots, 0);
  // Without a starting position the first quad would stretch from the world origin to the blade.
  if (_tip) _previousTipPosition = _tip->transform()->position();
  if (_base) _previousBasePosition = _base->transform()->position();
}

void SlicerObject::LateUpdate() {
  if (!_tip || !_base) return;
  // Once the ring is full the oldest quad is overwritten: with 3 frames the counter goes 0, 12, 24
  // and wraps at 36.
  if (_frameCount == _trailFrameLength * NUM_VERTICES) _frameCount = 0;
  const engine::Vec3 tip = _tip->transform()->position();
  const engine::Vec3 base = _base->transform()->position();
  // The quad the edge swept since the last frame, as two triangles seen from both sides.
  const engine::Vec3 quad[NUM_VERTICES] = {base, tip, _previousTipPosition, base, _previousTipPosition, tip,
                                           _previousTipPosition, base, _previousBasePosition, _previousTipPosition,
                                           _previousBasePosition, base};
  for (int i = 0; i < NUM_VERTICES; ++i) {
    _vertices[static_cast<size_t>(_frameCount + i)] = quad[i];
    _triangles[static_cast<size_t>(_frameCount + i)] = static_cast<uint32_t>(_frameCount + i);
  }
  if (_mesh) {
    _mesh->vertices.resize(_vertices.size());
    for (size_t i = 0; i < _vertices.size(); ++i) {
      // The first corner of this vertex's triangle: vertices 3, 4 and 5 all get 3 and so share one
      // flat normal.
      const size_t first = i - i % 3;
      const engine::Vec3 n = glm::cross(_vertices[first + 1] - _vertices[first], _vertices[first + 2] - _vertices[first]);
      const float length = glm::length(n);
      // A blade at rest sweeps zero-area triangles, which have no normal; they get straight up
      // instead of a division by zero.
      _mesh->vertices[i] = {_vertices[i], length > 1e-9f ? n / length : engine::Vec3(0, 1, 0), {0, 0}};
    }
    _mesh->indices = _triangles;
    ++_mesh->revision;
  }
  _previousTipPosition = tip;
  _previousBasePosition = base;
  _frameCount += NUM_VERTICES;
}

void SlicerObject::OnTriggerEnter(engine::Collider&) {
  if (!_tip || !_base) return;
  _triggerEnterTipPosition = _tip->transform()->position();
  _triggerEnterBasePosition = _base->transform()->position();
}

void SlicerObject::OnTriggerExit(engine::Collider& other) {
  if (!_tip || !_base) return;
  engine::GameObject* target = other.gameObject();
  // Only drawn props are cut; the characters pass unharmed.
  if (target->CompareTag("Player") || target->CompareTag("Enemy") || !target->GetComponent<engine::MeshRenderer>())
    return;
  _triggerExitTipPosition = _tip->transform()->position();
  // Entry tip, entry base and exit tip are the three points that span the cutting plane.
  const engine::Vec3 side1 = _triggerExitTipPosition - _triggerEnterTipPosition;
  const engine::Vec3 side2 = _triggerExitTipPosition - _triggerEnterBasePosition;
  engine::Vec3 normal = glm::cross(side1, side2);
  if (glm::length(normal) < 1e-9f) return;  // the edge swept no area
  normal = glm::normalize(normal);
  engine::Transform* t = target->transform();
  // A plane normal goes from world to local space through the transposed local-to-world matrix,
  // which keeps it perpendicular to the plane under uneven scale.
  engine::Vec3 localNormal = glm::normalize(glm::transpose(glm::mat3(t->localToWorldMatrix())) * normal);
  // The upper side of the cut is the front: the piece that flies.
  if (glm::dot(localNormal, engine::kUp) < 0) {
    // Both forms flip together, so they go on naming the same side of the plane.
    localNormal = -localNormal;
    normal = -normal;
  }
  const auto [front, back] = engine::SliceObject(world(), *target, {_triggerEnterTipPosition, normal});
  (void)back;
  if (!front) return;
  if (auto* body = front->GetComponent<engine::Rigidbody>())
    body->AddForce(localNormal + _forceAppliedToCut * engine::kUp, engine::ForceMode::Impulse);
}

}  // namespace game
