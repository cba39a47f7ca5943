#pragma once
#include <string_view>

#include "core/SoundState.h"
#include "gameplay/AnimationObject.h"
#include "gameplay/AnimationState.h"
#include "gameplay/UnLockedOn.h"
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class ClipPlayer;
class Transform;
}  // namespace engine

namespace game {

struct Cues;

/// A house object the player or the scientist can operate (doors, drawers, appliances, books,
/// the lift, the power-up dispensers …), or an item that can be carried, for which only the hand
/// poses matter. Operating it plays the clip named after its current state, moves it to the
/// paired next state and requests the matching sound cue; doors also open and close their
/// occlusion portal and close themselves again a few seconds later.
class InteractableObjects : public engine::Component {
 public:
  InteractableObjects() = default;
  InteractableObjects(const InteractableObjects&) = default;
  /// Leaves the process-wide reward event also when freed without being disabled (a world's end).
  ~InteractableObjects() override;

  static void Describe(engine::TypeBuilder<InteractableObjects>& t);

  /// Takes the state from an object name, only while none is set; an unknown name is logged.
  void SetAnimationState(std::string_view animationName);
  /// One operation of the object (see the kind table in the .cpp).
  void PlayAnimation();
  /// Operates the object again: the delayed call that closes a door by itself.
  void CloseDoor();

  /// Plays the object's clips; when not set, the clip player on the same object.
  engine::Ref<engine::ClipPlayer> animationObj;
  AnimationObject animationObject = AnimationObject::None;
  /// What opens the object; `None` when it is open.
  UnLockedOn unLockWith = UnLockedOn::None;
  /// The clip to play next.
  AnimationState currentAnimationState = AnimationState::None;
  /// Who operated it last (the player's transform when the player did).
  engine::Ref<engine::Transform> whoTriggered;
  bool missionObject = false;
  bool doorOpened = false;
  bool doorBigOpened = false;
  bool windowOpened = false;
  /// The last object that was first started.
  static inline engine::Ref<InteractableObjects> Instance;
  /// A rewarded video for this dispenser's power-up is pending.
  bool isSpeed = false;
  bool isEnergy = false;
  bool isSleep = false;
  /// Hand pose of a carried item, and with the gloves on.
  engine::Vec3 positionOffset{0.0f};
  engine::Vec3 rotationOffset{0.0f};
  engine::Vec3 positionOffsetGloves{0.0f};
  /// Pose of an item placed on a mission target.
  engine::Vec3 finalPosition{0.0f};
  engine::Vec3 finalRotation{0.0f};
  engine::Vec3 finalScale{1.0f};

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  /// What operating an object of this kind does: the kinds with their own code, and the
  /// table-driven rest (InteractableKinds).
  void Operate(engine::ClipPlayer& player);
  /// Plays the state's clip and moves along the kind's pair with its cues; false when the kind
  /// waits for a playing clip and nothing happened.
  bool OperateByTable(engine::ClipPlayer& player);
  /// A door's open flag and its cue, for the player only; the main gate has its own.
  void DoorCue(engine::ClipPlayer& player);
  /// Plays the clip named after the current state.
  void PlayState(engine::ClipPlayer& player) const;
  void Cue(SoundState cue) const;
  void Cue(const Cues& cues) const;
  void SetPortal(engine::ClipPlayer& player, bool open) const;
  engine::Routine ClosePortalWhenClipEnds(engine::ClipPlayer* clipPlayer);
  bool TriggeredByPlayer() const;
  /// The player animator's pickup gesture.
  void PickupGesture() const;

  /// The watch-an-ad prompt of a dispenser; Yes marks `pending` and asks for a rewarded video.
  void PromptPowerUp(std::string_view title, std::string_view message, bool InteractableObjects::*pending);
  /// The reward event: serves the first pending power-up (speed, sleep, energy).
  void HandleRewardedAdShown();
  void ClaimSpeed();
  void ClaimSleep();
  void ClaimEnergy();
  void Congratulate(std::string_view message) const;
  engine::Routine SpeedBoostEnds();
};

}  // namespace game
