#pragma once
#include <string_view>

#include "platform/Object.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class ControlPanel;

/// Small world changes the level scripts make; each skips a missing object silently.
namespace mission_actions {

/// Activates (or deactivates) the object.
void SetActive(engine::GameObject* object, bool active);
template <class T>
void SetActive(const engine::Ref<T>& object, bool active) {
  if (object) SetActive(object->gameObject(), active);
}
/// Plays the clip on the object's clip player.
void PlayClip(engine::GameObject* object, std::string_view clip);
void PlayClip(engine::Transform* object, std::string_view clip);
/// Fires the trigger on the object's animator.
void Trigger(engine::GameObject* object, std::string_view trigger);
/// The object's animator, or null.
engine::Animator* AnimatorOf(engine::GameObject* object);
/// Enables or disables the first collider of the object.
void SetCollider(engine::GameObject* object, bool enabled);
/// The parent's object, or null.
engine::GameObject* Parent(const engine::GameObject* object);
/// Whether the parent's name holds `part`.
bool ParentNameHolds(const engine::GameObject* object, std::string_view part);
/// The player wears the gloves: the left glove model is active.
bool LeftGloveOn(const ControlPanel* panel);
/// Either glove model is active.
bool AnyGloveOn(const ControlPanel* panel);
/// The player wears the glasses.
bool GlassesOn(const ControlPanel* panel);
/// Switches the house's electric traps 3, 4 and 5 off (the circuit breaker's part of the house).
void SwitchOffLabTraps(engine::World& world);
/// Locks the house's lab door for good.
void LockLabDoorForGood(engine::World& world);
/// Enables and starts the level-dialogue emitter without raising a line.
void StartLevelDialogue(engine::World& world);
/// A house object by its path ("House/Utility/CircuitOff"), or null.
engine::GameObject* HouseObject(engine::World& world, std::string_view path);

}  // namespace mission_actions
}  // namespace game
