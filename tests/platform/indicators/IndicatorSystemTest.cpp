/*
 * Checks where target indicators are placed on the screen, first through the pure function
 * IndicatorSystem::Project and then through the system running in a World. Project takes a camera
 * view, a target point and an edge margin, and gives a screen position, an angle, a distance and
 * the on-screen and behind flags. In the World tests, Tick turns the running TargetIndicator
 * components into markers, using the view given to SetCamera or, without one, the main camera.
 */
#include "platform/indicators/IndicatorSystem.h"

#include <gtest/gtest.h>

#include "platform/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/ui/EventSystem.h"

namespace engine {
namespace {

// A camera at the origin looking down -Z on a 1280 x 720 screen with a 40-pixel edge margin.
CameraView View() {
  // Position and rotation keep their defaults, which the table relies on: distances are measured
  // from the origin and forward is -Z.
  CameraView v;
  v.fieldOfView = 60;
  v.screenSize = {1280, 720};
  return v;
}

// Screen positions are in pixels with y growing upwards, and angles are in degrees with 0 to the
// right and 90 up. For example, x = 5.1320 at 10 m is half of the half-width 10.264, so the marker
// sits at 640 + 0.5 * 640 = 960. A target far to the right stops at 1280 - 40 = 1240.
struct ProjectionCase {
  const char* name;
  Vec3 target;
  bool onScreen, behind;
  Vec2 position;
  float angle;
};

class IndicatorProjectionTable : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(IndicatorProjectionTable, PlacesTheMarker) {
  const ProjectionCase& c = GetParam();
  const IndicatorProjection p = IndicatorSystem::Project(View(), c.target, 40);
  EXPECT_EQ(p.onScreen, c.onScreen);
  EXPECT_EQ(p.behind, c.behind);
  EXPECT_NEAR(p.screenPosition.x, c.position.x, 0.05f);
  EXPECT_NEAR(p.screenPosition.y, c.position.y, 0.05f);
  EXPECT_NEAR(p.angle, c.angle, 0.01f);
  // The camera stands at the origin, so the length of the target vector is the expected distance.
  EXPECT_NEAR(p.distance, glm::length(c.target), 1e-4f);
}

// tan(30°) = 0.57735: at 10 m the half-height is 5.7735 m, the half-width 10.264 m; a pixel
// is as wide as it is high, so (10, 10) off the axis points at 45°, clamped by the top margin.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndicatorProjectionTable,
    ::testing::Values(ProjectionCase{"InFront", {0, 0, -10}, true, false, {640, 360}, 0},
                      ProjectionCase{"InFrontRightOfCentre", {5.1320f, 0, -10}, true, false, {960, 360}, 0},
                      ProjectionCase{"InFrontBelow", {0, -2.8868f, -10}, true, false, {640, 180}, -90},
                      ProjectionCase{"FarLeft", {-100, 0, -10}, false, false, {40, 360}, 180},
                      ProjectionCase{"FarRight", {100, 0, -10}, false, false, {1240, 360}, 0},
                      ProjectionCase{"Above", {0, 100, -10}, false, false, {640, 680}, 90},
                      ProjectionCase{"UpAndRight", {10, 10, -10}, false, false, {960, 680}, 45},
                      ProjectionCase{"StraightBehind", {0, 0, 10}, false, true, {640, 40}, -90},
                      ProjectionCase{"BehindOnTheLeft", {-3, 0, 10}, false, true, {40, 360}, 180},
                      ProjectionCase{"BehindOnTheRight", {3, 0, 10}, false, true, {1240, 360}, 0}),
    [](const ::testing::TestParamInfo<ProjectionCase>& p) { return std::string(p.param.name); });

// The camera stands at x = 10 and looks along -X, so the origin is 10 m ahead and x = 20 is 10 m
// behind. A projection that ignored position or rotation would not put the first point at the
// screen centre.
TEST(IndicatorProjection, FollowsTheCameraTurn) {
  CameraView v = View();
  v.position = {10, 0, 0};
  v.rotation = QuatFromEuler({0, 90, 0});  // turned left: forward is -X
  const IndicatorProjection ahead = IndicatorSystem::Project(v, {0, 0, 0}, 40);
  EXPECT_TRUE(ahead.onScreen);
  EXPECT_NEAR(ahead.screenPosition.x, 640, 0.05f);
  const IndicatorProjection behind = IndicatorSystem::Project(v, {20, 0, 0}, 40);
  EXPECT_TRUE(behind.behind);
  EXPECT_FALSE(behind.onScreen);
}

class IndicatorSystemTest : public ::testing::Test {
 protected:
  TargetIndicator* AddTarget(const char* name, Vec3 at) {
    GameObject* o = world.CreateGameObject(name);
    o->transform()->SetPosition(at);
    return o->AddComponent<TargetIndicator>();
  }
  World world;
};

// One world goes through a series of changes, and each step builds on the state the last one left,
// so the order of the blocks matters.
TEST_F(IndicatorSystemTest, ProjectsTheRunningIndicatorsEachFrame) {
  IndicatorSystem& system = IndicatorSystem::Get(world);
  system.SetCamera(View());
  TargetIndicator* cutter = AddTarget("PaperCutter", {0, 0, -10});
  TargetIndicator* box = AddTarget("GiftBox", {0, 0, 10});
  box->offset = {0, 1, 0};
  world.Tick(0.02);
  ASSERT_EQ(system.markers().size(), 2u);
  // Markers come in the order the indicators were added, which lets the checks use fixed indices.
  EXPECT_EQ(system.markers()[0].indicator.Get(), cutter);
  EXPECT_TRUE(system.markers()[0].projection.onScreen);
  EXPECT_FALSE(system.markers()[1].projection.onScreen);
  // The offset is part of the projected point: 10 m behind and 1 m up gives sqrt(100 + 1).
  EXPECT_NEAR(system.markers()[1].projection.distance, std::sqrt(101.0f), 1e-4f);

  box->SetEnabled(false);  // hidden by code: gone at once
  // There is no Tick between the disabling and this check, so markers() must leave out a disabled
  // indicator by itself.
  ASSERT_EQ(system.markers().size(), 1u);
  cutter->transform()->SetPosition({100, 0, -10});  // moved off screen
  world.Tick(0.02);
  ASSERT_EQ(system.markers().size(), 1u);
  EXPECT_FALSE(system.markers()[0].projection.onScreen);

  // The cutter is still off screen at x = 100 and the box is disabled, so clearing this flag
  // leaves nothing to show. The next step tests the opposite pair: on screen with showOnScreen
  // cleared.
  cutter->showOffScreen = false;
  world.Tick(0.02);
  EXPECT_TRUE(system.markers().empty());
  cutter->showOffScreen = true;
  cutter->showOnScreen = false;
  cutter->transform()->SetPosition({0, 0, -10});
  world.Tick(0.02);
  EXPECT_TRUE(system.markers().empty());

  // The cutter stays hidden by its flag, so a marker found here could only belong to the destroyed
  // box.
  box->SetEnabled(true);
  world.Destroy(box->gameObject());
  world.Tick(0.02);
  world.Tick(0.02);
  EXPECT_TRUE(system.markers().empty());
}

// SetCamera is not called here, so the view has to come from a Camera component and the screen
// size from the EventSystem.
TEST_F(IndicatorSystemTest, WithoutACameraViewItUsesTheMainCamera) {
  EventSystem::Get(world).SetScreenSize({800, 600});
  AddTarget("Robot", {0, 0, -10});
  world.Tick(0.02);
  EXPECT_TRUE(IndicatorSystem::Get(world).markers().empty());  // no camera at all

  GameObject* eye = world.CreateGameObject("Eye");
  eye->AddComponent<Camera>();
  // The eye looks along -Z from z = -20, which puts the robot at z = -10 straight behind it.
  eye->transform()->SetPosition({0, 0, -20});  // now the robot is behind it
  world.Tick(0.02);
  ASSERT_EQ(IndicatorSystem::Get(world).markers().size(), 1u);
  const IndicatorProjection& p = IndicatorSystem::Get(world).markers()[0].projection;
  EXPECT_TRUE(p.behind);
  // The marker is centred on the 800-pixel width and sits 40 pixels above the bottom edge, as in
  // the StraightBehind case of the table.
  EXPECT_NEAR(p.screenPosition.x, 400, 0.05f);
  EXPECT_NEAR(p.screenPosition.y, 40, 0.05f);
}

}  // namespace
}  // namespace engine
