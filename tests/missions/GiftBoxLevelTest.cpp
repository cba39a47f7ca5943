/*
 * Plays the gift box mission step by step and checks the flags, tags, markers and step count that
 * its script keeps. The fixture starts level 7 and takes its script as a GiftBoxLevel; the tests
 * then use objects by name, as a player would, and look at the held item and the panel. One test
 * runs the whole chain until the scientist completes the level. The others leave the order, switch
 * items in the inventory or throw them, to pin down which steps count and which slots accept the
 * held item.
 */
#include <gtest/gtest.h>

#include "core/SoundState.h"
#include "MissionWorld.h"
#include "missions/GiftBoxLevel.h"

namespace game::mission_testing {
namespace {

class GiftBoxLevelTest : public MissionWorld {
 protected:
  void SetUp() override {
    MissionWorld::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartLevel(7));
    // The cast gives null if level 7 runs another script, and the assertion below then stops the
    // test.
    gift = dynamic_cast<GiftBoxLevel*>(script);
    ASSERT_NE(gift, nullptr);
  }
  GiftBoxLevel* gift = nullptr;
};

TEST_F(GiftBoxLevelTest, TheChainInOrderTagsTheTableClothAndSendsTheScientist) {
  // The gloves stay hidden until the paper cutter is picked up, so the chain can only begin with
  // the cutter.
  EXPECT_FALSE(Thing("Gloves")->activeSelf());
  engine::Transform* lid = Thing("House/LivingRoom/GiftBox/GiftBoxPivot/Hinge/Lid")->transform();
  // A copy of the position, taken before the box is cut, since the lid moves later in the test.
  const engine::Vec3 closed = lid->position();
  Use("PaperCutter");
  EXPECT_TRUE(gift->isPaperCutterPicked);
  EXPECT_TRUE(Thing("Gloves")->activeSelf());
  EXPECT_EQ(Thing("House/LivingRoom/GiftBox/GiftBoxPivot")->tag(), "MissionObject");
  Use("House/LivingRoom/GiftBox/GiftBoxPivot");
  EXPECT_TRUE(gift->isBoxCut);
  EXPECT_TRUE(Heard(SoundState::GiftBoxOpen));
  // The lid has swung open on its hinge.
  EXPECT_GT(lid->position().y - closed.y, 0.1f);
  Use("Gloves");
  EXPECT_TRUE(gift->isGlovesPicked);
  Use("Spider");
  EXPECT_TRUE(gift->isSpiderPicked);
  EXPECT_FALSE(Failed());
  Use("House/LivingRoom/GiftBox/GiftBoxBase");
  EXPECT_TRUE(gift->spiderPlaced);
  Use("DuctTape");
  Use("House/LivingRoom/GiftBox/GiftBoxBase");
  EXPECT_TRUE(gift->ductTapePlaced);
  // The whole box becomes a thing to pick up once the spider and the duct tape are in it.
  EXPECT_EQ(Thing("House/LivingRoom/GiftBox")->tag(), "PickupObject");
  Use("House/LivingRoom/GiftBox");
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "GiftBox");
  Use("House/Kitchen/TableCloth");
  EXPECT_EQ(Thing("House/Kitchen/TableCloth")->tag(), "LevelCompleted");
  EXPECT_TRUE(manager->objectiveComplete);
  // The count is compared with the full chain, so a step that was skipped or counted twice would
  // show here.
  EXPECT_EQ(gift->subObjectivesAdvanced(), 7);
  EXPECT_FALSE(Failed());

  // He walks to the table while the player waits in the street; his sensor completes the level.
  player->transform()->SetPosition({-97.0f, 3.65f, -196.5f});
  manager->enemyCharacter->SetActive(true);
  panel->ScientistReaction("SetEnemyDestination");
  // At most 120 steps of half a second, which is one minute; the loop ends early once the level
  // has an outcome.
  for (int i = 0; i < 120 && !hud->levelOutcome(); ++i) Seconds(0.5);
  ASSERT_TRUE(hud->levelOutcome().has_value()) << "he did not reach the table within a minute";
  // The outcome is an optional bool: having a value means the level ended, and true means it was
  // completed.
  EXPECT_TRUE(*hud->levelOutcome());
}

}  // namespace
}  // namespace game::mission_testing

namespace game::mission_testing {
namespace {

// The pivot is the part that takes the cutter, and the base below is the part that takes the
// spider and the tape.
constexpr std::string_view kLid = "House/LivingRoom/GiftBox/GiftBoxPivot";
constexpr std::string_view kBody = "House/LivingRoom/GiftBox/GiftBoxBase";

TEST_F(GiftBoxLevelTest, TheSpiderOnTheClosedLidFailsTheLevel) {
  Use("PaperCutter");
  Use("Gloves");
  Use("Spider");
  ASSERT_EQ(Held()->name(), "Spider");
  Thing(kLid)->SetTag("MissionObject");  // as if the cutter were selected last: the check decides
  Use(kLid);
  // The objective also counts as complete when the level fails, so this flag alone does not mean
  // success.
  EXPECT_TRUE(manager->objectiveComplete);
  EXPECT_TRUE(Failed());
  EXPECT_TRUE(panel->isLevelFailedByStep);
  EXPECT_FALSE(gift->isBoxCut);
}

TEST_F(GiftBoxLevelTest, StepsDoneBeforeTheBoxIsCutAdvanceWhenItIsCut) {
  Use("PaperCutter");
  EXPECT_EQ(gift->subObjectivesAdvanced(), 1);
  Use("Gloves");
  Use("Spider");
  EXPECT_EQ(gift->subObjectivesAdvanced(), 1) << "gloves and spider wait for the box";
  // Back to the cutter in the inventory, then onto the lid.
  inventory->SelectItem(0);
  // Gives the change of the held item time to finish before it is checked and used.
  Seconds(0.5);
  ASSERT_EQ(Held()->name(), "PaperCutter");
  Use(kLid);
  EXPECT_TRUE(gift->isBoxCut);
  // One step was counted for the cutter. The cut adds its own and releases the two that were
  // waiting: 1 + 1 + 2 = 4.
  EXPECT_EQ(gift->subObjectivesAdvanced(), 4) << "the cut, then the gloves and the spider already done";
  EXPECT_FALSE(Failed());
  // A step call made again advances nothing.
  gift->TaskTwoCompleted();
  gift->TaskThreeCompleted();
  EXPECT_EQ(gift->subObjectivesAdvanced(), 4);
}

TEST_F(GiftBoxLevelTest, SelectingAnItemRetagsTheSlotsThatAcceptIt) {
  Use("PaperCutter");
  EXPECT_EQ(Thing(kLid)->tag(), "MissionObject");
  EXPECT_EQ(Thing(kBody)->tag(), "Untagged");
  // The hammer is created from its template and placed by hand, as an item that belongs to none of
  // the mission's steps.
  engine::GameObject* hammer = loader.InstantiateTemplate("items/Hammer");
  ASSERT_NE(hammer, nullptr);
  hammer->transform()->SetPosition({-104.5f, 4.4f, -243.5f});
  Use("Hammer");
  // The order of picking up gives the slot numbers used below: 0 is the cutter and 1 the hammer.
  ASSERT_EQ(inventory->assignedItem, (std::vector<std::string>{"PaperCutter", "Hammer"}));
  EXPECT_EQ(Thing(kLid)->tag(), "Untagged") << "the hammer fits no slot";
  inventory->SelectItem(0);
  Seconds(0.5);
  ASSERT_EQ(Held()->name(), "PaperCutter");
  EXPECT_EQ(Thing(kLid)->tag(), "MissionObject");
  inventory->SelectItem(1);
  Seconds(0.5);
  EXPECT_EQ(Thing(kLid)->tag(), "Untagged");
  // Once the objective is complete, a selection no longer retags.
  manager->objectiveComplete = true;
  // The same selection tagged the lid a few steps earlier. Now it must stay untagged, although the
  // cutter is selected again.
  inventory->SelectItem(0);
  Seconds(0.5);
  EXPECT_EQ(Thing(kLid)->tag(), "Untagged");
}

TEST_F(GiftBoxLevelTest, AThrownMissionItemGetsItsMarkerBackAndAToolDoesNot) {
  Use("PaperCutter");
  EXPECT_FALSE(Shown(gift->paperCutterTarget)) << "a pickup hides what is done";
  Throw();
  EXPECT_TRUE(Shown(gift->paperCutterTarget));
  EXPECT_TRUE(panel->isReveal);

  // A tool that is no mission item changes no marker.
  engine::GameObject* hammer = loader.InstantiateTemplate("items/Hammer");
  ASSERT_NE(hammer, nullptr);
  hammer->transform()->SetPosition({-104.5f, 4.4f, -243.5f});
  Use("Hammer");
  ASSERT_EQ(Held(), hammer);
  // The marker's state is recorded before the throw and compared with itself, so the check holds
  // whether or not it was shown at that moment.
  const bool before = Shown(gift->paperCutterTarget);
  Throw();
  EXPECT_EQ(Shown(gift->paperCutterTarget), before);
  EXPECT_FALSE(Shown(gift->glovesTarget));
}

TEST_F(GiftBoxLevelTest, ThePaidRevealShowsTheOpenStepsOnly) {
  Use("PaperCutter");
  ASSERT_TRUE(gift->isPaperCutterPicked);
  // With these flags cleared, the call below counts as neither a pickup nor a throw, and the
  // markers come from the reveal alone.
  panel->isReveal = false;
  panel->isPickUp = false;
  panel->isThrow = false;
  gift->RevealTarget(Held());
  // The cutter is already picked, so its marker stays hidden and the box to be cut is shown. The
  // table comes later in the chain and is not shown yet.
  EXPECT_TRUE(Shown(gift->giftBoxTarget));
  EXPECT_FALSE(Shown(gift->paperCutterTarget));
  EXPECT_FALSE(Shown(gift->tableTarget));
}

}  // namespace
}  // namespace game::mission_testing
