/*
 * Checks how anchors, pivot, position and size turn into screen rectangles, and how a canvas picks
 * the scale between its units and pixels. A rect is worked out from its parent's rect, so a change
 * of scale or size higher up carries down to the children. Screen coordinates start at the bottom
 * left with y growing upwards. The table-driven tests cover single rects and scale modes, and the
 * others combine nesting, scaling and point conversion.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Transform.h"
#include "UiTestScene.h"

namespace engine {
namespace {

// Compares within a thousandth of a unit, since the edges come out of several float
// multiplications and additions.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  UiRect expected;  // on the 800 x 600 screen
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, PlacesTheRectInTheCanvas) {
  const LayoutCase& c = GetParam();
  test::UiTestScene ui;
  GameObject* o = ui.world.CreateGameObject("Widget", ui.canvasObject->transform());
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = c.anchorMin;
  rt->anchorMax = c.anchorMax;
  rt->pivot = c.pivot;
  rt->anchoredPosition = c.anchoredPosition;
  rt->sizeDelta = c.sizeDelta;
  // On each axis the size is the parent's size times the anchor span, plus sizeDelta. The pivot
  // point lies between the anchors at the pivot's fraction, moved by anchoredPosition. In
  // StretchOffCentre the width is 800 - 20 = 780 and the pivot is at 400 + 5 = 405, so the rect
  // runs from 405 - 390 = 15 to 795.
  ExpectRect(rt->ScreenRect(), c.expected);
  // size() is in local units. It can be compared with the screen rect here because neither the
  // canvas nor the widget is scaled.
  EXPECT_NEAR(rt->size().x, c.expected.width(), 1e-3f);
  EXPECT_NEAR(rt->size().y, c.expected.height(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayout,
    ::testing::Values(
        LayoutCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {{350, 275}, {450, 325}}},
        LayoutCase{"CentredMoved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50}, {{380, 255}, {480, 305}}},
        LayoutCase{"StretchBothWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {{10, 20}, {790, 580}}},
        LayoutCase{"StretchOffCentre", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, 0}, {{15, 0}, {795, 600}}},
        LayoutCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {{10, 540}, {110, 590}}},
        LayoutCase{"BottomRightCorner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {100, 50}, {{695, 5}, {795, 55}}},
        LayoutCase{"HorizontalBar", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 40}, {{0, 280}, {800, 320}}},
        LayoutCase{"PivotAtCornerOfCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, {{400, 300}, {500, 400}}},
        LayoutCase{"RightHalfPivotOne", {0.5f, 0}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {{400, 0}, {800, 600}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

TEST(RectTransform, ChildLaysOutInItsParentsRectAndScale) {
  test::UiTestScene ui;
  GameObject* panel = ui.Panel("Panel", {100, 100}, {200, 100});
  panel->transform()->SetLocalScale({2, 2, 1});  // about the panel's pivot, its bottom left
  GameObject* child = ui.Panel("Child", {0, 0}, {0, 0}, panel);
  auto* rt = child->GetComponent<RectTransform>();
  rt->anchorMin = {0.5f, 0};
  rt->anchorMax = {1, 1};  // the right half of the panel
  ExpectRect(panel->GetComponent<RectTransform>()->ScreenRect(), {{100, 100}, {500, 300}});
  // The right half of the panel is local x from 100 to 200. Doubled and moved by the panel's
  // corner at 100, it becomes 300 to 500 on screen.
  ExpectRect(rt->ScreenRect(), {{300, 100}, {500, 300}});
  EXPECT_NEAR(rt->size().x, 100, 1e-3f);  // local units stay unscaled
}

TEST(RectTransform, PlainObjectsPassTheirParentsRectOn) {
  test::UiTestScene ui;
  GameObject* panel = ui.Panel("Panel", {100, 100}, {200, 100});
  // The group has no RectTransform, so its child at (10, 10) is placed from the panel's corner and
  // lands at (110, 110).
  GameObject* group = ui.world.CreateGameObject("Group", panel->transform());
  GameObject* child = ui.Panel("Child", {10, 10}, {20, 20}, group);
  ExpectRect(RectTransform::ScreenRectOf(*group), {{100, 100}, {300, 200}});
  ExpectRect(child->GetComponent<RectTransform>()->ScreenRect(), {{110, 110}, {130, 130}});
}

TEST(RectTransform, LocalAndScreenPointsConvertBothWays) {
  test::UiTestScene ui;
  GameObject* panel = ui.Panel("Panel", {100, 100}, {200, 100});
  panel->transform()->SetLocalScale({2, 1, 1});
  auto* rt = panel->GetComponent<RectTransform>();
  EXPECT_EQ(rt->screenPosition(), Vec2(100, 100));
  // Only x is scaled: 100 + 10 * 2 = 120, while y is 100 + 10 = 110. ScreenToLocal must undo
  // exactly this.
  EXPECT_EQ(rt->LocalToScreen({10, 10}), Vec2(120, 110));
  EXPECT_EQ(rt->ScreenToLocal({120, 110}), Vec2(10, 10));
}

struct ScaleCase {
  Canvas::ScaleMode mode;
  Vec2 screen;
  // 0 follows the width ratio, 1 follows the height ratio, and values between blend the two.
  float match;
  float expected;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheScreen) {
  const ScaleCase& c = GetParam();
  World world;
  Canvas* canvas = world.CreateGameObject("Canvas")->AddComponent<Canvas>();
  canvas->scaleMode = c.mode;
  canvas->referenceResolution = {1920, 1080};
  canvas->matchWidthOrHeight = c.match;
  // Set for every row, so the ScaleWithScreenSize rows also show that this factor has no influence
  // in their mode.
  canvas->scaleFactor = 1.5f;
  EXPECT_NEAR(canvas->ScaleFor(c.screen), c.expected, 1e-4f);
}

// The blend is geometric, not an average. At 960 x 1080 the ratios are 0.5 and 1, and half way
// gives sqrt(0.5 * 1) = 0.7071. At 3840 x 540 the ratios 2 and 0.5 cancel out to 1, where an
// average would give 1.25.
INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasScale,
    ::testing::Values(ScaleCase{Canvas::ScaleMode::ScaleWithScreenSize, {1920, 1080}, 0, 1},
                      ScaleCase{Canvas::ScaleMode::ScaleWithScreenSize, {1280, 720}, 0, 2.0f / 3},
                      ScaleCase{Canvas::ScaleMode::ScaleWithScreenSize, {960, 1080}, 0, 0.5f},
                      ScaleCase{Canvas::ScaleMode::ScaleWithScreenSize, {960, 1080}, 1, 1},
                      ScaleCase{Canvas::ScaleMode::ScaleWithScreenSize, {960, 1080}, 0.5f, 0.70710678f},
                      ScaleCase{Canvas::ScaleMode::ScaleWithScreenSize, {3840, 540}, 0.5f, 1},
                      ScaleCase{Canvas::ScaleMode::ConstantPixelSize, {1280, 720}, 0, 1.5f}));

TEST(RectTransform, ScaledCanvasMapsReferenceUnitsToPixels) {
  World world;
  // The screen has the same proportions as the reference, so width and height both give 2/3 and
  // the match setting does not matter.
  EventSystem::Get(world).SetScreenSize({1280, 720});
  GameObject* root = world.CreateGameObject("Canvas");
  root->AddComponent<Canvas>()->referenceResolution = {1920, 1080};
  auto* rt = world.CreateGameObject("Corner", root->transform())->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
  rt->sizeDelta = {300, 150};  // reference units: two thirds of that in pixels
  // 300 x 150 units become 200 x 100 pixels, measured back from the top right corner at (1280,
  // 720).
  ExpectRect(rt->ScreenRect(), {{1080, 620}, {1280, 720}});
  // The canvas's own layout rect stays in reference units: 1280 / (2/3) = 1920.
  EXPECT_NEAR(root->GetComponent<Canvas>()->LayoutFor({1280, 720}).rect.width(), 1920, 1e-2f);
}

}  // namespace
}  // namespace engine
