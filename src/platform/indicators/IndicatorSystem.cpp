/*
 * Works out where each enabled target shows on the screen, or where its arrow sits near the edge.
 * Indicators enter and leave through Add and Remove; Refresh rebuilds the marker list from them
 * each frame, taking one view from CurrentView and running Project for each target. Project
 * depends on its arguments alone, so it can be used without a system.
 */
#include "platform/indicators/IndicatorSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/graphics/Camera.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/ui/EventSystem.h"

namespace engine {

IndicatorSystem& IndicatorSystem::Get(World& world) {
  if (IndicatorSystem* existing = world.GetSystem<IndicatorSystem>()) return *existing;
  return world.AddSystem<IndicatorSystem>(world);
}

IndicatorProjection IndicatorSystem::Project(const CameraView& view, const Vec3& target, float edgeMargin) {
  IndicatorProjection p;
  const Vec3 toTarget = target - view.position;
  p.distance = glm::length(toTarget);
  // Into camera space, where the camera looks along -z; hence the depth is -local.z.
  const Vec3 local = glm::inverse(view.rotation) * toTarget;
  const Vec2 screen = glm::max(view.screenSize, Vec2(1, 1));
  const Vec2 centre = screen * 0.5f;
  // The clamp keeps the tangent positive and finite, as it is a divisor below.
  const float tanHalf = std::tan(glm::radians(std::clamp(view.fieldOfView, 1.0f, 179.0f)) * 0.5f);
  // The offset from the centre in pixels at unit depth: dividing by the depth gives the screen point.
  const Vec2 lateral{local.x * centre.x / (tanHalf * view.Aspect()), local.y * centre.y / tanHalf};
  const float depth = -local.z;
  auto degrees = [](const Vec2& d) { return glm::degrees(std::atan2(d.y, d.x)); };

  if (depth > 1e-5f) {
    // Example: with a 90 degree field of view on 1280x720, a target 2 m right and 10 m ahead has a
    // lateral x of 720, so it shows 72 pixels right of the centre, at x = 712.
    const Vec2 point = centre + lateral / depth;
    if (point.x >= 0 && point.x <= screen.x && point.y >= 0 && point.y <= screen.y) {
      p.onScreen = true;
      p.screenPosition = point;
      p.angle = lateral == Vec2(0, 0) ? 0 : degrees(lateral);
      return p;
    }
  } else {
    // Also set for a target level with the camera, where dividing by the depth would blow up.
    p.behind = true;
  }
  // Behind the camera the side the target lies on still shows in the lateral offset; straight
  // behind, the arrow points down.
  Vec2 dir = glm::length(lateral) > 1e-6f ? lateral : Vec2(0, -1);
  p.angle = degrees(dir);
  const Vec2 half = glm::max(centre - Vec2(edgeMargin, edgeMargin), Vec2(0, 0));
  const float inf = std::numeric_limits<float>::infinity();
  // Finds how far `dir` can stretch before it meets a side of the margin rect; the nearer side
  // wins. With a margin of 40 on 1280x720, half is (600, 320); dir (300, 100) gives 2 and 3.2, so
  // the arrow sits at (640 + 600, 360 + 200) = (1240, 560).
  const float tx = dir.x != 0 ? half.x / std::fabs(dir.x) : inf;
  const float ty = dir.y != 0 ? half.y / std::fabs(dir.y) : inf;
  p.screenPosition = centre + dir * std::min(tx, ty);
  return p;
}

void IndicatorSystem::Add(TargetIndicator& indicator) {
  // Keeps one entry per indicator and moves one added again to the end.
  Remove(indicator);
  indicators_.emplace_back(&indicator);
}

// Drops its markers as well, so none is left for the HUD before the next Refresh. Entries whose
// object is gone are cleared out on the way.
void IndicatorSystem::Remove(TargetIndicator& indicator) {
  std::erase_if(indicators_, [&](const Ref<TargetIndicator>& i) { return !i || i.Get() == &indicator; });
  std::erase_if(markers_, [&](const IndicatorMarker& m) { return !m.indicator || m.indicator.Get() == &indicator; });
}

std::optional<CameraView> IndicatorSystem::CurrentView() const {
  if (camera_) return camera_;
  const Camera* camera = Camera::Main(world_);
  if (!camera) return std::nullopt;
  // Read, never created here: systems must not be added while the world runs them.
  const EventSystem* events = world_.GetSystem<EventSystem>();
  return CameraView::FromCamera(*camera, events ? events->screenSize() : CameraView{}.screenSize);
}

void IndicatorSystem::Refresh() {
  // Comes before the early returns, so that without indicators or a view no markers of the last
  // frame remain.
  markers_.clear();
  if (indicators_.empty()) return;  // spares the camera search
  const std::optional<CameraView> view = CurrentView();
  if (!view) return;
  for (const auto& ref : indicators_) {
    const TargetIndicator* indicator = ref.Get();
    if (!indicator || !indicator->isActiveAndEnabled()) continue;
    const IndicatorProjection p = Project(*view, indicator->targetPosition(), edgeMargin);
    // Each target has separate switches for its on-screen marker and its edge arrow; the
    // projection decides which one applies.
    if (p.onScreen ? !indicator->showOnScreen : !indicator->showOffScreen) continue;
    markers_.push_back({ref, p});
  }
}

}  // namespace engine
