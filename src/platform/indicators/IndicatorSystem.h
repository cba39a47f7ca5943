#pragma once
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/indicators/CameraView.h"

namespace engine {

class TargetIndicator;

/// Where one target shows on the screen (UI space: pixels, origin bottom left, y up).
struct IndicatorProjection {
  /// In front of the camera and inside the screen.
  bool onScreen = false;
  /// Behind the camera's plane.
  bool behind = false;
  /// The target's point on the screen, or the arrow's place on the edge margin.
  Vec2 screenPosition{0, 0};
  /// Degrees from the screen's right toward its top (counter-clockwise) from the screen centre
  /// toward the target; for an arrow, its direction.
  float angle = 0;
  /// Metres from the camera.
  float distance = 0;
};

/// A marker the HUD draws this frame.
struct IndicatorMarker {
  Ref<TargetIndicator> indicator;
  IndicatorProjection projection;
};

/// Projects every running target indicator once per frame, after LateUpdate (the camera has moved
/// by then), into markers for the HUD. The camera is the view set with SetCamera, else the main
/// camera on the event system's screen; with neither there are no markers.
class IndicatorSystem : public EngineSystem {
 public:
  explicit IndicatorSystem(World& world) : world_(world) {}
  /// The world's indicator system, created on first use.
  static IndicatorSystem& Get(World& world);

  /// Pixels between an arrow and the screen edge.
  float edgeMargin = 40;

  void SetCamera(const CameraView& view) { camera_ = view; }
  void ClearCamera() { camera_.reset(); }

  /// The projection of one point: on screen, or an arrow clamped to the margin rect.
  static IndicatorProjection Project(const CameraView& view, const Vec3& target, float edgeMargin);

  /// The markers of the last projection, in the order the indicators were enabled.
  const std::vector<IndicatorMarker>& markers() const { return markers_; }
  /// Projects now (LateUpdate does it every frame).
  void Refresh();

  void LateUpdate() override { Refresh(); }

 private:
  friend class TargetIndicator;
  void Add(TargetIndicator& indicator);
  void Remove(TargetIndicator& indicator);
  std::optional<CameraView> CurrentView() const;

  World& world_;
  std::optional<CameraView> camera_;
  std::vector<Ref<TargetIndicator>> indicators_;
  std::vector<IndicatorMarker> markers_;
};

}  // namespace engine
