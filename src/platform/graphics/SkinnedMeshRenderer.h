#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {

class Transform;

/// The deformable part of a figure built from parts (a face): named blend shapes, each of which
/// moves some of the object's descendants from their rest pose toward a target pose as its weight
/// goes from 0 to 100 (a face's eyes closing). The parts draw with their own renderers; the weights
/// only pose them, and a weight applies at once when set. The weights are the contract: one may be
/// kept for an index without a shape (it moves nothing).
class SkinnedMeshRenderer : public Component {
 public:
  /// One part a blend shape moves: at full weight its local position is the rest position plus
  /// `offset` and its local scale the rest scale times `scale`.
  struct BlendShapeTarget {
    std::string path;  // from the renderer's object
    Vec3 offset{0, 0, 0};
    Vec3 scale{1, 1, 1};

    static void Describe(TypeBuilder<BlendShapeTarget>& t) {
      t.Field("path", &BlendShapeTarget::path)
          .Field("offset", &BlendShapeTarget::offset)
          .Field("scale", &BlendShapeTarget::scale);
    }
  };
  struct BlendShape {
    std::string name;
    std::vector<BlendShapeTarget> targets;

    static void Describe(TypeBuilder<BlendShape>& t) {
      t.Field("name", &BlendShape::name).Field("targets", &BlendShape::targets);
    }
  };

  std::vector<BlendShape> blendShapes;
  /// By index, 0 to 100; content may give the weights the object wakes with. Setting one beyond
  /// the list grows it.
  std::vector<float> blendShapeWeights;

  SkinnedMeshRenderer() = default;
  /// A copy keeps the shapes and their weights, not the parts resolved on the original.
  SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

  int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
  /// Index of the shape of that name, or -1.
  int GetBlendShapeIndex(std::string_view name) const;
  /// 0 for an index never set.
  float GetBlendShapeWeight(size_t index) const;
  /// Weights are clamped to [0, 100].
  void SetBlendShapeWeight(size_t index, float weight);

  /// Takes the rest pose of every part its shapes move and applies the weights it was given.
  void Awake() override;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("blendShapes", &SkinnedMeshRenderer::blendShapes)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
  }

 private:
  struct Part {
    Ref<Transform> transform;
    Vec3 restPosition{0, 0, 0};
    Vec3 restScale{1, 1, 1};
  };
  void Resolve();
  void Apply(size_t index);

  std::vector<std::vector<Part>> parts_;  // per shape, per target
  std::vector<std::vector<Part>> copiedRest_;  // the original's rest poses, until resolved
  bool resolved_ = false;
};

}  // namespace engine
