#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"

namespace engine {

class World;

/// A view of the scene. Cameras draw in order of depth; one with a target texture draws into
/// that named render texture (which a UI image can show) instead of the screen.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.1f;
  float farClipPlane = 200;
  float depth = 0;
  Color backgroundColor{0.42f, 0.55f, 0.68f, 1};
  std::string targetTexture;
  int targetWidth = 512, targetHeight = 512;
  /// The post-processing pass (tone and vignette) runs for this camera.
  bool postProcessing = true;
  /// Camera shake: a jitter of the view of up to `shakeStrength` metres while `shake` is on.
  bool shake = false;
  float shakeStrength = 0.05f;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("targetWidth", &Camera::targetWidth)
        .Field("targetHeight", &Camera::targetHeight)
        .Field("postProcessing", &Camera::postProcessing)
        .Field("shake", &Camera::shake)
        .Field("shakeStrength", &Camera::shakeStrength);
  }

  /// The camera that draws to the screen: of the running screen cameras tagged "MainCamera" the
  /// one of greatest depth, else the running screen camera of greatest depth.
  static Camera* Main(const World& world);
  /// The same choice among cameras already gathered (by a renderer walking the scene anyway).
  static Camera* MainOf(const std::vector<Camera*>& cameras);

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  /// Screen position in pixels (origin top left) and depth in metres; nullopt behind the camera.
  std::optional<Vec3> WorldToScreenPoint(const Vec3& world, const Vec2& screenSize) const;
  /// Origin and direction of the ray through a screen pixel.
  std::pair<Vec3, Vec3> ScreenPointToRay(const Vec2& pixel, const Vec2& screenSize) const;

  /// Offset added to the view this frame (set by the renderer while shaking).
  Vec3 shakeOffset{0, 0, 0};
};

class TypeRegistry;
/// Registers MeshRenderer, Light and Camera under their class names.
void RegisterGraphicsTypes(TypeRegistry& registry);

}  // namespace engine
