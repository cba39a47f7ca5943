/*
 * Lets level scripts change the world, or ask about it, in a single call. The object helpers test
 * the pointer and look the component up at call time, so an object without that component stays as
 * it is. The glove questions go through the control panel to its player and answer false when a
 * link is missing. The trap and door helpers start from the live GameplayManager. No state is kept
 * here between calls.
 */
#include "missions/MissionActions.h"

#include "audio/SoundManager.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/PlayerController.h"
#include "enemy/ElectricTrapsHandler.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/services/audio/AudioEmitter.h"

namespace game::mission_actions {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void PlayClip(engine::GameObject* object, std::string_view clip) {
  if (!object) return;
  if (auto* player = object->GetComponent<engine::ClipPlayer>()) player->Play(clip);
}

void PlayClip(engine::Transform* object, std::string_view clip) {
  // The pointer type picks the overload, so this goes on to the GameObject version above and not
  // back to itself.
  if (object) PlayClip(object->gameObject(), clip);
}

engine::Animator* AnimatorOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::Animator>() : nullptr;
}

void Trigger(engine::GameObject* object, std::string_view trigger) {
  if (engine::Animator* animator = AnimatorOf(object)) animator->SetTrigger(trigger);
}

void SetCollider(engine::GameObject* object, bool enabled) {
  if (!object) return;
  if (auto* collider = object->GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

engine::GameObject* Parent(const engine::GameObject* object) {
  engine::Transform* parent = object ? object->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

// The match is a case-sensitive substring: part "Wire" fits a parent named "RedWire". An object at
// the root gives false.
bool ParentNameHolds(const engine::GameObject* object, std::string_view part) {
  const engine::GameObject* parent = Parent(object);
  return parent && parent->name().find(part) != std::string::npos;
}

bool LeftGloveOn(const ControlPanel* panel) {
  const PlayerController* player = panel ? panel->playerController.Get() : nullptr;
  return player && player->gloveLeft && player->gloveLeft->activeSelf();
}

bool AnyGloveOn(const ControlPanel* panel) {
  const PlayerController* player = panel ? panel->playerController.Get() : nullptr;
  if (!player) return false;
  return (player->gloveLeft && player->gloveLeft->activeSelf()) ||
         (player->gloveRight && player->gloveRight->activeSelf());
}

bool GlassesOn(const ControlPanel* panel) {
  if (!panel) return false;
  const PlayerController* player = panel->playerController.Get();
  // Either source is enough: the panel's own flag counts even when no player is set.
  return panel->glassesOn || (player && player->IsGlassesOn());
}

void SwitchOffLabTraps(engine::World& world) {
  GameplayManager* level = GameplayManager::Live(world);
  ElectricTrapsHandler* traps = level ? level->electricTrapsHandler.Get() : nullptr;
  if (!traps) return;
  // The size test keeps short lists in range: with five entries only 3 and 4 are switched off.
  for (size_t i = 3; i <= 5 && i < traps->electricObjs.size(); ++i)
    if (traps->electricObjs[i]) traps->electricObjs[i]->SetActive(false);
}

void LockLabDoorForGood(engine::World& world) {
  GameplayManager* level = GameplayManager::Live(world);
  engine::GameObject* door = level ? level->labDoor.Get() : nullptr;
  if (!door) return;
  // Only the lock rule changes here; a door without InteractableObjects is left alone.
  if (auto* lock = door->GetComponent<InteractableObjects>()) lock->unLockWith = UnLockedOn::Permanent;
}

void StartLevelDialogue(engine::World& world) {
  if (engine::AudioEmitter* emitter = SoundManager::Instance(world)->Emitter(SoundEmitter::LevelwiseSound)) {
    emitter->SetEnabled(true);
    emitter->Play();
  }
}

engine::GameObject* HouseObject(engine::World& world, std::string_view path) { return world.Find(path); }

}  // namespace game::mission_actions
