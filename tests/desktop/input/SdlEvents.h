/*
 * Builds SDL events by hand, so input code can be driven without a window or a device. A builder
 * starts from a zeroed event, sets the type and fills only the union member which that type
 * selects, leaving fields such as timestamps and window ids at zero.
 */
#pragma once
// Synthetic SDL events, as the frame loop would pass them on.
#include <SDL.h>

namespace engine::test {

// Only the keycode is set; code that reads the scancode or modifiers sees zero.
inline SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
// Passing SDL_TOUCH_MOUSEID as which imitates the mouse events SDL derives from touches.
inline SDL_Event MouseButton(uint8_t button, bool down, int x = 0, int y = 0, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}
// Position and movement are independent here, so the caller keeps them consistent.
inline SDL_Event MouseMotion(int x, int y, int dx, int dy, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  e.motion.which = which;
  return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1, not pixels.
inline SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
inline SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}
inline SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}
// For removal, SDL's which is the joystick instance id, the same id the axis and button events
// carry.
inline SDL_Event PadRemoved(SDL_JoystickID pad) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = pad;
  return e;
}
inline SDL_Event FocusLost() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

}  // namespace engine::test
