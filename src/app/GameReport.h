#pragma once
#include <cstdint>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/GameState.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace game {
class GameManager;
class UIManager;
}

namespace app {

/// What the run's report says about the game itself: the state machine, the sound cues it was
/// asked for, the profile and the analytics events sent. It finds the game's state machine when
/// the scene holding it loads, before that scene's first Start, so no cue is missed.
class GameReport {
 public:
  /// Sound cue names kept for the report's `sound_cues.last`.
  static constexpr size_t kLastCues = 10;

  explicit GameReport(engine::World& world);
  ~GameReport();
  GameReport(const GameReport&) = delete;
  GameReport& operator=(const GameReport&) = delete;

  game::GameManager* gameManager() const { return gameManager_.Get(); }
  /// The current game state; empty until the state machine exists.
  std::optional<game::GameState> gameState() const;

  /// Adds game_state, previous_game_state, sound_cues, profile and analytics.
  void AddTo(nlohmann::json& report) const;

 private:
  /// level, player, doors_open and messages while a level is loaded.
  void AddLevel(nlohmann::json& report) const;
  /// The mission's part of `level`: steps_done (the level script's flags that are set, by name),
  /// mission_objects (each target slot's name and tag) and the objective's name and tag.
  void AddMission(nlohmann::json& level) const;
  /// level.end_reason once the level is over: completed, wrong_step, prank_failed or caught.
  void AddEndReason(nlohmann::json& report) const;
  /// scientist {state, position, roam_point, chases, catches, asleep}; a catch makes the level failed.
  void AddScientist(nlohmann::json& report) const;
  /// screens (shown now and since the start), the in-level panel opened last with its buttons, and
  /// the level videos played.
  void AddScreens(nlohmann::json& report) const;
  /// menus {terms_accepted, dialogues (the titles of the notes open now), settings_panel,
  /// level_list (the level selection list's horizontal position while it is shown)}.
  void AddMenus(nlohmann::json& report) const;
  /// rewards {store, daily_reward, spin_wheel} from the reward screens; the dialogues shown now and
  /// the newest of them (dialogue).
  void AddRewards(nlohmann::json& report) const;
  /// The HUD's part of `level`: hint_text, sub_objective, energy_seconds, unlimited_energy.
  static void AddHud(nlohmann::json& level, const game::UIManager* hud);
  void OnSceneLoaded(engine::Scene& scene);
  void OnSoundState();

  engine::World& world_;
  engine::EventHandle sceneLoaded_;
  engine::EventHandle soundState_;
  engine::Ref<game::GameManager> gameManager_;
  uint64_t cueCount_ = 0;
  // The last kLastCues cue names, a ring from lastCue_ (names are the enum's own: a cue stores none).
  std::array<std::string_view, kLastCues> lastCues_{};
  size_t lastCue_ = 0;
};

}  // namespace app
