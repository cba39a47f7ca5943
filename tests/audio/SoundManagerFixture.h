#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "audio/AudioTypes.h"
#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/services/ServiceTypes.h"
#include "platform/services/audio/AudioEvents.h"
#include "platform/services/audio/RecordingAudio.h"

namespace game {

/// A world with the game's banks over a recording backend, a GameManager and the dispatcher made
/// from its "SoundManager" template. Start() runs start-up (the profile loads and enters the main
/// menu) and lets that change's DelayState pass, then forgets what was recorded.
class SoundManagerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    UserPrefs::Reset();
    store = std::make_shared<engine::MemoryPreferenceStore>();
    world.SetService<engine::PreferenceStore>(store);
    auto backend = std::make_unique<engine::RecordingAudio>();
    recording = backend.get();
    audio = &engine::AudioEvents::Install(world, std::move(backend));
    ASSERT_TRUE(audio->LoadBanks(engine::ContentLoader::DefaultRoot() / "audio" / "Banks.json"));
    engine::RegisterServiceTypes(world.types());
    RegisterAudioTypes(world.types());
    gameManager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
    loader = std::make_unique<engine::ContentLoader>(world);
    loader->SetStrict(true);
    engine::GameObject* object = loader->InstantiateTemplate("SoundManager");
    ASSERT_NE(object, nullptr);
    manager = object->GetComponent<SoundManager>();
    ASSERT_NE(manager, nullptr);
  }
  void TearDown() override { UserPrefs::Reset(); }

  void Start() {
    Advance(3.0);
    recording->Clear();
  }

  /// Runs frames of 0.02 s for about this many game seconds.
  void Advance(double seconds) {
    for (int frames = static_cast<int>(seconds / 0.02 + 0.5); frames > 0; --frames) world.Tick(0.02);
  }

  void Request(SoundState state) {
    gameManager->ChangeState(state);
    world.Tick(0.02);  // voices start at the end of the frame
  }

  engine::AudioEmitter* Emitter(SoundEmitter which) const { return manager->Emitter(which); }

  /// The sound file of the latest voice started for an event ("sounds/grab/metal.ogg"), relative
  /// to the content folder; empty when none was started.
  std::string LastSoundOf(std::string_view eventPath) const {
    const auto& calls = recording->Calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->kind == engine::AudioCallKind::Start && it->eventPath == eventPath) {
        const std::string root = (engine::ContentLoader::DefaultRoot() / "audio").string() + "/";
        return it->sound.starts_with(root) ? it->sound.substr(root.size()) : it->sound;
      }
    return {};
  }
  size_t StartsOf(std::string_view eventPath) const { return recording->StartsOf(eventPath); }

  engine::World world;
  std::shared_ptr<engine::MemoryPreferenceStore> store;
  engine::RecordingAudio* recording = nullptr;
  engine::AudioEvents* audio = nullptr;
  std::unique_ptr<engine::ContentLoader> loader;
  GameManager* gameManager = nullptr;
  SoundManager* manager = nullptr;
};

}  // namespace game
