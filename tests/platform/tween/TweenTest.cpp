/*
 * Runs tweens on a World that advances in steps of 0.02 seconds, so a duration translates directly
 * into a number of frames. A tween reads its start through the getter, and each World::Tick lets
 * the TweenSystem write the eased value through the setter until the tween completes, is killed or
 * loses its target. The tests watch the value, the number of writes and the completion handler to
 * tell these endings apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace engine {
namespace {

// A value tweened the way a scroll view's horizontal position is: through a getter and a setter.
class TweenTest : public ::testing::Test {
 protected:
  // The getter and setter capture the fixture itself, so tweens made in one test share the same
  // value, and the last one to write wins.
  std::shared_ptr<Tween> To(float end, double duration) {
    return TweenSystem::Get(world).To([this] { return value; },
                                      [this](float v) {
                                        value = v;
                                        ++sets;
                                      },
                                      end, duration);
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(0.02);
  }

  World world;
  float value = 0.2f;
  // Counts setter calls, because a finished tween that kept writing its end value would leave the
  // value unchanged and go unnoticed.
  int sets = 0;
};

TEST_F(TweenTest, ReachesItsEndValueExactlyAtTheDurationAndCompletesOnce) {
  auto tween = To(0.7f, 0.3);
  int completions = 0;
  tween->SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  EXPECT_FLOAT_EQ(tween->startValue(), 0.2f);
  // 14 frames are 0.28 of the 0.3 seconds, so a linear tween has covered 14/15 of the way from 0.2
  // to 0.7. The 15th frame reaches the duration.
  Tick(14);
  EXPECT_TRUE(tween->IsActive());
  EXPECT_NEAR(value, 0.2f + 0.5f * 14 / 15, 1e-5f);
  EXPECT_EQ(completions, 0);
  Tick();
  EXPECT_EQ(value, 0.7f);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_EQ(completions, 1);
  const int setsAtEnd = sets;
  Tick(10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(sets, setsAtEnd) << "a finished tween no longer sets";
  EXPECT_EQ(TweenSystem::Get(world).activeCount(), 0u);
}

TEST_F(TweenTest, TheEaseShapesTheWayThereButNotTheEnd) {
  auto tween = To(1.2f, 0.2);  // default OutQuad
  EXPECT_EQ(tween->ease(), Ease::OutQuad);
  Tick(5);
  // OutQuad at t = 0.5 gives 1 - 0.5^2 = 0.75, and the distance is 1.0, so the value is 0.95.
  EXPECT_NEAR(value, 0.2f + 1.0f * 0.75f, 1e-5f) << "halfway in time is three quarters of the way";
  Tick(5);
  EXPECT_EQ(value, 1.2f);
}

TEST_F(TweenTest, KillStopsItWhereItIsWithoutCompleting) {
  auto tween = To(1.2f, 0.2);
  int completions = 0;
  tween->OnComplete([&] { ++completions; });
  Tick(3);
  const float at = value;
  tween->Kill();
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FALSE(tween->IsComplete());
  Tick(20);
  EXPECT_EQ(value, at);
  EXPECT_EQ(completions, 0);
  tween->Kill(true);
  EXPECT_EQ(completions, 0) << "a killed tween cannot be completed afterwards";
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  auto tween = To(1.2f, 0.2);
  int completions = 0;
  tween->OnComplete([&] { ++completions; });
  Tick();
  tween->Kill(true);
  // No frame runs after the kill: Kill(true) writes the end value and calls the handler before it
  // returns.
  EXPECT_EQ(value, 1.2f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, GameTimeTweensHoldWhilePausedUnscaledOnesRun) {
  float other = 0;
  auto paused = To(1.0f, 0.1);
  auto unscaled = TweenSystem::Get(world).To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.1);
  unscaled->SetUnscaledTime();
  // Five frames of 0.02 seconds add up to the 0.1 duration, but with a time scale of 0 that time
  // passes only for the unscaled tween.
  world.time().SetTimeScale(0);
  Tick(5);
  EXPECT_EQ(value, 0.2f);
  EXPECT_EQ(other, 1.0f);
  EXPECT_TRUE(unscaled->IsComplete());
  EXPECT_TRUE(paused->IsActive());
}

TEST_F(TweenTest, ATweenOnADestroyedTargetIsKilledBeforeItTouchesIt) {
  GameObject* scroll = world.CreateGameObject("Scroll");
  auto tween = To(1.0f, 0.2);
  tween->SetTarget(scroll);
  Tick(2);
  world.Destroy(scroll);
  Tick();  // destroyed at the end of this frame
  // The count is taken after the frame that destroys the object, since a write during that frame
  // is still legitimate.
  const int setsBefore = sets;
  Tick(20);
  EXPECT_EQ(sets, setsBefore);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FALSE(tween->IsComplete());
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  GameObject* a = world.CreateGameObject("A");
  GameObject* b = world.CreateGameObject("B");
  auto ta = To(1.0f, 0.2);
  ta->SetTarget(a);
  auto tb = To(1.0f, 0.2);
  tb->SetTarget(b);
  EXPECT_EQ(TweenSystem::Get(world).Kill(a), 1u);
  EXPECT_FALSE(ta->IsActive());
  EXPECT_TRUE(tb->IsActive());
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstFrame) {
  auto tween = To(0.9f, 0);
  // Creating the tween does not finish it, even with no duration, which leaves the caller time to
  // attach a handler before the first frame.
  EXPECT_TRUE(tween->IsActive());
  Tick();
  EXPECT_EQ(value, 0.9f);
  EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, ACompletionHandlerCanStartTheNextTween) {
  auto first = To(1.0f, 0.04);
  first->SetEase(Ease::Linear);
  std::shared_ptr<Tween> second;
  first->OnComplete([&] {
    second = To(0.0f, 0.04);
    second->SetEase(Ease::Linear);
  });
  // The handler runs inside the second frame and adds a tween while the system is updating. The
  // new tween must not move the value in that same frame, so it still reads 1.0 here and needs two
  // frames of its own.
  Tick(2);
  EXPECT_EQ(value, 1.0f);
  ASSERT_TRUE(second);
  Tick(2);
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(second->IsComplete());
}

TEST_F(TweenTest, WithoutASetterItIsKilledAtOnceAndLogged) {
  Log::Capture capture;
  // A usable tween object comes back even on failure, so callers can chain without checking for
  // null.
  auto tween = TweenSystem::Get(world).To([] { return 0.0f; }, nullptr, 1, 1);
  EXPECT_FALSE(tween->IsActive());
  tween->SetEase(Ease::InQuad).SetUnscaledTime();  // chained calls stay safe
  Tick();
  EXPECT_TRUE(capture.Contains("needs a setter"));
  EXPECT_EQ(TweenSystem::Get(world).activeCount(), 0u);
}

}  // namespace
}  // namespace engine
