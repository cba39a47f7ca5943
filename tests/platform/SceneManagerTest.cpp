/*
 * Drives SceneManager with small scenes whose builders the fixture registers by name. Loading a
 * scene runs its builder and wakes the objects; unloads, asynchronous loads and the destruction of
 * replaced objects are carried out by World::Tick. The tests therefore make a request, tick, and
 * then look at the scene list, the lookups and the journal. That journal, filled by recorder
 * components, shows what woke or was destroyed and in which frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LifecycleRecorder.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {
namespace {

using test::HookJournal;
using test::LifecycleRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Adds no behaviour; it serves as a type to search for.
class Door : public Component {};

// Looks another component up while the scene is still waking.
class Finder : public Component {
 public:
  void Awake() override { doorSeenInAwake = world().FindObjectOfType<Door>(); }
  Door* doorSeenInAwake = nullptr;
};

// Keeps the order of the list, so tests can check the order of loading too.
std::vector<std::string> Names(const std::vector<Scene*>& scenes) {
  std::vector<std::string> out;
  for (const Scene* s : scenes) out.push_back(s->name());
  return out;
}

// Hall: Lamp (tag Light), Door, Finder. Garden: Tree, Shed ─ Rake (tag Tool), Bulb (tag Light).
class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    world.scenes().Register("Hall", [this](World& w, Scene&, std::string&) {
      GameObject* lamp = w.CreateGameObject("Lamp");
      lamp->SetTag("Light");
      lamp->AddComponent<LifecycleRecorder>(&journal);
      // Made before the door on purpose of the search: if components woke as soon as they were
      // added, Finder's Awake would find no door.
      w.CreateGameObject("Finder")->AddComponent<Finder>();
      GameObject* door = w.CreateGameObject("Door");
      door->AddComponent<LifecycleRecorder>(&journal);
      door->AddComponent<Door>();
      return true;
    });
    world.scenes().Register("Garden", [this](World& w, Scene&, std::string&) {
      w.CreateGameObject("Tree")->AddComponent<LifecycleRecorder>(&journal);
      // Shed, Rake and Bulb carry no recorder, so Tree is the only Garden object that shows up in
      // the journal.
      GameObject* shed = w.CreateGameObject("Shed");
      w.CreateGameObject("Rake", shed->transform())->SetTag("Tool");
      w.CreateGameObject("Bulb")->SetTag("Light");
      return true;
    });
    world.scenes().Register("Broken", [](World& w, Scene&, std::string& error) {
      // Leaves an object behind before failing, so the manager has to deal with a half-built
      // scene.
      w.CreateGameObject("Half");
      error = "missing floor";
      return false;
    });
  }
  void TearDown() override { Log::SetStderr(true); }
  // Returns the hooks of one tick only; whatever a load recorded before it is thrown away.
  HookJournal TickAndTake() {
    journal.clear();
    world.Tick(0.02);
    return std::exchange(journal, {});
  }

  // The journal outlives the world: its components still write to it while the world ends.
  HookJournal journal;
  World world;
  // Initialised from world, so it has to be declared after it.
  SceneManager& scenes = world.scenes();
};

TEST_F(SceneManagerTest, SingleLoadDestroysTheOtherScenesButKeepsSurvivors) {
  ASSERT_TRUE(scenes.LoadScene("Hall"));
  GameObject* player = world.CreateGameObject("Player");
  player->AddComponent<LifecycleRecorder>(&journal);
  GameObject* hat = world.CreateGameObject("Hat", player->transform());
  EXPECT_EQ(player->scene(), scenes.GetSceneByName("Hall"));
  {
    Log::Capture capture;
    // Passing the child moves the whole tree: the player goes to the persistent scene and the hat
    // stays with it.
    scenes.DontDestroyOnLoad(hat);
    EXPECT_TRUE(capture.Contains("root")) << "a child moves its root, with a warning";
  }
  EXPECT_TRUE(player->scene()->isPersistent());
  EXPECT_EQ(hat->scene(), player->scene());
  // Gets the pending Start hooks out of the way, so the next tick shows only what the second load
  // causes.
  world.Tick(0.02);

  ASSERT_TRUE(scenes.LoadScene("Garden"));
  // The old objects are destroyed in the tick after the load, not inside LoadScene. Tree woke
  // during the load, before the journal was cleared, so only its Start is seen. No Player hook
  // appears, because the player survives.
  EXPECT_THAT(TickAndTake(), UnorderedElementsAre("Lamp.OnDisable", "Lamp.OnDestroy", "Door.OnDisable",
                                                  "Door.OnDestroy", "Tree.Start"));
  EXPECT_EQ(world.Find("Player"), player);
  EXPECT_EQ(scenes.GetSceneByName("Hall"), nullptr);
  EXPECT_EQ(scenes.activeScene()->name(), "Garden");
  EXPECT_THAT(Names(scenes.loadedScenes()), ElementsAre("Garden", SceneManager::kPersistentSceneName));
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveSceneAndUnloadTakesOnlyItsObjects) {
  ASSERT_TRUE(scenes.LoadScene("Hall"));
  ASSERT_TRUE(scenes.LoadScene("Garden", LoadSceneMode::Additive));
  // An additive load does not change the active scene, so the Visitor made below belongs to Hall
  // although Garden was loaded last.
  EXPECT_EQ(scenes.activeScene()->name(), "Hall");
  EXPECT_THAT(Names(scenes.loadedScenes()), ElementsAre("Hall", "Garden"));
  EXPECT_EQ(world.CreateGameObject("Visitor")->scene()->name(), "Hall") << "new objects go to the active scene";
  world.Tick(0.02);

  std::vector<std::string> unloaded;
  scenes.sceneUnloaded.Subscribe([&](Scene& s) { unloaded.push_back(s.name()); });
  auto op = scenes.UnloadSceneAsync("Garden");
  // The call only queues the unload; objects, event and result follow in the next tick.
  EXPECT_FALSE(op->isDone());
  EXPECT_THAT(TickAndTake(), ElementsAre("Tree.OnDisable", "Tree.OnDestroy"));
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_THAT(unloaded, ElementsAre("Garden"));
  EXPECT_EQ(scenes.GetSceneByName("Garden"), nullptr);
  EXPECT_NE(world.Find("Lamp"), nullptr);
  EXPECT_EQ(world.Find("Shed/Rake"), nullptr);
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneMakesAnotherLoadedOneActive) {
  ASSERT_TRUE(scenes.LoadScene("Hall"));
  ASSERT_TRUE(scenes.LoadScene("Garden", LoadSceneMode::Additive));
  scenes.UnloadSceneAsync("Hall");
  world.Tick(0.02);
  // Garden is the only scene left to take over, and objects made from now on go there.
  EXPECT_EQ(scenes.activeScene()->name(), "Garden");
  EXPECT_EQ(world.CreateGameObject("Late")->scene()->name(), "Garden");
}

TEST_F(SceneManagerTest, UnloadingTheLastSceneLeavesAnEmptyActiveScene) {
  ASSERT_TRUE(scenes.LoadScene("Hall"));
  scenes.UnloadSceneAsync("Hall");
  world.Tick(0.02);
  // There is an active scene even after the last one is unloaded, so creating an object needs no
  // special case.
  ASSERT_NE(scenes.activeScene(), nullptr);
  EXPECT_TRUE(scenes.activeScene()->isLoaded());
  EXPECT_EQ(scenes.activeScene()->rootCount(), 0);
  EXPECT_EQ(world.CreateGameObject("Late")->scene(), scenes.activeScene());
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndCompletesTwoFramesLater) {
  ASSERT_TRUE(scenes.LoadScene("Hall"));
  world.Tick(0.02);
  int completions = 0, loadedEvents = 0;
  // The comparison adds 0 or 1, so loads of other scenes would not be counted.
  scenes.sceneLoaded.Subscribe([&](Scene& s) { loadedEvents += s.name() == "Garden"; });
  auto op = scenes.LoadSceneAsync("Garden");
  op->completed.Subscribe([&] { ++completions; });
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0);

  // The first tick only moves the progress to somewhere between 0 and 1. The builder has not run
  // yet, so nothing wakes and Tree cannot be found.
  EXPECT_THAT(TickAndTake(), IsEmpty());
  EXPECT_FALSE(op->isDone());
  EXPECT_GT(op->progress(), 0);
  EXPECT_LT(op->progress(), 1);
  EXPECT_EQ(world.Find("Tree"), nullptr);

  // The second tick builds and wakes the new scene before it destroys the old one, so there is no
  // moment without a scene. Start follows a frame later, as for any new object.
  EXPECT_THAT(TickAndTake(), ElementsAre("Tree.Awake", "Tree.OnEnable", "Lamp.OnDisable", "Lamp.OnDestroy",
                                         "Door.OnDisable", "Door.OnDestroy"));
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1);
  EXPECT_NE(world.Find("Tree"), nullptr);
  EXPECT_THAT(TickAndTake(), ElementsAre("Tree.Start"));
  // Checked after one more tick, so an event sent again in a later frame would be noticed.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(loadedEvents, 1);
}

TEST_F(SceneManagerTest, BadRequestsFailWithALogLine) {
  struct Case {
    const char* what;
    std::function<bool(SceneManager&)> request;  // true when the request reports failure
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"load unknown", [](SceneManager& s) { return !s.LoadScene("Attic"); }, "Attic"},
      {"async load unknown",
       [](SceneManager& s) {
         // An unknown name is noticed at the request itself: the operation is finished and failed
         // without a tick.
         auto op = s.LoadSceneAsync("Attic");
         return op->isDone() && op->failed();
       },
       "Attic"},
      {"unload not loaded",
       [](SceneManager& s) {
         auto op = s.UnloadSceneAsync("Garden");
         return op->isDone() && op->failed();
       },
       "Garden"},
      {"unload persistent",
       [](SceneManager& s) {
         // Makes sure the persistent scene is there, so the refusal is about unloading it and not
         // about a missing scene.
         s.persistentScene();
         return s.UnloadSceneAsync(SceneManager::kPersistentSceneName)->failed();
       },
       SceneManager::kPersistentSceneName},
      {"failed build", [](SceneManager& s) { return !s.LoadScene("Broken"); }, "missing floor"},
      {"move to unknown scene",
       [](SceneManager& s) { return !s.MoveGameObjectToScene(s.activeScene()->roots()[0].get(), "Cellar"); },
       "Cellar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    // The row that moves an object takes the first root of the active scene, so there has to be
    // one.
    w.CreateGameObject("Someone");
    w.scenes().Register("Broken", [](World&, Scene&, std::string& error) {
      error = "missing floor";
      return false;
    });
    // Starts after the setup, so it holds only lines caused by the request.
    Log::Capture capture;
    EXPECT_TRUE(c.request(w.scenes()));
    EXPECT_TRUE(capture.Contains(c.logged));
  }
}

TEST_F(SceneManagerTest, AsyncLoadOfABrokenSceneReportsFailure) {
  Log::Capture capture;
  auto op = scenes.LoadSceneAsync("Broken", LoadSceneMode::Additive);
  // Unlike an unknown name, a broken builder shows itself only when it runs, so the operation is
  // still open here and fails within the two ticks.
  EXPECT_FALSE(op->failed());
  world.Tick(0.02);
  world.Tick(0.02);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_NE(op->error().find("missing floor"), std::string::npos);
}

TEST_F(SceneManagerTest, ProviderSuppliesScenesNothingRegistered) {
  std::vector<std::string> asked;
  // The provider returns a builder for a name it knows and null for one it does not.
  scenes.SetProvider([&](std::string_view name) -> SceneBuilder {
    asked.emplace_back(name);
    if (name != "Porch") return nullptr;
    return [](World& w, Scene&, std::string&) {
      w.CreateGameObject("Mat");
      return true;
    };
  });
  EXPECT_TRUE(scenes.CanLoad("Hall"));
  EXPECT_TRUE(scenes.CanLoad("Porch"));
  EXPECT_FALSE(scenes.CanLoad("Roof"));
  ASSERT_TRUE(scenes.LoadScene("Porch"));
  EXPECT_EQ(world.Find("Mat")->scene()->name(), "Porch");
  // Hall is missing because a registered scene is found without asking the provider. Porch appears
  // twice, once for CanLoad and once for LoadScene, so the first answer is not kept.
  EXPECT_THAT(asked, ElementsAre("Porch", "Roof", "Porch"));
}

TEST_F(SceneManagerTest, MovedObjectBelongsToItsNewSceneWithItsChildren) {
  ASSERT_TRUE(scenes.LoadScene("Hall"));
  ASSERT_TRUE(scenes.LoadScene("Garden", LoadSceneMode::Additive));
  GameObject* shed = world.Find("Shed");
  GameObject* rake = world.Find("Rake");
  {
    Log::Capture capture;
    // A child cannot be moved alone. The call is refused with a log line, whereas
    // DontDestroyOnLoad moves the child's root instead.
    EXPECT_FALSE(scenes.MoveGameObjectToScene(rake, "Hall"));
    EXPECT_TRUE(capture.Contains("root"));
  }
  ASSERT_TRUE(scenes.MoveGameObjectToScene(shed, "Hall"));
  EXPECT_EQ(shed->scene()->name(), "Hall");
  EXPECT_EQ(rake->scene()->name(), "Hall");
  EXPECT_EQ(scenes.GetSceneByName("Garden")->Find("Shed"), nullptr);
  EXPECT_EQ(scenes.GetSceneByName("Hall")->Find("Shed/Rake"), rake);

  // Unloading the old scene proves that the objects really changed owner: had Garden kept them,
  // Shed and Rake would be gone after the tick.
  scenes.UnloadSceneAsync("Garden");
  world.Tick(0.02);
  EXPECT_EQ(world.Find("Shed/Rake"), rake);
}

TEST_F(SceneManagerTest, LookupsSearchEveryLoadedSceneAndSkipInactiveObjects) {
  ASSERT_TRUE(scenes.LoadScene("Hall"));
  ASSERT_TRUE(scenes.LoadScene("Garden", LoadSceneMode::Additive));
  GameObject* keeper = world.CreateGameObject("Keeper");
  scenes.DontDestroyOnLoad(keeper);
  // Gives the persistent scene a second Door, so the searches by type have more than one scene to
  // cover.
  keeper->AddComponent<Door>();

  // A bare name is found at any depth, and a path leads to the same object, with or without a
  // leading slash.
  EXPECT_EQ(world.Find("Rake"), world.Find("Shed/Rake"));
  EXPECT_EQ(world.Find("/Shed/Rake")->name(), "Rake");
  EXPECT_EQ(world.Find("Keeper"), keeper);
  EXPECT_EQ(world.FindWithTag("Tool")->name(), "Rake");
  std::vector<std::string> lights;
  for (GameObject* o : world.FindGameObjectsWithTag("Light")) lights.push_back(o->name());
  // Results follow the order in which the scenes were loaded: Hall's Lamp before Garden's Bulb.
  EXPECT_THAT(lights, ElementsAre("Lamp", "Bulb"));
  EXPECT_EQ(world.FindObjectOfType<Door>()->name(), "Door");
  EXPECT_EQ(world.FindObjectsOfType<Door>().size(), 2u);

  // Rake itself stays switched on but becomes inactive through its parent, so searches by name,
  // path and tag all miss it.
  world.Find("Shed")->SetActive(false);
  world.Find("Door")->SetActive(false);
  EXPECT_EQ(world.Find("Rake"), nullptr);
  EXPECT_EQ(world.Find("Shed/Rake"), nullptr);
  EXPECT_EQ(world.Find("Shed"), nullptr);
  EXPECT_EQ(world.FindWithTag("Tool"), nullptr);
  // With Hall's door inactive, the search goes on to the one in the persistent scene.
  EXPECT_EQ(world.FindObjectOfType<Door>(), keeper->GetComponent<Door>());
  // The argument includes inactive objects, which brings the count back to 2.
  EXPECT_EQ(world.FindObjectsOfType<Door>(true).size(), 2u);
  keeper->GetComponent<Door>()->SetEnabled(false);
  EXPECT_EQ(world.FindObjectOfType<Door>(), keeper->GetComponent<Door>()) << "a disabled component is still found";
}

TEST_F(SceneManagerTest, AwakeSeesEveryComponentOfTheSceneBeingLoaded) {
  ASSERT_TRUE(scenes.LoadScene("Hall"));
  auto* finder = world.Find("Finder")->GetComponent<Finder>();
  // Finder was created before the door, so this holds only because the builder finishes before the
  // first Awake.
  EXPECT_EQ(finder->doorSeenInAwake, world.Find("Door")->GetComponent<Door>());
}

}  // namespace
}  // namespace engine
