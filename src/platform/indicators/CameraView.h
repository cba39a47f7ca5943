#pragma once
#include "platform/Math.h"

namespace engine {

class Camera;

/// What indicator projection needs of a camera. Screen positions it leads to are in UI space
/// (pixels, origin bottom left, y up), so markers go straight into the widget tree.
struct CameraView {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  /// Vertical field of view in degrees.
  float fieldOfView = 60;
  /// Width over height; 0 takes it from the screen size.
  float aspect = 0;
  Vec2 screenSize{1280, 720};

  float Aspect() const { return aspect > 0 ? aspect : (screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f); }
  /// The view of a camera component on a screen of this size.
  static CameraView FromCamera(const Camera& camera, const Vec2& screenSize);
};

}  // namespace engine
