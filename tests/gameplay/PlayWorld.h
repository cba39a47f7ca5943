#pragma once
// What the gameplay tests share about driving a world the way the game does.
#include <chrono>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "core/UserPrefs.h"
#include "platform/EngineTypes.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/input/TouchControls.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace game::gameplay_testing {

/// A quiet world of the game's types with its content loaded as the game loads it: preferences in
/// memory, the wall clock on 23 December 2026, the level catalogue in place.
inline void PrepareContentWorld(engine::World& world, engine::ContentLoader& loader) {
  engine::Log::SetStderr(false);
  UserPrefs::Reset();
  engine::RegisterEngineTypes(world.types());
  RegisterGameTypes(world.types());
  world.SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
  world.SetWallClock(std::make_unique<engine::FixedWallClock>(std::chrono::sys_days{std::chrono::year{2026} / 12 / 23}));
  loader.InstallSceneProvider();
  ASSERT_NE(loader.InstantiateTemplate("LevelManager"), nullptr);
}

/// Frames of play: the on-screen controls begin each frame, then the world ticks.
inline void TickFrames(engine::World& world, int frames, double frame) {
  for (int i = 0; i < frames; ++i) {
    engine::TouchControls::Get(world).BeginFrame(frame);
    world.Tick(frame);
  }
}

/// A press and release of an action button, seen by the next frame.
inline void PressButton(engine::World& world, std::string_view key, double frame) {
  engine::TouchControls& controls = engine::TouchControls::Get(world);
  controls.PressKey(key);
  TickFrames(world, 1, frame);
  controls.ReleaseKey(key);
  TickFrames(world, 1, frame);
}

}  // namespace game::gameplay_testing
