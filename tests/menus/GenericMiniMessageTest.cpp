/*
 * Checks a small message object whose text sits on a child label. The fixture builds both by hand,
 * and the tests write through the component and then let it remove itself by a delayed call by
 * name.
 */
#include "menus/GenericMiniMessage.h"

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "platform/EngineTypes.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

class GenericMiniMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterEngineTypes(world.types());
    RegisterGameTypes(world.types());
    object = world.CreateGameObject("MiniMessage");
    message = object->AddComponent<GenericMiniMessage>();
    label = world.CreateGameObject("Lbl", object->transform())->AddComponent<engine::Text>();
    message->messageLbl = label;
  }

  engine::World world;
  engine::GameObject* object = nullptr;
  GenericMiniMessage* message = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(GenericMiniMessageTest, UpdateMessageWritesTheLabelAndWithoutOneDoesNothing) {
  message->UpdateMessage("Permanently Locked");
  EXPECT_EQ(label->text, "Permanently Locked");
  // With the link cleared the second text has nowhere to go, so the label must still show the
  // first.
  message->messageLbl = nullptr;
  message->UpdateMessage("Use MasterKeyRed to unlock");
  EXPECT_EQ(label->text, "Permanently Locked");
}

// The template's animation ends by calling the operation by its name.
TEST_F(GenericMiniMessageTest, DestroyObjCalledByNameRemovesTheWholeMessage) {
  // These references turn false once their object is destroyed, whereas the fixture's raw pointers
  // would dangle.
  const engine::Ref<engine::GameObject> watched(object);
  const engine::Ref<engine::Text> child(label);
  message->Invoke("DestroyObj", 0.1);
  // At 0.05 seconds the 0.1-second delay is still running; five more ticks bring the time to 0.3.
  world.Tick(0.05);
  EXPECT_TRUE(watched);
  for (int frame = 0; frame < 5; ++frame) world.Tick(0.05);
  EXPECT_FALSE(watched);
  EXPECT_FALSE(child);
}

}  // namespace
}  // namespace game
