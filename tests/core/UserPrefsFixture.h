#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/GameObject.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace game {

/// A world with a memory preference store, a GameManager and a clock fixed at
/// 12/23/2026 5:07:45 PM local time (UTC+1); the profile is not loaded yet.
class UserPrefsFixture : public ::testing::Test {
 protected:
  static constexpr int kLevels = 20;

  void SetUp() override {
    using namespace std::chrono;
    UserPrefs::Reset();
    store = std::make_shared<engine::MemoryPreferenceStore>();
    world.SetService<engine::PreferenceStore>(store);
    world.SetWallClock(
        std::make_unique<engine::FixedWallClock>(sys_days{year{2026} / 12 / 23} + 16h + 7min + 45s, 3600));
    manager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
  }
  void TearDown() override { UserPrefs::Reset(); }

  void Load() { UserPrefs::InitDefaultValues(world); }

  /// Loads the profile with a level catalogue of `levels` entries.
  void LoadWithLevels(int levels = kLevels) {
    LevelManager::Instance(world)->levels.resize(levels);
    Load();
  }

  std::string Stored(std::string_view key) const { return store->GetString(key); }
  std::string Backup(std::string_view key) const {
    return store->GetString(std::string(key) + std::string(UserPrefs::kBackupSuffix), "<none>");
  }

  engine::World world;
  std::shared_ptr<engine::MemoryPreferenceStore> store;
  GameManager* manager = nullptr;
};

}  // namespace game
