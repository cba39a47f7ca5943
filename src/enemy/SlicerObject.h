#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class Collider;
class GameObject;
struct MeshData;
}  // namespace engine

namespace game {

/// A blade: it draws a trail behind its edge, and an object it passes through (enters and leaves
/// its trigger) is cut in two along the plane the edge swept, the upper piece pushed away.
class SlicerObject : public engine::Component {
 public:
  static constexpr int NUM_VERTICES = 12;

  static void Describe(engine::TypeBuilder<SlicerObject>& t);

  engine::Ref<engine::GameObject> _tip;
  engine::Ref<engine::GameObject> _base;
  /// Draws the trail (its renderer gets the trail mesh).
  engine::Ref<engine::GameObject> _meshParent;
  int _trailFrameLength = 3;
  float _forceAppliedToCut = 3;

  /// The trail mesh (in the world's assets under `_meshName`).
  std::shared_ptr<engine::MeshData> _mesh;
  std::string _meshName;
  std::vector<engine::Vec3> _vertices;
  std::vector<uint32_t> _triangles;
  int _frameCount = 0;
  engine::Vec3 _previousTipPosition{0, 0, 0};
  engine::Vec3 _previousBasePosition{0, 0, 0};
  engine::Vec3 _triggerEnterTipPosition{0, 0, 0};
  engine::Vec3 _triggerEnterBasePosition{0, 0, 0};
  engine::Vec3 _triggerExitTipPosition{0, 0, 0};

  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
