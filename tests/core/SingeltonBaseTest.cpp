#include "core/SingeltonBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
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

// The made holder is hidden: not found by its name or path, not among a scene's saved roots, while
// a scene's own holder of the same name stays visible.
TEST(SingeltonBaseTest, AMadeHolderIsHiddenAndNeverSaved) {
  engine::World world;
  engine::GameObject* holder = Catalogue::Instance(world)->gameObject();
  const std::string name = holder->name();
  ASSERT_TRUE(holder->hideAndDontSave());
  EXPECT_EQ(world.Find(name), nullptr);
  EXPECT_EQ(world.Find("/" + name), nullptr);
  const std::vector<engine::GameObject*> holderScene = holder->scene()->savedRoots();
  EXPECT_EQ(std::find(holderScene.begin(), holderScene.end(), holder), holderScene.end());

  engine::GameObject* visible = world.CreateGameObject(name);
  EXPECT_EQ(world.Find(name), visible);
  const std::vector<engine::GameObject*> saved = visible->scene()->savedRoots();
  EXPECT_NE(std::find(saved.begin(), saved.end(), visible), saved.end());
}

}  // namespace
}  // namespace game
