/*
 * Fills a TypeRegistry with the walker components, one Register call for each class.
 */
#include "platform/walker/WalkerTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/walker/CharacterWalker.h"
#include "platform/walker/SmoothPosition.h"
#include "platform/walker/TurnTowardCamera.h"
#include "platform/walker/WalkerCameraController.h"
#include "platform/walker/WalkerInput.h"

namespace engine {

// The names are literals of their own, so a class missing from this list is not registered by its
// header alone.
void RegisterWalkerTypes(TypeRegistry& registry) {
  registry.Register<CharacterWalker>("CharacterWalker");
  registry.Register<WalkerCameraController>("WalkerCameraController");
  registry.Register<TurnTowardCamera>("TurnTowardCamera");
  registry.Register<SmoothPosition>("SmoothPosition");
  registry.Register<WalkerInput>("WalkerInput");
}

}  // namespace engine
