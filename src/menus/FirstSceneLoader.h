#pragma once

#include "platform/Component.h"

namespace game {

/// The only behaviour of the first scene: it hands over to the loading scene.
class FirstSceneLoader : public engine::Component {
 public:
  /// Starts the asynchronous load of the scene "Loading", which replaces the first scene.
  void Start() override;
};

}  // namespace game
