#pragma once
#include <cstddef>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"

namespace engine {

/// A deformable mesh's blend shapes: weights from 0 (none) to 100 (full) by index. What the
/// shapes move (eyelids, a mouth) is up to the model; the weights are the contract.
class SkinnedMeshRenderer : public Component {
 public:
  /// Weights of the shapes that exist; setting one beyond the list grows it.
  std::vector<float> blendShapeWeights;

  float GetBlendShapeWeight(size_t index) const {
    return index < blendShapeWeights.size() ? blendShapeWeights[index] : 0.0f;
  }
  void SetBlendShapeWeight(size_t index, float weight) {
    if (index >= blendShapeWeights.size()) blendShapeWeights.resize(index + 1, 0.0f);
    blendShapeWeights[index] = weight;
  }

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
  }
};

}  // namespace engine
