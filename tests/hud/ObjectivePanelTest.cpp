/*
 * Checks the panel shown between choosing a level and playing it: its texts and picture, the
 * delayed play button, and the recommended tools that can be bought for coins or claimed by an ad.
 * Open sets the current level and switches the game state, then hands back the panel once its
 * first frame has run. The tests compare it with the level data from LevelManager and with the
 * profile in UserPrefs, which purchases change. Messages to the player are found by searching the
 * world for an active Note.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "core/LevelManager.h"
#include "economy/ItemPurchase.h"
#include "core/Note.h"
#include "platform/Enum.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

class ObjectivePanelTest : public hud_testing::GameRun {
 protected:
  /// A level's panel as it opens, before its play button is back.
  ObjectivePanel* Open(int level) {
    // The state change opens whichever level the profile names, so the level has to be written
    // first.
    UserPrefs::player.CurrentLevel = level;
    Manager()->ChangeState(GameState::GamePlay);
    // An EXPECT, because a function that returns a value cannot use ASSERT. After a timeout the
    // result is null, which is why callers check the pointer before using it.
    EXPECT_TRUE(Until([&] { return Objective() != nullptr; }, 20));
    Frames(1);  // its buttons are wired when it first starts
    return Objective();
  }
  // Refers into the level manager's own data and does not copy it. The level must exist, since the
  // pointer is dereferenced unchecked.
  const LevelBO& Info(int level) { return *LevelManager::Instance(world())->GetLevel(level); }
  Note* OpenDialogue() {
    // Inactive notes are passed over, so null means that no dialogue is on screen, not that none
    // exists.
    for (Note* note : world().FindObjectsOfType<Note>())
      if (note->gameObject()->activeInHierarchy()) return note;
    return nullptr;
  }
};

TEST_F(ObjectivePanelTest, ShowsTheLevelTypesItsObjectiveAndOffersPlayAfterASecond) {
  ObjectivePanel* panel = Open(6);
  ASSERT_NE(panel, nullptr);
  const LevelBO& level = Info(6);
  EXPECT_EQ(panel->lvlName->text, level.levelName);
  EXPECT_EQ(panel->lvlNo->text, "LEVEL 6");
  EXPECT_EQ(panel->lvlImage->sprite, "pictures/levels/Level6.png");
  EXPECT_FALSE(Shown(panel->playBtn));
  Seconds(0.2);
  EXPECT_LT(panel->objectiveLbl->text.size(), level.levelObjective.size()) << "typed letter by letter";
  // A search that may match only at position 0 is a prefix test: whatever has been typed so far
  // must be the beginning of the objective.
  EXPECT_EQ(level.levelObjective.rfind(panel->objectiveLbl->text, 0), 0u);
  // Added to the 0.2 seconds before, this gives 0.9, just short of the button's one second. The
  // next 0.2 brings it to 1.1.
  Seconds(0.7);
  EXPECT_FALSE(Shown(panel->playBtn)) << "hidden for the first second";
  Seconds(0.2);
  EXPECT_TRUE(Shown(panel->playBtn));
  ASSERT_TRUE(Until([&] { return panel->objectiveLbl->text == level.levelObjective; }, 20));
}

TEST_F(ObjectivePanelTest, TheTutorialShowsOnlyItsName) {
  ObjectivePanel* panel = Open(0);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->lvlName->text, Info(0).levelName);
  EXPECT_FALSE(panel->lvlImage->gameObject()->activeInHierarchy());
  EXPECT_FALSE(panel->lvlNo->gameObject()->activeInHierarchy());
}

TEST_F(ObjectivePanelTest, RecommendedToolsShowTheirPictureAndPriceAndAnOwnedOneIsGreyedOut) {
  const LevelBO& level = Info(3);
  ASSERT_GE(level.recommendedItems.size(), 3u);
  // The enum's name serves both as the tool's key in the profile and as the file name of its
  // picture.
  const std::string owned(engine::EnumName(level.recommendedItems[0]));
  // The tool is credited before the panel opens, so that the panel already finds it owned when it
  // sets up its buttons.
  UserPrefs::UpdateData(owned, 1, false);
  ObjectivePanel* panel = Open(3);
  ASSERT_NE(panel, nullptr);
  const engine::Ref<engine::Button> buttons[] = {panel->itemOneBtn, panel->itemTwoBtn, panel->itemThreeBtn};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    auto* purchase = buttons[k]->GetComponent<ItemPurchase>();
    auto* group = buttons[k]->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Only the first tool was credited, so it alone must be dimmed and locked. The other two keep
    // full opacity and take presses.
    if (k == 0) {
      EXPECT_FLOAT_EQ(group->alpha, 0.65f);
      EXPECT_FALSE(buttons[k]->IsInteractable());
      continue;
    }
    EXPECT_EQ(purchase->inGameStore.itemType, level.recommendedItems[k]);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(buttons[k]->IsInteractable());
  }
  EXPECT_EQ(panel->itemThreePriceLbl->text, "250");
  EXPECT_EQ(panel->itemOneImg->sprite, "pictures/items/" + owned + ".png");
}

TEST_F(ObjectivePanelTest, BuyingForCoinsRoundsHalvesToEvenAndRefusesWhatThePlayerCannotPay) {
  // The price is compared unrounded but charged rounded to even. At 2.5, two coins are refused
  // although the charge would be 2, and three coins pay 2 and leave 1. At 3.5, four coins pay 4
  // and leave nothing; rounding down would have left 1.
  const struct {
    float price;
    int coins;
    bool bought;
    int coinsAfter;
  } cases[] = {{2.5f, 2, false, 2}, {2.5f, 3, true, 1}, {3.5f, 4, true, 0}, {250, 249, false, 249}};
  const std::string tool(engine::EnumName(Info(3).recommendedItems[2]));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price << " with " << c.coins);
    ObjectivePanel* panel = Open(3);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Until([&] { return Shown(panel->playBtn); }, 2));
    // Coins and price are replaced after the panel has opened, so the purchase has to read both at
    // the moment of the press.
    UserPrefs::player.Coins = c.coins;
    const int owned = UserPrefs::GetDataInfo(tool);
    panel->itemThreeBtn->GetComponent<ItemPurchase>()->inGameStore.price = c.price;
    ASSERT_NO_FATAL_FAILURE(Press(panel->itemThreeBtn));
    EXPECT_EQ(UserPrefs::player.Coins, c.coinsAfter);
    EXPECT_EQ(UserPrefs::GetDataInfo(tool), owned + (c.bought ? 1 : 0));
    EXPECT_EQ(panel->itemThreeBtn->IsInteractable(), !c.bought);
    Note* dialogue = OpenDialogue();
    EXPECT_EQ(dialogue != nullptr, !c.bought);
    if (dialogue) {
      EXPECT_EQ(dialogue->message->text, "You don't have enough coins to purchase this item!");
      // Removed so that the next case does not find this refusal still open and take it for its
      // own.
      world().Destroy(dialogue->gameObject());
    }
    // Back to level selection; the next case opens the level afresh.
    ASSERT_NO_FATAL_FAILURE(Press(panel->backBtn));
    // Takes back what was bought. An owned tool is greyed out, so a case after a purchase could
    // not press the button.
    UserPrefs::UpdateData(tool, UserPrefs::GetDataInfo(tool), true);
    Frames(3);
  }
}

TEST_F(ObjectivePanelTest, AToolClaimedByAnAdIsCreditedOnceTheAdHasPaid) {
  ObjectivePanel* panel = Open(3);
  ASSERT_NE(panel, nullptr);
  const std::string tool(engine::EnumName(Info(3).recommendedItems[1]));
  const int owned = UserPrefs::GetDataInfo(tool);
  ASSERT_NO_FATAL_FAILURE(Press(panel->itemTwoBtn));
  EXPECT_EQ(UserPrefs::GetDataInfo(tool), owned) << "nothing before the ad";
  // As the count is unchanged right after the press, this change can come only from the ad. The
  // exact amount is checked next.
  ASSERT_TRUE(Until([&] { return UserPrefs::GetDataInfo(tool) != owned; }, 30));
  EXPECT_EQ(UserPrefs::GetDataInfo(tool), owned + 1);
  EXPECT_FALSE(panel->itemTwoBtn->IsInteractable());
  Note* dialogue = OpenDialogue();
  ASSERT_NE(dialogue, nullptr);
  EXPECT_EQ(dialogue->message->text, "You have successfully claimed 1 " + tool + ".");
}

}  // namespace
}  // namespace game
