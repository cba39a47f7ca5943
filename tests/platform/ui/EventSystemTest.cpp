/*
 * Feeds pointer events and named taps into the EventSystem of a small UI scene and checks which
 * object receives them. A press goes to the topmost hit object, is passed up to a button if there
 * is one, and sets the selection; a release on the same button makes the click. The scene counts
 * clicks and remembers the last clicked button, so a test can tell a blocked tap from one that
 * fell through. Other tests query hit order, masks and name lookup directly through Raycast and
 * FindWidget.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

using test::UiTestScene;

TEST(EventSystemClick, PressAndReleaseOnAButtonClicksOnceAndSelectsIt) {
  UiTestScene ui;
  Button* play = ui.AddButton("Play", {100, 100}, {200, 50});
  ui.events.PointerDown(0, {150, 120});
  EXPECT_TRUE(play->isPressed());
  EXPECT_EQ(ui.events.currentSelectedGameObject(), play->gameObject());  // set by the press
  EXPECT_EQ(ui.clicks, 0);
  // The release point differs from the press point. What counts is that both lie on the same
  // button.
  ui.events.PointerUp(0, {160, 130});
  EXPECT_FALSE(play->isPressed());
  EXPECT_EQ(ui.clicks, 1);
  EXPECT_EQ(ui.events.currentSelectedGameObject(), play->gameObject());
}

TEST(EventSystemClick, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
  UiTestScene ui;
  Button* a = ui.AddButton("A", {0, 0}, {100, 100});
  ui.AddButton("B", {200, 0}, {100, 100});
  ui.events.PointerDown(0, {50, 50});
  ui.events.PointerUp(0, {250, 50});
  EXPECT_EQ(ui.clicks, 0);
  EXPECT_FALSE(a->isPressed());
  // Selection follows the press, so A stays selected although the release on B cancelled the
  // click.
  EXPECT_EQ(ui.events.currentSelectedGameObject(), a->gameObject());
}

TEST(EventSystemClick, PressOnNothingClearsTheSelection) {
  UiTestScene ui;
  Button* a = ui.AddButton("A", {0, 0}, {100, 100});
  ui.Tap({50, 50});
  ASSERT_EQ(ui.events.currentSelectedGameObject(), a->gameObject());
  ui.Tap({500, 500});
  EXPECT_EQ(ui.events.currentSelectedGameObject(), nullptr);
}

TEST(EventSystemClick, LabelOnTopPassesThePressToItsButton) {
  UiTestScene ui;
  Button* b = ui.AddButton("Buy", {0, 0}, {200, 100});
  // The label is a child that covers the whole button, so the tap lands on the label's area and
  // has to find the button among its parents.
  ui.Panel("Label", {0, 0}, {200, 100}, b->gameObject(), false)->AddComponent<Text>()->text = "Buy";
  ui.Tap({100, 50});
  EXPECT_EQ(ui.clicks, 1);
  EXPECT_EQ(ui.events.currentSelectedGameObject(), b->gameObject());
}

TEST(EventSystemClick, EachPointerClicksOnItsOwn) {
  UiTestScene ui;
  Button* a = ui.AddButton("A", {0, 0}, {100, 100});
  Button* b = ui.AddButton("B", {200, 0}, {100, 100});
  ui.events.PointerDown(1, {50, 50});
  ui.events.PointerDown(2, {250, 50});
  // Presses are tracked by pointer id: lifting pointer 1 clicks A and leaves B held by pointer 2.
  ui.events.PointerUp(1, {50, 50});
  EXPECT_EQ(ui.lastClicked, a);
  EXPECT_TRUE(b->isPressed());
  ui.events.PointerUp(2, {250, 50});
  EXPECT_EQ(ui.lastClicked, b);
  EXPECT_EQ(ui.clicks, 2);
}

// A button over a background button; each case spoils the top one and says where a tap lands.
struct BlockCase {
  const char* name;
  // A plain function pointer is enough because the lambdas below capture nothing.
  void (*spoil)(GameObject& top);
  bool reachesBackground;  // the tap falls through to the button below
};

class EventSystemBlocking : public ::testing::TestWithParam<BlockCase> {};

TEST_P(EventSystemBlocking, DecidesWhetherTheTopButtonTakesTheTap) {
  UiTestScene ui;
  Button* below = ui.AddButton("Below", {0, 0}, {400, 400});
  Button* top = ui.AddButton("Top", {100, 100}, {100, 100});
  GetParam().spoil(*top->gameObject());
  // The point (150, 150) lies inside both buttons, the top one spanning 100 to 200 on both axes,
  // so the result depends only on what the case did to the top button.
  ui.Tap({150, 150});
  EXPECT_EQ(ui.lastClicked == below, GetParam().reachesBackground);
  EXPECT_NE(ui.lastClicked, top);
  // When the tap is swallowed, neither button may react. A top button that cannot be used still
  // covers the one below it.
  if (!GetParam().reachesBackground) {
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_EQ(ui.events.currentSelectedGameObject(), nullptr);  // a non-interactable press selects nothing
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventSystemBlocking,
    ::testing::Values(
        BlockCase{"NotInteractable", [](GameObject& o) { o.GetComponent<Button>()->interactable = false; }, false},
        BlockCase{"GroupNotInteractable", [](GameObject& o) { o.AddComponent<CanvasGroup>()->interactable = false; }, false},
        BlockCase{"GroupNotBlocking",
                  [](GameObject& o) {
                    auto* g = o.AddComponent<CanvasGroup>();
                    g->blocksRaycasts = false;
                  },
                  true},
        BlockCase{"ParentGroupNotBlocking",
                  [](GameObject& o) {
                    // The group sits on a new parent of the top button.
                    GameObject* holder = o.world().CreateGameObject("Holder", o.transform()->parent());
                    // The holder has no RectTransform, so it hands its parent's rect on and the
                    // group is the one thing it adds above the button.
                    holder->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                    o.transform()->SetParent(holder->transform(), false);
                  },
                  true},
        BlockCase{"Inactive", [](GameObject& o) { o.SetActive(false); }, true},
        BlockCase{"NoRaycastTarget", [](GameObject& o) { o.GetComponent<Image>()->raycastTarget = false; }, true},
        BlockCase{"ImageDisabled", [](GameObject& o) { o.GetComponent<Image>()->SetEnabled(false); }, true},
        BlockCase{"DisabledGroupHasNoEffect",
                  [](GameObject& o) {
                    auto* g = o.AddComponent<CanvasGroup>();
                    g->blocksRaycasts = false;
                    g->interactable = false;
                    g->SetEnabled(false);
                    // The button itself is made non-interactable, so it should swallow the tap. If
                    // the disabled group still counted, its blocksRaycasts = false would let the
                    // tap through to the background and the case would fail.
                    o.GetComponent<Button>()->interactable = false;
                  },
                  false}),
    [](const ::testing::TestParamInfo<BlockCase>& p) { return std::string(p.param.name); });

TEST(EventSystemClick, ParentGroupMakesChildrenNotInteractableUnlessTheyIgnoreIt) {
  UiTestScene ui;
  GameObject* panel = ui.Panel("Panel", {0, 0}, {400, 400});
  panel->AddComponent<CanvasGroup>()->interactable = false;
  Button* locked = ui.AddButton("Locked", {0, 0}, {100, 100}, panel);
  Button* free = ui.AddButton("Free", {200, 0}, {100, 100}, panel);
  // The button's own group cuts off the panel's group, and its own settings are left at their
  // defaults, which allow interaction.
  free->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  EXPECT_FALSE(locked->IsInteractable());
  EXPECT_TRUE(free->IsInteractable());
  ui.Tap({50, 50});
  ui.Tap({250, 50});
  EXPECT_EQ(ui.clicks, 1);
  EXPECT_EQ(ui.lastClicked, free);
}

TEST(EventSystemHitTest, LaterSiblingsAndHigherSortOrdersAreOnTop) {
  UiTestScene ui;
  GameObject* first = ui.Panel("First", {0, 0}, {100, 100});
  GameObject* second = ui.Panel("Second", {50, 0}, {100, 100});
  GameObject* child = ui.Panel("Child", {0, 0}, {20, 20}, first);
  // First covers x from 0 to 100 and Second from 50 to 150, so both contain x = 75 and the later
  // sibling wins. At (10, 10) a child beats its parent, and (25, 50) lies outside both the child
  // and Second.
  EXPECT_EQ(ui.events.Raycast({75, 50}), second);
  EXPECT_EQ(ui.events.Raycast({10, 10}), child);
  EXPECT_EQ(ui.events.Raycast({25, 50}), first);

  GameObject* overlayRoot = ui.world.CreateGameObject("Overlay");
  Canvas* overlay = overlayRoot->AddComponent<Canvas>();
  overlay->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  overlay->sortOrder = 5;
  GameObject* cover = ui.Panel("Cover", {0, 0}, {800, 600}, overlayRoot);
  // The canvas sort order is compared before the position in the tree: at 5 the full-screen cover
  // hides the panels, and at -1 the same cover lies beneath them.
  EXPECT_EQ(ui.events.Raycast({75, 50}), cover);
  overlay->sortOrder = -1;
  EXPECT_EQ(ui.events.Raycast({75, 50}), second);
  overlay->SetEnabled(false);
  // The point (700, 500) is covered by nothing but the overlay's panel, so a null result shows
  // that a disabled canvas takes no hits. It is also left out of canvases().
  EXPECT_EQ(ui.events.Raycast({700, 500}), nullptr);
  EXPECT_EQ(ui.events.canvases(), std::vector<Canvas*>{ui.canvas});
}

TEST(EventSystemHitTest, MaskClipsItsChildrenButNotOnceDisabled) {
  UiTestScene ui;
  GameObject* view = ui.Panel("View", {100, 100}, {100, 100});
  Mask* mask = view->AddComponent<Mask>();
  GameObject* content = ui.Panel("Content", {0, 0}, {400, 100}, view);
  // The content spans x from 100 to 500 but the masking view ends at 200. A hit at 150 is inside
  // both, while one at 350 is inside the content alone.
  EXPECT_EQ(ui.events.Raycast({150, 150}), content);
  EXPECT_EQ(ui.events.Raycast({350, 150}), nullptr);  // content outside the mask
  mask->SetEnabled(false);
  EXPECT_EQ(ui.events.Raycast({350, 150}), content);
}

TEST(EventSystemHitTest, ObjectsOutsideCanvasesAndTemplatesAreNotHit) {
  UiTestScene ui;
  GameObject* loose = ui.world.CreateGameObject("Loose");
  auto* rt = loose->AddComponent<RectTransform>();
  rt->sizeDelta = {800, 600};
  // The object has a rect and an image, as a hittable panel does, and lacks just a canvas above
  // it.
  loose->AddComponent<Image>();
  EXPECT_EQ(ui.events.Raycast({10, 10}), nullptr);
}

TEST(EventSystemTap, TapsAWidgetByNameOrPath) {
  UiTestScene ui;
  GameObject* shop = ui.Panel("Shop", {0, 0}, {400, 300});
  GameObject* settings = ui.Panel("Settings", {400, 0}, {400, 300});
  Button* shopClose = ui.AddButton("Close", {0, 0}, {50, 50}, shop);
  Button* settingsClose = ui.AddButton("Close", {0, 0}, {50, 50}, settings);

  // Both panels hold a button called Close, so the parent's name in the path decides between them.
  // A leading slash is accepted as well.
  EXPECT_EQ(ui.events.Tap("Settings/Close"), EventSystem::TapResult::Clicked);
  EXPECT_EQ(ui.lastClicked, settingsClose);
  EXPECT_EQ(ui.events.currentSelectedGameObject(), settingsClose->gameObject());
  EXPECT_EQ(ui.events.Tap("/Shop/Close"), EventSystem::TapResult::Clicked);
  EXPECT_EQ(ui.lastClicked, shopClose);

  // With one panel hidden the plain name finds the one that is left.
  settings->SetActive(false);
  EXPECT_EQ(ui.events.FindWidget("Close"), shopClose->gameObject());
  EXPECT_EQ(ui.events.Tap("Settings/Close"), EventSystem::TapResult::NotFound);
  // The failed lookup must not fall back to the other Close button, so the count stays at the two
  // earlier clicks.
  EXPECT_EQ(ui.clicks, 2);
}

TEST(EventSystemTap, PrefersTheCopyATapWouldReach) {
  UiTestScene ui;
  Button* hiddenUnder = ui.AddButton("Ok", {0, 0}, {100, 100});
  ui.Panel("Curtain", {0, 0}, {200, 200});
  Button* visible = ui.AddButton("Ok", {300, 0}, {100, 100});
  // The first Ok lies under the 200 x 200 curtain, so the search passes over it although it comes
  // first in the tree.
  EXPECT_EQ(ui.events.FindWidget("Ok"), visible->gameObject());
  EXPECT_EQ(ui.events.Tap("Ok"), EventSystem::TapResult::Clicked);
  EXPECT_EQ(ui.lastClicked, visible);
  visible->gameObject()->SetActive(false);
  Log::Capture log;
  // With the reachable copy hidden, the covered one is still found, which gives Blocked and not
  // NotFound. The log names the object in the way.
  EXPECT_EQ(ui.events.Tap("Ok"), EventSystem::TapResult::Blocked);  // the curtain takes it
  EXPECT_TRUE(log.Contains("Curtain"));
  EXPECT_NE(ui.lastClicked, hiddenUnder);
}

TEST(EventSystemTap, ReportsANonInteractableWidget) {
  UiTestScene ui;
  Button* b = ui.AddButton("Claim", {0, 0}, {100, 100});
  b->interactable = false;
  // The widget is found and nothing covers it, so the refusal is reported apart from NotFound and
  // Blocked.
  EXPECT_EQ(ui.events.Tap("Claim"), EventSystem::TapResult::NotInteractable);
  EXPECT_EQ(ui.clicks, 0);
  EXPECT_EQ(EnumName(EventSystem::TapResult::NotInteractable), "NotInteractable");
}

TEST(EventSystemPointers, CancelLetsGoWithoutClicking) {
  UiTestScene ui;
  Button* b = ui.AddButton("A", {0, 0}, {100, 100});
  ui.events.PointerDown(3, {50, 50});
  ui.events.CancelPointers();
  EXPECT_FALSE(b->isPressed());
  EXPECT_FALSE(ui.events.IsPointerDown(3));
  // Cancelling has already dropped the press, so a late release for the same pointer finds nothing
  // to click.
  ui.events.PointerUp(3, {50, 50});
  EXPECT_EQ(ui.clicks, 0);
}

TEST(EventSystemPointers, ButtonDestroyedWhilePressedIsForgotten) {
  UiTestScene ui;
  Button* b = ui.AddButton("A", {0, 0}, {100, 100});
  ui.events.PointerDown(0, {50, 50});
  ui.world.Destroy(b->gameObject());
  // Destroy takes effect at the end of a frame, so the tick is needed for the button to be gone
  // before the pointer is released.
  ui.world.Tick(0.02);
  ui.events.PointerUp(0, {50, 50});
  EXPECT_EQ(ui.clicks, 0);
  EXPECT_EQ(ui.events.currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace engine
