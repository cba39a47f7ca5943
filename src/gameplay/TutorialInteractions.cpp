/*
 * Gives operated and collected objects their tutorial behaviour. Both entry points first ask for
 * the tutorial's level script and do nothing without it; its step flags then decide what may
 * happen.
 */
#include "gameplay/TutorialInteractions.h"

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/MissionRouting.h"
#include "missions/TurorialLevel.h"
#include "platform/World.h"
#include "platform/anim/ClipPlayer.h"

namespace game::tutorial_interactions {
namespace {

// Null outside level 0, or when the level has no such script.
TurorialLevel* Tutorial(engine::World& world) {
  if (UserPrefs::player.CurrentLevel != 0) return nullptr;
  return dynamic_cast<TurorialLevel*>(MissionRouting::LevelScript(world, "TurorialLevel"));
}

void Cue(engine::World& world, SoundState state) { GameManager::Instance(world)->ChangeState(state); }

}  // namespace

// True for the basement door even once it is open, and for the lift while it is still locked.
// After that the lift gives false, including on the call that opens it.
bool Operate(InteractableObjects& object, engine::ClipPlayer& player) {
  engine::World& world = object.world();
  TurorialLevel* tutorial = Tutorial(world);
  if (!tutorial) return false;
  switch (object.animationObject) {
    case AnimationObject::Basement:
      if (!tutorial->isStepTwoActivated) {
        player.Play("OpenBasementTutorial");
        Cue(world, SoundState::FountainSound);
        tutorial->TutorialStepTwo(&player);
      }
      return true;
    case AnimationObject::Elevator:
      // The lift stays shut until the plank is off its button.
      if (!tutorial->isStepEleven2Activated) return true;
      if (!tutorial->isLastStep) {
        object.currentAnimationState = AnimationState::ElevatorDoorOpen;
        player.Play("ElevatorDoorOpen");
        Cue(world, SoundState::Elevator);
        Cue(world, SoundState::LiftDoorOpenSound);
        tutorial->TutorialLastStep();
      }
      return false;
    default:
      return false;
  }
}

void Collected(const InteractableObjects& object) {
  TurorialLevel* tutorial = Tutorial(object.world());
  if (!tutorial) return;
  // Needs the low-speed step to have begun and the drink not yet counted, so an early pickup does
  // not advance the tutorial.
  if (object.animationObject == AnimationObject::EnergyDrink && tutorial->isSpeedLow && !tutorial->isEnergyPickUp)
    tutorial->TutorialEnergyPickUp();
  if (object.animationObject == AnimationObject::HintCollect && tutorial->isStepTenActivated && !tutorial->isHintPickUp)
    tutorial->HintPickUp();
}

}  // namespace game::tutorial_interactions
