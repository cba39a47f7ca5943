/*
 * Exercises a scroll view through its normalised position, through pointer drags and through the
 * frames that follow a release. Pointer moves shift the content at once, whereas inertia,
 * spring-back and change notifications happen in World::Tick. Tests therefore have to run frames
 * before they look at those. The content's anchoredPosition is the shared state: the position is
 * read back from it, so tests may also write it directly.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "platform/ui/Mask.h"

namespace engine {
namespace {

// A 200 x 100 view at (100, 100) over content 600 wide: 400 units of it hidden.
class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() {
    view = ui.Panel("View", {100, 100}, {200, 100});
    view->AddComponent<Mask>();
    scroll = view->AddComponent<ScrollRect>();
    contentObject = ui.Panel("Content", {0, 0}, {600, 100}, view);
    content = contentObject->GetComponent<RectTransform>();
    scroll->content = content;
    scroll->vertical = false;
    // Keeps the horizontal part of each notification, so a test can check both how often the event
    // was raised and with what value.
    scroll->onValueChanged.Subscribe([this](Vec2 p) { changes.push_back(p.x); });
  }

  // Drags one pointer from `from` by `step` each frame for `frames` frames, then lets go.
  void Fling(Vec2 from, Vec2 step, int frames) {
    ui.events.PointerDown(0, from);
    Vec2 at = from;
    for (int i = 0; i < frames; ++i) {
      at += step;
      // The move comes before the tick so that each frame sees a fresh offset from which to
      // measure the velocity.
      ui.events.PointerMove(0, at);
      ui.world.Tick(0.02);
    }
    // No frame runs after the release, so callers see the content and the velocity as they were
    // when the pointer was let go.
    ui.events.PointerUp(0, at);
  }

  test::UiTestScene ui;
  GameObject* view;
  GameObject* contentObject;
  ScrollRect* scroll;
  RectTransform* content;
  std::vector<float> changes;
};

TEST_F(ScrollRectTest, NormalisedPositionPlacesTheContent) {
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  scroll->SetHorizontalNormalizedPosition(0.5f);
  // The offset is minus the position times the hidden width: 0.5 * 400 = 200 to the left. At that
  // point the centres of content and view coincide.
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -200);
  EXPECT_FLOAT_EQ(content->ScreenRect().center().x, view->GetComponent<RectTransform>()->ScreenRect().center().x);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -400);
  content->anchoredPosition.x = -100;
  // An offset of -100 out of 400 hidden units reads as 0.25, without a call to the setter.
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollRectTest, NormalisedPositionIsClampedToTheEnds) {
  scroll->SetHorizontalNormalizedPosition(1.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -400);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
  scroll->SetHorizontalNormalizedPosition(-2);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
  content->anchoredPosition.x = 50;  // pulled past the start
  // The reading is clamped too, so an overscrolled view still reports 0.
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, VerticalPositionOneShowsTheTop) {
  scroll->horizontal = false;
  scroll->vertical = true;
  // 300 units of height in a view of 100 leave 200 hidden. Position 1 lowers the content by that
  // amount, so its top edge meets the view's.
  content->sizeDelta = {200, 300};
  scroll->SetNormalizedPosition({0, 1});
  EXPECT_FLOAT_EQ(content->ScreenRect().max.y, 200);  // the content's top at the view's top
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAfterTheThreshold) {
  ui.events.PointerDown(0, {250, 150});
  ui.events.PointerMove(0, {245, 150});  // under the 10-pixel threshold
  EXPECT_FALSE(scroll->isDragging());
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
  // The pointer is now exactly 10 pixels from the press, which is enough to start the drag.
  ui.events.PointerMove(0, {240, 150});
  EXPECT_TRUE(scroll->isDragging());
  ui.events.PointerMove(0, {150, 170});
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -100);  // the whole way from the press
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);     // not vertical
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
  ui.events.PointerUp(0, {150, 170});
  EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectTest, DragThatStartsOnAButtonInTheListDoesNotClickIt) {
  // The entry covers x from 200 to 300 on screen. After the drag of -50 it covers 150 to 250, so
  // the release at 200 is over it and only the drag can be what prevents the click. The later tap
  // at 220 shows that the button still works.
  Button* entry = ui.AddButton("Entry", {100, 0}, {100, 100}, contentObject);
  ui.events.PointerDown(0, {250, 150});
  EXPECT_TRUE(entry->isPressed());
  ui.events.PointerMove(0, {200, 150});
  EXPECT_FALSE(entry->isPressed());
  ui.events.PointerUp(0, {200, 150});  // over the button again, after the drag
  EXPECT_EQ(ui.clicks, 0);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -50);
  ui.Tap({220, 150});
  EXPECT_EQ(ui.clicks, 1);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAfterReleaseUntilStopped) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  // Ten units per 0.02 second frame is about -500 units per second. The check below asks for just
  // -100, which leaves room for smoothing.
  Fling({280, 150}, {-10, 0}, 6);
  const float released = content->anchoredPosition.x;
  EXPECT_LT(scroll->velocity().x, -100);
  ui.world.Tick(0.02);
  ui.world.Tick(0.02);
  const float coasted = content->anchoredPosition.x;
  EXPECT_LT(coasted, released - 1);

  scroll->StopMovement();
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
  for (int i = 0; i < 5; ++i) ui.world.Tick(0.02);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, coasted);
}

TEST_F(ScrollRectTest, ClampedInertiaStopsAtTheEnd) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  // 0.9 puts the content at -360, so 40 units remain while the fling pulls by 150. Both the drag
  // and the inertia run into the end.
  scroll->SetHorizontalNormalizedPosition(0.9f);
  Fling({280, 150}, {-30, 0}, 5);
  for (int i = 0; i < 50; ++i) ui.world.Tick(0.02);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -400);
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
}

TEST_F(ScrollRectTest, ElasticOverscrollSpringsBack) {
  // Four steps of 30 move the pointer by 120, so an undamped pull would put the content at 120.
  Fling({120, 150}, {30, 0}, 4);  // pulls the content right, past its start
  EXPECT_GT(content->anchoredPosition.x, 0);
  EXPECT_LT(content->anchoredPosition.x, 120);  // the pull is damped
  // 100 frames give the spring two seconds to settle, and the result is compared with a tolerance
  // because it approaches 0 gradually.
  for (int i = 0; i < 100; ++i) ui.world.Tick(0.02);
  EXPECT_NEAR(content->anchoredPosition.x, 0, 0.01f);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ValueChangedIsRaisedInTheFramesThatMovedIt) {
  ui.world.Tick(0.02);  // the first frame reports where it starts
  ASSERT_EQ(changes.size(), 1u);
  ui.world.Tick(0.02);
  EXPECT_EQ(changes.size(), 1u);
  scroll->SetHorizontalNormalizedPosition(0.25f);
  EXPECT_EQ(changes.size(), 1u);  // reported at the end of the frame
  ui.world.Tick(0.02);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_FLOAT_EQ(changes.back(), 0.25f);
  // The content stays at -100, but 1000 - 200 = 800 units are now hidden, so the position falls
  // from 0.25 to 0.125 although nothing scrolled.
  content->sizeDelta.x = 1000;  // a longer list moves the position too
  ui.world.Tick(0.02);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_FLOAT_EQ(changes.back(), 100.0f / 800);
}

TEST_F(ScrollRectTest, DisabledScrollViewIgnoresDrags) {
  scroll->SetEnabled(false);
  ui.events.PointerDown(0, {250, 150});
  // 100 pixels is far past the drag threshold, so the content stays put because the view is
  // disabled, not because the move was too short.
  ui.events.PointerMove(0, {150, 150});
  ui.events.PointerUp(0, {150, 150});
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
}

}  // namespace
}  // namespace engine
