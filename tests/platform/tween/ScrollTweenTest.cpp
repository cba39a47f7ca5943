#include "platform/tween/ScrollTween.h"

#include <gtest/gtest.h>

#include "../ui/UiTestScene.h"
#include "platform/ui/ScrollRect.h"

namespace engine {
namespace {

TEST(ScrollTweenTest, GlidesTheViewInUnscaledTimeAndStopsWithIt) {
  test::UiTestScene ui;
  GameObject* view = ui.Panel("View", {0, 0}, {200, 100});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = ui.Panel("Content", {0, 0}, {600, 100}, view)->GetComponent<RectTransform>();
  scroll->vertical = false;
  ui.world.time().SetTimeScale(0);  // a paused game: the tween runs on unscaled time

  bool completed = false;
  auto tween = TweenHorizontalPosition(*scroll, 1.0f, 0.2);
  tween->OnComplete([&] { completed = true; });
  ui.world.Tick(0.1);
  const float halfway = scroll->horizontalNormalizedPosition();
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  for (int i = 0; i < 5; ++i) ui.world.Tick(0.05);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
  EXPECT_TRUE(completed);

  // A view destroyed mid-glide ends its tween instead of writing to freed memory.
  auto second = TweenHorizontalPosition(*scroll, 0.0f, 1.0);
  ui.world.Destroy(view);
  ui.world.Tick(0.02);
  ui.world.Tick(0.02);
  EXPECT_FALSE(second->IsActive());
}

}  // namespace
}  // namespace engine
