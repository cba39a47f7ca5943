/*
 * Compares the hooks that run when a world is destroyed with those of explicit Destroy calls, and
 * checks that no component stays subscribed to an event that outlives the world. Populate builds
 * the same objects for each comparison, and components write their hooks into a journal. The
 * journal is declared before the world, since hooks still write to it while the world is being
 * destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LifecycleRecorder.h"
#include "platform/Event.h"
#include "platform/World.h"

namespace engine {
namespace {

using test::HookJournal;
using test::LifecycleRecorder;
using ::testing::ElementsAre;

// Subscribes to a process-wide event while enabled, as game components do.
Event<> processWide;

// Subscription follows enabling and disabling, so a skipped OnDisable shows up as a leftover in
// the event's count.
class Listener : public LifecycleRecorder {
 public:
  using LifecycleRecorder::LifecycleRecorder;
  void OnEnable() override {
    LifecycleRecorder::OnEnable();
    processWide.Subscribe(this, &Listener::Heard);
  }
  void OnDisable() override {
    LifecycleRecorder::OnDisable();
    processWide.Unsubscribe(this, &Listener::Heard);
  }
  void Heard() {}
};

// Two roots in a loaded scene (one with a child) and one kept across loads.
void Populate(World& world, HookJournal& journal) {
  // The loader keeps a reference to the journal, so the journal must outlive the world it is
  // registered with.
  world.scenes().Register("Hall", [&journal](World& w, Scene&, std::string&) {
    GameObject* lamp = w.CreateGameObject("Lamp");
    lamp->AddComponent<Listener>(&journal);
    w.CreateGameObject("Bulb", lamp->transform())->AddComponent<LifecycleRecorder>(&journal);
    w.CreateGameObject("Rug")->AddComponent<Listener>(&journal);
    return true;
  });
  ASSERT_TRUE(world.scenes().LoadScene("Hall"));
  GameObject* hat = world.CreateGameObject("Hat");
  hat->AddComponent<Listener>(&journal);
  world.scenes().DontDestroyOnLoad(hat);
  world.Tick(0.02);
}

TEST(WorldTeardownTest, EndingTheWorldGivesEachRootTheHooksADestroyGives) {
  HookJournal destroyed, ended;
  {
    World world;
    Populate(world, destroyed);
    // Drops the entries from setup, so that only the hooks of the ending are compared.
    destroyed.clear();
    // Same order as the world's own ending: scene roots as created, then the kept one. The Tick
    // after it carries the destruction out.
    for (const char* root : {"Lamp", "Rug", "Hat"}) world.Destroy(world.Find(root));
    world.Tick(0.02);
  }
  {
    World world;
    Populate(world, ended);
    ended.clear();
  }
  // Within a root, the whole subtree is disabled before anything in it is destroyed, parent first
  // both times.
  EXPECT_THAT(ended, ElementsAre("Lamp.OnDisable", "Bulb.OnDisable", "Lamp.OnDestroy", "Bulb.OnDestroy", "Rug.OnDisable",
                                 "Rug.OnDestroy", "Hat.OnDisable", "Hat.OnDestroy"));
  EXPECT_EQ(ended, destroyed);
  EXPECT_EQ(processWide.Count(), 0u) << "a listener outlived its world";
}

TEST(WorldTeardownTest, UnloadingASceneLeavesNoListenerOfItBehind) {
  HookJournal journal;
  World world;
  Populate(world, journal);
  // Lamp, Rug and Hat listen; Bulb only records.
  ASSERT_EQ(processWide.Count(), 3u);
  world.scenes().UnloadSceneAsync("Hall");
  // Unloading is asynchronous, so a few frames are given for it to finish.
  for (int i = 0; i < 3; ++i) world.Tick(0.02);
  EXPECT_EQ(processWide.Count(), 1u) << "only the object kept across loads still listens";
  EXPECT_EQ(world.Find("Lamp"), nullptr);
}

// A component whose OnDestroy always makes another object: the world still ends.
class Breeder : public Component {
 public:
  void OnDestroy() override { world().CreateGameObject("Offspring")->AddComponent<Breeder>(); }
};

// The check is that the world's destructor returns at all: an ending that waited for no objects to
// be left would loop forever.
TEST(WorldTeardownTest, HooksThatKeepCreatingObjectsCannotHoldTheEndOff) {
  World world;
  world.CreateGameObject("Breeder")->AddComponent<Breeder>();
  world.Tick(0.02);
}

}  // namespace
}  // namespace engine
