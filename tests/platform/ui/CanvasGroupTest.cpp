/*
 * Builds three nested panels with groups on the outer two, then switches the groups' flags in turn
 * to check how the static CanvasGroup queries combine the groups from an object up to the root.
 */
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace engine {
namespace {

TEST(CanvasGroup, AlphaAndInteractionMultiplyDownTheTree) {
  test::UiTestScene ui;
  GameObject* screen = ui.Panel("Screen", {0, 0}, {800, 600});
  GameObject* panel = ui.Panel("Panel", {0, 0}, {400, 300}, screen);
  GameObject* entry = ui.Panel("Entry", {0, 0}, {100, 100}, panel);
  CanvasGroup* outer = screen->AddComponent<CanvasGroup>();
  CanvasGroup* inner = panel->AddComponent<CanvasGroup>();
  outer->alpha = 0.5f;
  inner->alpha = 0.65f;
  // The entry has no group of its own and gets 0.5 * 0.65 = 0.325 from its ancestors, while the
  // screen sits above the inner group and keeps 0.5.
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*entry), 0.325f);
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*screen), 0.5f);
  EXPECT_TRUE(CanvasGroup::InteractableAt(*entry));

  outer->interactable = false;
  outer->blocksRaycasts = false;
  EXPECT_FALSE(CanvasGroup::InteractableAt(*entry));
  EXPECT_FALSE(CanvasGroup::BlocksRaycastsAt(*entry));

  inner->ignoreParentGroups = true;  // the panel's group alone decides for its subtree
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*entry), 0.65f);
  EXPECT_TRUE(CanvasGroup::InteractableAt(*entry));
  EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(*entry));

  inner->SetEnabled(false);  // a disabled group neither counts nor cuts off its parents
  // The inner group still has ignoreParentGroups set, yet the outer group's alpha and its
  // interactable = false reach the entry again.
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*entry), 0.5f);
  EXPECT_FALSE(CanvasGroup::InteractableAt(*entry));
}

}  // namespace
}  // namespace engine
