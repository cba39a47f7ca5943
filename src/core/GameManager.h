#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"
#include "core/SingeltonBase.h"
#include "core/SoundStateFwd.h"
#include "core/Note.h"
#include "platform/Event.h"

namespace engine {
class Transform;
}

namespace game {

/// The game's one top-level state machine: the screen-level state, the one before it and the last
/// sound cue requested. Every change is announced through an argument-less event; listeners read
/// the new values back.
class GameManager : public SingeltonBase<GameManager> {
 public:
  GameManager();
  static void Describe(engine::TypeBuilder<GameManager>& t);

  /// previous <- current, current <- gameState, then OnGameStateChange.
  void ChangeState(GameState gameState);
  /// The game-state change, then the sound request: game-state listeners still see the old cue.
  void ChangeState(GameState gameState, SoundState soundState);
  /// Stores the cue and announces it, also when it equals the current one (a cue repeats so).
  void ChangeState(SoundState soundState);

  GameState GetCurrentGameState() const { return currentGameState; }
  GameState GetPreviousGameState() const { return previousGameState; }
  SoundState GetCurrentSoundState() const { return currentSoundState; }

  /// A copy of the screen router's dialogue template under `parentObject` (the main canvas when
  /// null), shown with these texts and buttons. Null when there is no template to copy.
  Note* CreateDialogue(engine::Transform* parentObject, std::string_view Title, std::string_view Message,
                       const std::vector<Note::ButtonType>& Button);

  /// The maker's pages and the app's store page, opened in the system browser.
  void GoToFacebook();
  void GoToTwitter();
  void GoToYouTube();
  void GoToRateUs();

  /// The maker's pages (settings in the GameManager template).
  std::string facebookUrl;
  std::string twitterUrl;
  std::string youTubeUrl;

  GameState currentGameState = GameState::None;
  GameState previousGameState = GameState::None;
  SoundState currentSoundState;  // NONE until the first cue
  engine::Event<> OnGameStateChange;
  engine::Event<> OnSoundStateChange;

 protected:
  /// Only keeps the object across scene loads: the first Instance access finds it by lookup.
  void Awake() override;
  /// Loads or creates the profile; its last step is the first state change, to MainMenu.
  void Start() override;

 private:
  void SetCurrentGameState(GameState gameState);
  void SetPreviousGameState(GameState gameState) { previousGameState = gameState; }
  void SetSoundState(SoundState soundState) { ChangeState(soundState); }
  void OpenLink(std::string_view url, std::string_view what);
};

}  // namespace game
