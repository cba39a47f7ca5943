/*
 * Chooses the camera that draws to the screen and converts between world space and screen pixels.
 * Both conversions combine ViewMatrix() and ProjectionMatrix(), so they follow the shake offset as
 * well, and both count pixels from the top left.
 */
#include "platform/graphics/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/World.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"

namespace engine {

Camera* Camera::Main(const World& world) { return MainOf(world.FindObjectsOfType<Camera>()); }

Camera* Camera::MainOf(const std::vector<Camera*>& cameras) {
  // The screen shows the camera drawn last: the deepest of those tagged "MainCamera", else the
  // deepest of all (a level's player camera over the menu room's, say).
  Camera* best = nullptr;
  bool bestTagged = false;
  for (Camera* c : cameras) {
    if (!c->isActiveAndEnabled() || !c->targetTexture.empty()) continue;
    const bool tagged = c->CompareTag("MainCamera");
    // A tagged camera of depth 0 beats an untagged one of depth 5; depth decides only between
    // equals in tag, and on a tie the earlier in the list stays.
    if (!best || (tagged && !bestTagged) || (tagged == bestTagged && c->depth > best->depth)) {
      best = c;
      bestTagged = tagged;
    }
  }
  return best;
}

Mat4 Camera::ViewMatrix() const {
  const Transform* t = transform();
  // The object's scale is left out, so a scaled parent does not distort the view.
  const Mat4 world = glm::translate(Mat4(1.0f), t->position() + shakeOffset) * glm::mat4_cast(t->rotation());
  return glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(glm::radians(fieldOfView), aspect > 0 ? aspect : 1.0f, nearClipPlane, farClipPlane);
}

std::optional<Vec3> Camera::WorldToScreenPoint(const Vec3& point, const Vec2& screenSize) const {
  const Vec4 view = ViewMatrix() * Vec4(point, 1);
  // The camera looks down its negative z axis, so points in front have negative z.
  if (view.z >= -1e-4f) return std::nullopt;  // behind or at the eye
  const Vec4 clip = ProjectionMatrix(screenSize.x / screenSize.y) * view;
  const Vec3 ndc = Vec3(clip) / clip.w;
  // On an 800 by 600 screen, ndc (0.5, 0.5) gives x = 0.75 * 800 = 600 and y = 0.25 * 600 = 150.
  return Vec3((ndc.x * 0.5f + 0.5f) * screenSize.x, (1 - (ndc.y * 0.5f + 0.5f)) * screenSize.y, -view.z);
}

std::pair<Vec3, Vec3> Camera::ScreenPointToRay(const Vec2& pixel, const Vec2& screenSize) const {
  const Vec2 ndc{pixel.x / screenSize.x * 2 - 1, 1 - pixel.y / screenSize.y * 2};
  const Mat4 inv = glm::inverse(ProjectionMatrix(screenSize.x / screenSize.y) * ViewMatrix());
  // The pixel is taken back to the world at ndc depth -1 and 1, so the ray starts on the near
  // plane, not at the eye.
  Vec4 nearP = inv * Vec4(ndc, -1, 1), farP = inv * Vec4(ndc, 1, 1);
  const Vec3 a = Vec3(nearP) / nearP.w, b = Vec3(farP) / farP.w;
  return {a, glm::normalize(b - a)};
}

void RegisterGraphicsTypes(TypeRegistry& registry) {
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<Light>("Light");
  registry.Register<Camera>("Camera");
  registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  registry.Register<SkinnedMeshRenderer::BlendShape>("SkinnedMeshRenderer.BlendShape");
  registry.Register<SkinnedMeshRenderer::BlendShapeTarget>("SkinnedMeshRenderer.BlendShapeTarget");
}

}  // namespace engine
