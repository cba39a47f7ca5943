/*
 * Copies the touch state of each frame to whichever of the two components its object has.
 */
#include "platform/walker/WalkerInput.h"

#include "platform/input/TouchControls.h"
#include "platform/walker/CharacterWalker.h"
#include "platform/walker/WalkerCameraController.h"

namespace engine {

void WalkerInput::Update() {
  const TouchControls& controls = TouchControls::Get(world());
  if (auto* walker = GetComponent<CharacterWalker>()) {
    // Sent even when zero: the walker keeps its last input, so a released stick has to overwrite
    // it.
    walker->SetMoveInput(controls.Axes());
    if (controls.IsKeyPressed(TouchControls::kJump)) walker->Jump();
  }
  if (auto* camera = GetComponent<WalkerCameraController>()) {
    const Vec2 look = controls.LookDelta();
    if (look != Vec2(0, 0)) camera->AddLookDelta(look.x, look.y);
  }
}

}  // namespace engine
