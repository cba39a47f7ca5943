/*
 * Checks how a level's doors get random locks when the lock system is enabled. Most tests load
 * real doors, list them per level on a switched-off holder, set the current level and then switch
 * the holder on, because the level is read and the locks are drawn at that moment. The result
 * shows in each door's unLockWith and in which of its four lock models is active. The last tests
 * check the table from lock to model and the reading of the lists from a content file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../helpers/TempFolder.h"
#include "core/UserPrefs.h"
#include "gameplay/DoorLockSystem.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/GameplayTypes.h"
#include "platform/EngineTypes.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"

namespace game {
namespace {

class DoorLockSystemTest : public ::testing::Test {
 protected:
  // UserPrefs is static and outlives a test, so it is reset both before and after. The types must
  // be registered before a door is loaded by type name.
  void SetUp() override {
    UserPrefs::Reset();
    engine::RegisterEngineTypes(world.types());
    RegisterGameplayTypes(world.types());
  }
  void TearDown() override { UserPrefs::Reset(); }

  /// A real door of the house: its lock models are children 0..3.
  InteractableObjects* Door() {
    engine::GameObject* door = content.InstantiateTemplate("house/objects/SingleDoor");
    // ASSERT_NE cannot be used in a function that returns a value, so a failed load is recorded
    // here and null is returned.
    EXPECT_NE(door, nullptr);
    return door ? door->GetComponent<InteractableObjects>() : nullptr;
  }

  /// A lock system holding `perLevel[i]` doors for level i, disabled until the test enables it.
  DoorLockSystem* Locks(const std::vector<std::vector<InteractableObjects*>>& perLevel) {
    engine::GameObject* holder = world.CreateGameObject("RandomDoors");
    // Switched off before the component is added, so no locks are drawn while the lists are still
    // empty and the level is not yet chosen.
    holder->SetActive(false);
    auto* locks = holder->AddComponent<DoorLockSystem>();
    for (const auto& doors : perLevel) {
      InteractableObjectPerLevel level;
      for (InteractableObjects* door : doors) level.interactableObjects.push_back(door);
      locks->interactableObjects.push_back(level);
    }
    return locks;
  }

  // Entry i answers for child i. It reads the child's own active flag, so the state of its parents
  // plays no part.
  static std::vector<bool> LockModelsShown(const InteractableObjects& door) {
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(door.transform()->GetChild(i)->gameObject()->activeSelf());
    return shown;
  }

  engine::World world;
  // Declared after world because members are built in order of declaration and the loader is given
  // the world.
  engine::ContentLoader content{world};
};

TEST_F(DoorLockSystemTest, EnablingLocksTheFirstTwoDoorsOfTheCurrentLevelAndShowsTheirLockModels) {
  InteractableObjects* elsewhere = Door();
  InteractableObjects* first = Door();
  InteractableObjects* second = Door();
  InteractableObjects* third = Door();
  // Level 0 has doors of its own to show that other levels are left alone, and level 1 has a third
  // door to show that only the first two are locked.
  DoorLockSystem* locks = Locks({{elsewhere, Door()}, {first, second, third}});
  UserPrefs::player.CurrentLevel = 1;
  locks->gameObject()->SetActive(true);

  for (InteractableObjects* door : {first, second}) {
    const UnLockedOn lock = door->unLockWith;
    EXPECT_TRUE(lock == UnLockedOn::MasterKeyRed || lock == UnLockedOn::MasterKeyGreen ||
                lock == UnLockedOn::MasterKeyBlue || lock == UnLockedOn::Hammer || lock == UnLockedOn::LockPick ||
                lock == UnLockedOn::Crowbar)
        << engine::EnumName(lock);
    std::vector<bool> expected(4, false);
    // The lock is random, so the expected model is worked out from it: MasterKeyRed gives child 1,
    // hence false, true, false, false.
    expected[static_cast<size_t>(DoorLockSystem::LockModelChild(lock))] = true;
    EXPECT_EQ(LockModelsShown(*door), expected) << engine::EnumName(lock);
  }
  for (InteractableObjects* untouched : {third, elsewhere}) {
    EXPECT_EQ(untouched->unLockWith, UnLockedOn::None);
    EXPECT_EQ(LockModelsShown(*untouched), std::vector<bool>(4, false));
  }
}

TEST_F(DoorLockSystemTest, EachDoorDrawsItsLockIndependentlyFromTheSixKeysAndTools) {
  InteractableObjects* first = Door();
  InteractableObjects* second = Door();
  DoorLockSystem* locks = Locks({{first, second}});
  locks->gameObject()->SetActive(true);
  std::set<UnLockedOn> drawn;
  int same = 0;
  for (int i = 0; i < 300; ++i) {
    // Cleared so that each round's locks have to come from that round's draw.
    first->unLockWith = second->unLockWith = UnLockedOn::None;
    locks->SetEnabled(false);
    locks->SetEnabled(true);
    drawn.insert(first->unLockWith);
    drawn.insert(second->unLockWith);
    same += first->unLockWith == second->unLockWith;
  }
  // With 600 draws, missing one of the six by chance is practically impossible.
  EXPECT_EQ(drawn, (std::set<UnLockedOn>{UnLockedOn::MasterKeyRed, UnLockedOn::MasterKeyGreen, UnLockedOn::MasterKeyBlue,
                                          UnLockedOn::Hammer, UnLockedOn::LockPick, UnLockedOn::Crowbar}));
  // Independent draws agree about one time in six, not always.
  EXPECT_GT(same, 20);
  // Of 300 rounds about 50 should agree, with a standard deviation near 6.5, so both limits lie
  // more than four deviations away and chance failures are very rare.
  EXPECT_LT(same, 90);
}

TEST_F(DoorLockSystemTest, LevelsWithOneDoorNoneOrNoEntryLockNothing) {
  InteractableObjects* only = Door();
  // Level 0 has an empty list and level 1 a single door, while 2 and -1 lie outside the lists on
  // either side.
  DoorLockSystem* locks = Locks({{}, {only}});
  for (int level : {0, 1, 2, -1}) {
    UserPrefs::player.CurrentLevel = level;
    locks->gameObject()->SetActive(false);
    locks->gameObject()->SetActive(true);
    EXPECT_EQ(only->unLockWith, UnLockedOn::None) << level;
    EXPECT_EQ(LockModelsShown(*only), std::vector<bool>(4, false)) << level;
  }
}

TEST_F(DoorLockSystemTest, ADestroyedDoorInTheListIsSkipped) {
  InteractableObjects* gone = Door();
  InteractableObjects* kept = Door();
  DoorLockSystem* locks = Locks({{gone, kept}});
  world.Destroy(gone->gameObject());
  // The tick lets the destruction take effect, so the list keeps an entry whose door is gone.
  world.Tick(0.02);
  locks->gameObject()->SetActive(true);
  EXPECT_NE(kept->unLockWith, UnLockedOn::None);
}

TEST(DoorLockModels, EveryLockHasItsOwnChild) {
  EXPECT_EQ(DoorLockSystem::LockModelChild(UnLockedOn::MasterKeyBlue), 0);
  EXPECT_EQ(DoorLockSystem::LockModelChild(UnLockedOn::MasterKeyRed), 1);
  EXPECT_EQ(DoorLockSystem::LockModelChild(UnLockedOn::MasterKeyGreen), 2);
  // The three tools share child 3, while each key has a model of its own.
  for (UnLockedOn tool : {UnLockedOn::Hammer, UnLockedOn::LockPick, UnLockedOn::Crowbar})
    EXPECT_EQ(DoorLockSystem::LockModelChild(tool), 3);
  // These locks have no model. As -1 is no child index, a caller must check for it before asking
  // for the child.
  for (UnLockedOn none : {UnLockedOn::None, UnLockedOn::Permanent, UnLockedOn::BlueCard})
    EXPECT_EQ(DoorLockSystem::LockModelChild(none), -1);
}

/// The per-level lists and a permanent lock come from content.
TEST(DoorLockContent, PerLevelListsAndPermanentLocksAreReadFromContent) {
  engine::test::TempFolder folder;
  const std::filesystem::path& root = folder.Path();
  std::filesystem::create_directories(root / "templates");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the loader reads it. Doors are referred to by path from the template's root, as in
  // Doors/Front.
  std::ofstream(root / "templates" / "Doors.json") << R"({
    "name": "Doors",
    "components": [ { "type": "DoorLockSystem", "interactableObjects": [
        { "interactableObjects": [] },
        { "interactableObjects": ["Doors/Front", "Doors/Back"] } ] } ],
    "children": [
      { "name": "Front", "components": [ { "type": "InteractableObjects", "animationObject": "SingleDoor" } ] },
      { "name": "Back", "components": [ { "type": "InteractableObjects", "animationObject": "SingleDoor",
                                          "unLockWith": "Permanent" } ] } ] })";
  UserPrefs::Reset();  // level 0: its list is empty, so the system leaves both doors as read
  engine::World world;
  engine::RegisterEngineTypes(world.types());
  RegisterGameplayTypes(world.types());
  engine::ContentLoader content(world, root);
  content.SetStrict(true);
  engine::GameObject* doors = content.InstantiateTemplate("Doors");
  ASSERT_NE(doors, nullptr);
  EXPECT_TRUE(content.errors().empty());
  auto* locks = doors->GetComponent<DoorLockSystem>();
  ASSERT_EQ(locks->interactableObjects.size(), 2u);
  // Must hold before the elements are indexed below, hence ASSERT and not EXPECT.
  ASSERT_EQ(locks->interactableObjects[1].interactableObjects.size(), 2u);
  // The path in the file must resolve to the component on that child, and in the listed order,
  // which puts Back second.
  EXPECT_EQ(locks->interactableObjects[1].interactableObjects[1].Get(),
            doors->transform()->Find("Back")->gameObject()->GetComponent<InteractableObjects>());
  EXPECT_EQ(locks->interactableObjects[1].interactableObjects[1]->unLockWith, UnLockedOn::Permanent);
}

}  // namespace
}  // namespace game
