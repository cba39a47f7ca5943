/*
 * Checks the singleton base class through a small component of its own: the first copy in a world
 * registers and moves to the persistent scene, a later copy removes its own object, and Instance
 * creates a holder when there is none.
 */
#include "core/SingeltonBase.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/World.h"

namespace game {
namespace {

class Catalogue : public SingeltonBase<Catalogue> {
 public:
  int awakened = 0;

 protected:
  void Awake() override {
    // The base step does the registering, so an override has to call it.
    SingeltonBase<Catalogue>::Awake();
    ++awakened;
  }
};

TEST(SingeltonBaseTest, ALaterCopyRemovesItsOwnObject) {
  engine::World world;
  engine::GameObject* firstObject = world.CreateGameObject("First");
  Catalogue* first = firstObject->AddComponent<Catalogue>();
  EXPECT_EQ(Catalogue::Registered(world), first);  // the unchanged creation step registers

  engine::GameObject* secondObject = world.CreateGameObject("Second");
  secondObject->AddComponent<Catalogue>();
  // Until this tick has ended, the second object may still be found by name.
  world.Tick(0.02);  // the duplicate's object is destroyed at the end of the frame

  EXPECT_EQ(world.Find("Second"), nullptr);
  EXPECT_EQ(world.Find("First"), firstObject);
  EXPECT_EQ(Catalogue::Instance(world), first);
  EXPECT_EQ(firstObject->scene(), &world.scenes().persistentScene());
}

TEST(SingeltonBaseTest, InstanceCreatesAHolderWhenNoneIsLoaded) {
  engine::World world;
  Catalogue* made = Catalogue::Instance(world);
  ASSERT_NE(made, nullptr);
  // A count of one shows that the created holder went through Awake exactly once.
  EXPECT_EQ(made->awakened, 1);
  EXPECT_EQ(Catalogue::Instance(world), made);
  EXPECT_EQ(world.FindObjectsOfType<Catalogue>().size(), 1u);
}

}  // namespace
}  // namespace game
