/*
 * Puts the two animation component types into a registry, each under its own class name.
 */
#include "platform/anim/AnimationTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
  registry.Register<ClipPlayer>("ClipPlayer");
  registry.Register<Animator>("Animator");
}

}  // namespace engine
