/*
 * Feeds look movements to a controller on a player body and checks how they are split between the
 * body and its child camera. Sideways movement becomes yaw on the body, and vertical movement
 * becomes pitch on the camera, kept within the limits set by the fixture. The tests also cover
 * scaling, input that is not finite, and taking over the angles that the objects already have.
 */
#include "platform/walker/WalkerCameraController.h"

#include <gtest/gtest.h>

#include "platform/World.h"

namespace engine {
namespace {

class WalkerCameraControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    body = world.CreateGameObject("Player");
    camera = world.CreateGameObject("Camera", body->transform());
    camera->transform()->SetLocalPosition({0, 0.7f, 0});
    look = body->AddComponent<WalkerCameraController>();
    look->cameraTransform = camera->transform();
    look->minimumPitch = -60;
    look->maximumPitch = 70;
    // The camera and the limits are in place before this first tick, and look input comes only
    // after it.
    world.Tick(0.02);
  }

  World world;
  GameObject* body = nullptr;
  GameObject* camera = nullptr;
  WalkerCameraController* look = nullptr;
};

TEST_F(WalkerCameraControllerTest, YawTurnsTheBodyAndPitchTiltsOnlyTheCamera) {
  struct Case {
    float dx, dy;
    float yaw, pitch;
    Vec3 cameraForward;
  } cases[] = {
      {90, 0, -90, 0, {1, 0, 0}},           // a turn to the right faces +X
      {0, 30, -90, 30, {0.866f, 0.5f, 0}},  // then up by 30
      {90, -30, 180, 0, {0, 0, 1}},
      {0, 200, 180, 70, {0, 0.940f, 0.342f}},    // held at the upper limit
      {0, -500, 180, -60, {0, -0.866f, 0.5f}},  // and at the lower one
  };
  // The cases build on one another. Two right turns of 90 take yaw to -90 and then to -180, which
  // the remainder treats as equal to 180, while pitch goes 30, 0, 70 and -60.
  for (const Case& c : cases) {
    look->AddLookDelta(c.dx, c.dy);
    EXPECT_NEAR(std::remainder(look->yaw() - c.yaw, 360.0f), 0, 1e-3);
    EXPECT_NEAR(look->pitch(), c.pitch, 1e-3);
    const Vec3 f = camera->transform()->forward();
    EXPECT_NEAR(f.x, c.cameraForward.x, 2e-3);
    EXPECT_NEAR(f.y, c.cameraForward.y, 2e-3);
    EXPECT_NEAR(f.z, c.cameraForward.z, 2e-3);
    EXPECT_NEAR(body->transform()->forward().y, 0, 1e-5) << "the body never pitches";
  }
}

TEST_F(WalkerCameraControllerTest, SensitivityScalesAndBadInputIsIgnored) {
  look->sensitivity = 0.5f;
  look->AddLookDelta(-40, 20);
  // Moving left raises yaw: -40 at half sensitivity gives +20, and 20 upward gives a pitch of 10.
  EXPECT_NEAR(look->yaw(), 20, 1e-4);
  EXPECT_NEAR(look->pitch(), 10, 1e-4);
  // One bad axis discards the whole movement. The finite 5 would otherwise have changed pitch, and
  // in the next call yaw, by 2.5.
  look->AddLookDelta(NAN, 5);
  look->AddLookDelta(5, INFINITY);
  EXPECT_NEAR(look->yaw(), 20, 1e-4);
  EXPECT_NEAR(look->pitch(), 10, 1e-4);
}

TEST_F(WalkerCameraControllerTest, StartsFromThePosesItFinds) {
  World other;
  GameObject* b = other.CreateGameObject("Player");
  b->transform()->SetEulerAngles({0, 45, 0});
  GameObject* c = other.CreateGameObject("Camera", b->transform());
  c->transform()->SetLocalEulerAngles({-20, 0, 0});
  auto* l = b->AddComponent<WalkerCameraController>();
  l->cameraTransform = c->transform();
  other.Tick(0.02);
  EXPECT_NEAR(l->yaw(), 45, 1e-3);
  EXPECT_NEAR(l->pitch(), -20, 1e-3);
  l->AddLookDelta(0, 0);
  // Local angles read back from 0 to 360 here, so the starting pitch of -20 shows up as 340.
  EXPECT_NEAR(c->transform()->localEulerAngles().x, 340, 1e-2) << "nothing jumps at the first input";
}

}  // namespace
}  // namespace engine
