#include <gtest/gtest.h>

#include "MissionWorld.h"
#include "missions/GiftBoxLevel.h"

namespace game::mission_testing {
namespace {

class GiftBoxLevelTest : public MissionWorld {
 protected:
  void SetUp() override {
    MissionWorld::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartLevel(7));
    gift = dynamic_cast<GiftBoxLevel*>(script);
    ASSERT_NE(gift, nullptr);
  }
  GiftBoxLevel* gift = nullptr;
};

TEST_F(GiftBoxLevelTest, TheChainInOrderTagsTheTableClothAndSendsTheScientist) {
  EXPECT_FALSE(Thing("Gloves")->activeSelf());
  engine::Transform* lid = Thing("House/LivingRoom/GiftBox/GiftBoxPivot/Hinge/Lid")->transform();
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
  EXPECT_EQ(Thing("House/LivingRoom/GiftBox")->tag(), "PickupObject");
  Use("House/LivingRoom/GiftBox");
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "GiftBox");
  Use("House/Kitchen/TableCloth");
  EXPECT_EQ(Thing("House/Kitchen/TableCloth")->tag(), "LevelCompleted");
  EXPECT_TRUE(manager->objectiveComplete);
  EXPECT_EQ(gift->subObjectivesAdvanced(), 7);
  EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace game::mission_testing
