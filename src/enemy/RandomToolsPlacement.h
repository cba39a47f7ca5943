#pragma once
#include <vector>
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// Puts a few tools in the house at level start: `totalNumberOfActiveTools` draws from
/// `randomTools` (inactive in the scene), each activating the drawn tool; draws may repeat, so
/// fewer may turn up. With fewer tools listed than that number, none turns up.
class RandomToolsPlacement : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RandomToolsPlacement>& t);

  int totalNumberOfActiveTools = 5;
  std::vector<engine::Ref<engine::GameObject>> randomTools;

  void Start() override;
};

}  // namespace game
