#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/ui/UiCall.h"

namespace game {

/// Runs its authored calls whenever its object is enabled or disabled.
class OnEnable_DisableHandler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<OnEnable_DisableHandler>& t);

  std::vector<engine::UiCall> onEnableActions;
  std::vector<engine::UiCall> onDisableActions;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
