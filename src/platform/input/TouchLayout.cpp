/*
 * Switches a list of objects on for touch and off for other input devices, whenever the touch
 * controls report a change.
 */
#include "platform/input/TouchLayout.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/input/TouchControls.h"

namespace engine {

void TouchLayout::OnEnable() {
  // An empty optional differs from every device, so enabling always reapplies.
  applied_.reset();
  LateUpdate();
}

void TouchLayout::LateUpdate() {
  const InputDevice device = TouchControls::Get(world()).device();
  if (applied_ != device) Apply(device);
}

void TouchLayout::Apply(InputDevice device) {
  applied_ = device;
  for (const Ref<GameObject>& object : touchOnly)
    if (GameObject* o = object.Get()) o->SetActive(device == InputDevice::Touch);
}

}  // namespace engine
