#include <gtest/gtest.h>

#include <string>

#include "app/GameTypes.h"
#include "../audio/SoundManagerFixture.h"
#include "gameplay/ItemDetection.h"
#include "platform/EngineTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

/// Items from their real templates dropped onto a floor through its detector volume, with the real catalogue and
/// sound manager over a recording backend.
class ItemDetectionTest : public SoundManagerFixture {
 protected:
  void SetUp() override {
    SoundManagerFixture::SetUp();
    engine::RegisterEngineTypes(world.types());
    RegisterGameTypes(world.types());  // item templates carry the interaction types too
    ASSERT_NE(loader->InstantiateTemplate("ItemManager"), nullptr);
    Start();
    // As in the house: a trigger volume lying on a solid floor.
    engine::GameObject* floor = world.CreateGameObject("Floor");
    floor->transform()->SetLocalScale(engine::Vec3(4, 1, 4));
    floor->AddComponent<engine::BoxCollider>();
    engine::GameObject* detector = world.CreateGameObject("ItemDetector");
    detector->transform()->SetPosition(engine::Vec3(0, 0.65f, 0));
    detector->transform()->SetLocalScale(engine::Vec3(4, 0.3f, 4));
    detector->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    detector->AddComponent<ItemDetection>();
  }

  /// Drops an item from 1 m above the surface, lets it land and takes it away again.
  void Drop(std::string_view kind, std::string_view tag) {
    engine::GameObject* item = loader->InstantiateTemplate("items/" + std::string(kind));
    ASSERT_NE(item, nullptr);
    item->SetTag(std::string(tag));
    item->transform()->SetPosition(engine::Vec3(0, 1.5f, 0));
    item->AddComponent<engine::Rigidbody>();
    Advance(1.0);
    world.Destroy(item);
    world.Tick(0.02);
  }

  size_t Impacts() const { return StartsOf("event:/Gameplay/Item_Detection"); }
};

TEST_F(ItemDetectionTest, AnItemSoundsByItsMaterial) {
  struct Case {
    std::string_view kind;
    std::string_view material;
    float parameter;  // the impact emitter's "Material"
  };
  const Case cases[] = {{"Hammer", "Metal", 1}, {"SerumX", "Glass", 2}, {"Glue", "Plastic", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind));
    recording->Clear();
    Drop(c.kind, "PickupObject");
    EXPECT_EQ(Impacts(), 1u);
    EXPECT_EQ(Emitter(SoundEmitter::ItemDetection)->GetParameter("Material"), c.parameter);
  }
}

TEST_F(ItemDetectionTest, WoodAndUntaggedObjectsAreSilent) {
  Drop("Rope", "PickupObject");  // wood
  Drop("Hammer", "Untagged");
  EXPECT_EQ(Impacts(), 0u);
  EXPECT_EQ(ItemDetection::DetectionSoundFor(IsItem::Wood), "");
}

}  // namespace
}  // namespace game
