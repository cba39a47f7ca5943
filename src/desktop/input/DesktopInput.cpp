/*
 * Turns SDL events into the pointers, keys, look and stick of an InputFrame. HandleEvent first
 * offers an event to a waiting rebind, then notes which kind of device is in use, then passes the
 * event to a handler that queues pointer and key changes or stores motion and axis values. Poll
 * moves the queues into the frame and adds what depends on elapsed time, so events must be handled
 * before the Poll that is to report them. Handlers share held_, which records for each action the
 * keys and buttons now holding it.
 */
#include "desktop/input/DesktopInput.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/Log.h"
#include "platform/ui/MenuNavigation.h"
#include "platform/input/TouchScreen.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

namespace {

using Action = InputSettings::Action;

constexpr size_t Index(Action a) { return static_cast<size_t>(a); }

bool Contains(const auto& list, auto value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// The negative end of an axis reaches -32768, slightly past -1 after the division, hence the lower
// bound.
float AxisValue(int16_t raw) { return std::max(-1.0f, static_cast<float>(raw) / 32767.0f); }

}  // namespace

DesktopInput::DesktopInput(InputSettings settings) : settings_(std::move(settings)) {
  if (HasTouchScreen()) device_ = InputDevice::Touch;
}

DesktopInput::~DesktopInput() {
  // An entry can exist without a handle, because button and axis events create one for a pad that
  // was not opened here.
  for (auto& [id, pad] : pads_)
    if (pad.handle) SDL_GameControllerClose(pad.handle);
}

Vec2 DesktopInput::StickFromAxes(int16_t x, int16_t y, float deadZone) {
  const Vec2 raw{AxisValue(x), -AxisValue(y)};
  const float length = glm::length(raw);
  // The upper bound of 0.99 keeps the divisor 1 - dz above zero.
  const float dz = std::clamp(deadZone, 0.0f, 0.99f);
  if (length <= dz || length <= 0) return {0, 0};
  const float scaled = std::min(1.0f, (length - dz) / (1 - dz));
  return raw * (scaled / length);
}

void DesktopInput::SetWindowSize(const Vec2& window, const Vec2& drawable) {
  // A zero size is ignored and the last good one kept, because ToUi divides by window_.
  if (window.x > 0 && window.y > 0) window_ = window;
  if (drawable.x > 0 && drawable.y > 0) drawable_ = drawable;
}

// Mouse events come in window units, which differ from drawable pixels on a high-density display.
// With a window of 800x600 and a drawable of 1600x1200, (100, 50) becomes (200, 100) before the
// conversion from a top-left origin.
Vec2 DesktopInput::ToUi(const Vec2& windowPosition) const {
  return UiPointFromTopLeft(windowPosition * (drawable_ / window_), drawable_.y);
}

void DesktopInput::SetMouseCaptured(bool captured) {
  if (captured == captured_) return;
  captured_ = captured;
  // A press begun on the UI is ended here, at the last known position, because a left release
  // during capture no longer becomes a pointer event. Clearing mouseDown_ also makes a release
  // that arrives after capture has ended a no-op.
  if (captured && mouseDown_) {
    pointers_.push_back({PointerInput::Phase::Up, kMousePointerId, mousePosition_});
    mouseDown_ = false;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0)
    Log::Warning("input", "relative mouse mode unavailable: ", SDL_GetError());
}

// --- Actions --------------------------------------------------------------------------------

void DesktopInput::Press(const Holder& holder, size_t action) {
  std::set<Holder>& holders = held_[action];
  const bool wasHeld = !holders.empty();
  if (!holders.insert(holder).second || wasHeld) return;
  const std::string_view key = InputSettings::KeyOf(static_cast<Action>(action));
  if (!key.empty()) keys_.push_back({std::string(key), true});
}

// A holder that was not in the set changes nothing, so a release without a matching press is
// harmless to the other holders and sends no key-up.
void DesktopInput::Release(const Holder& holder, size_t action) {
  std::set<Holder>& holders = held_[action];
  if (holders.erase(holder) == 0 || !holders.empty()) return;
  const std::string_view key = InputSettings::KeyOf(static_cast<Action>(action));
  if (!key.empty()) keys_.push_back({std::string(key), false});
}

void DesktopInput::ReleaseHolder(const Holder& holder) {
  for (size_t a = 0; a < held_.size(); ++a) Release(holder, a);
}

void DesktopInput::ReleaseAll() {
  for (size_t a = 0; a < held_.size(); ++a) {
    // Iterates over a copy, because Release erases from the set being walked.
    const std::set<Holder> holders = held_[a];
    for (const Holder& h : holders) Release(h, a);
  }
  // Zeroed axes make the next Poll see centred sticks, which also lets go of a menu key held by a
  // stick.
  for (auto& [id, pad] : pads_) pad.axes.fill(0);
  mouseDown_ = false;
  fingers_.clear();
}

std::string_view DesktopInput::MenuKeyOfKey(int32_t key) {
  switch (key) {
    case SDLK_UP: return MenuNavigation::kUp;
    case SDLK_DOWN: return MenuNavigation::kDown;
    case SDLK_LEFT: return MenuNavigation::kLeft;
    case SDLK_RIGHT: return MenuNavigation::kRight;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return MenuNavigation::kSubmit;
    default: return {};
  }
}

std::string_view DesktopInput::MenuKeyOfPadButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return MenuNavigation::kUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return MenuNavigation::kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return MenuNavigation::kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return MenuNavigation::kRight;
    case SDL_CONTROLLER_BUTTON_A: return MenuNavigation::kSubmit;
    case SDL_CONTROLLER_BUTTON_B: return MenuNavigation::kCancel;
    default: return {};
  }
}

// Takes first presses and releases only; HandleEvent drops key repeats. One key may press several
// actions, as every binding that lists it is visited.
void DesktopInput::OnKey(int32_t key, bool down) {
  const Holder holder{Holder::Key, 0, key};
  // Menus move their selection with these, besides what the key is bound to.
  if (const std::string_view menu = MenuKeyOfKey(key); !menu.empty()) keys_.push_back({std::string(menu), down});
  // A release lets go of whatever the key holds, even when its binding changed meanwhile.
  if (!down) {
    ReleaseHolder(holder);
    return;
  }
  for (size_t a = 0; a < settings_.bindings.size(); ++a)
    if (Contains(settings_.bindings[a].keys, key)) Press(holder, a);
}

void DesktopInput::OnMouseButton(uint8_t button, bool down, const Vec2& windowPosition) {
  const Holder holder{Holder::Mouse, 0, button};
  // Done before the pointer branch, so a button pressed during capture still lets go of its action
  // when it is released after capture has ended.
  if (!down) ReleaseHolder(holder);
  // Outside capture the left button is the UI pointer and does not press the actions bound to it;
  // during capture it acts like the other buttons.
  if (button == SDL_BUTTON_LEFT && !captured_) {
    if (down == mouseDown_) return;
    mouseDown_ = down;
    mousePosition_ = ToUi(windowPosition);
    pointers_.push_back({down ? PointerInput::Phase::Down : PointerInput::Phase::Up, kMousePointerId, mousePosition_});
    return;
  }
  if (!down) return;
  for (size_t a = 0; a < settings_.bindings.size(); ++a)
    if (Contains(settings_.bindings[a].mouseButtons, button)) Press(holder, a);
}

void DesktopInput::OnMouseMotion(const Vec2& windowPosition, const Vec2& relative) {
  if (captured_) {
    const float s = settings_.mouseSensitivity;
    // Adds up all motion until the next Poll. SDL's relative y grows downwards, so it is negated
    // unless inverted: at a sensitivity of 0.1, moving 30 right and 10 down adds (3, -1).
    look_ += Vec2(relative.x * s, (settings_.invertY ? relative.y : -relative.y) * s);
    return;
  }
  // Without a pressed button there is no pointer to move, so plain hovering sends nothing.
  if (!mouseDown_) return;
  mousePosition_ = ToUi(windowPosition);
  pointers_.push_back({PointerInput::Phase::Move, kMousePointerId, mousePosition_});
}

void DesktopInput::OnFinger(uint32_t type, int64_t finger, const Vec2& normalised) {
  // SDL gives finger positions as fractions of the window, so they scale by the drawable size
  // directly and do not go through ToUi.
  const Vec2 at = UiPointFromTopLeft(normalised * drawable_, drawable_.y);
  auto it = fingers_.find(finger);
  if (type == SDL_FINGERDOWN) {
    if (it != fingers_.end()) return;
    // The lowest free id, so pointer ids stay small whatever SDL numbers its fingers.
    int id = kFirstFingerPointerId;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
    fingers_[finger] = id;
    pointers_.push_back({PointerInput::Phase::Down, id, at});
    return;
  }
  // Motion or release of a finger not being tracked is ignored, so each Move and Up follows a Down
  // with the same id.
  if (it == fingers_.end()) return;
  if (type == SDL_FINGERMOTION) {
    pointers_.push_back({PointerInput::Phase::Move, it->second, at});
  } else {
    pointers_.push_back({PointerInput::Phase::Up, it->second, at});
    fingers_.erase(it);
  }
}

void DesktopInput::OnPadButton(int32_t pad, int button, bool down) {
  pads_.try_emplace(pad);
  // The pad's id is part of the holder, so the same button on two pads counts as two holders and
  // releasing one keeps the action held.
  const Holder holder{Holder::Pad, pad, button};
  if (const std::string_view menu = MenuKeyOfPadButton(button); !menu.empty())
    keys_.push_back({std::string(menu), down});
  if (!down) {
    ReleaseHolder(holder);
    return;
  }
  for (size_t a = 0; a < settings_.bindings.size(); ++a)
    if (Contains(settings_.bindings[a].gamepadButtons, button)) Press(holder, a);
}

void DesktopInput::OnPadAdded(int deviceIndex) {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning("input", "cannot open game controller ", deviceIndex, ": ", SDL_GetError());
    return;
  }
  // The added event carries a device index, while later events name the pad by instance id, so
  // pads_ is keyed by the latter.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  Pad& pad = pads_[id];
  // SDL reports controllers present at start-up as added too; one may have been opened already.
  if (pad.handle) {
    // SDL counts opens of the same controller; this close gives back only the extra one and leaves
    // the stored handle open.
    SDL_GameControllerClose(controller);
    return;
  }
  pad.handle = controller;
  const char* name = SDL_GameControllerName(controller);
  Log::Info("input", "game controller connected: ", name ? name : "unnamed");
}

void DesktopInput::OnPadRemoved(int32_t instance) {
  // The pad's buttons will send no more releases, so its holders are removed here. Keys and other
  // pads holding the same action keep it held.
  for (size_t a = 0; a < held_.size(); ++a) {
    const std::set<Holder> holders = held_[a];
    for (const Holder& h : holders)
      if (h.kind == Holder::Pad && h.device == instance) Release(h, a);
  }
  auto it = pads_.find(instance);
  if (it == pads_.end()) return;
  if (it->second.handle) {
    SDL_GameControllerClose(it->second.handle);
    Log::Info("input", "game controller disconnected");
  }
  pads_.erase(it);
}

// Four buttons get short labels; the rest use SDL's own name in capitals, so "a" becomes "A". A
// button SDL does not know gives an empty string.
std::string DesktopInput::PadGlyph(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LB";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RB";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "LS";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "RS";
    default: break;
  }
  const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  std::string glyph = name ? name : "";
  // The cast to unsigned char is needed because toupper is undefined for negative values.
  for (char& c : glyph) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return glyph;
}

// The first action with this key name decides, even if it has nothing bound. Only its first
// binding is shown, and a key is preferred to a mouse button. Touch gets the same answer as
// keyboard and mouse.
std::string DesktopInput::Glyph(std::string_view key, InputDevice device) const {
  for (size_t a = 0; a < settings_.bindings.size(); ++a) {
    if (InputSettings::KeyOf(static_cast<Action>(a)) != key) continue;
    const InputSettings::Binding& b = settings_.bindings[a];
    if (device == InputDevice::Gamepad) return b.gamepadButtons.empty() ? std::string() : PadGlyph(b.gamepadButtons.front());
    if (!b.keys.empty()) {
      const std::string name = SDL_GetKeyName(b.keys.front());
      return name == "Escape" ? "Esc" : name;
    }
    if (!b.mouseButtons.empty()) return b.mouseButtons.front() == SDL_BUTTON_RIGHT ? "RMB" : "Mouse";
    return {};
  }
  return {};
}

void DesktopInput::CaptureNext(bool pad, std::function<void(std::optional<Captured>)> done) {
  // An earlier waiter gets its nullopt before the new callback is stored, so two captures do not
  // wait at once.
  CancelCapture();
  capture_ = std::move(done);
  capturePad_ = pad;
}

void DesktopInput::CancelCapture() {
  // capture_ is emptied before the call, so the callback runs once and may itself start a new
  // capture without having it wiped afterwards.
  if (auto waiting = std::exchange(capture_, nullptr)) waiting(std::nullopt);
}

// Returns true only for an event it used up. Escape gives up both kinds of capture and so cannot
// be bound this way. The left mouse button is not taken, which leaves the UI clickable during the
// wait, and presses of the other kind of device also go on to their normal handling.
bool DesktopInput::Capture(const SDL_Event& e) {
  std::optional<Captured> got;
  bool giveUp = false;
  if (e.type == SDL_KEYDOWN && !e.key.repeat) {
    if (e.key.keysym.sym == SDLK_ESCAPE)
      giveUp = true;
    else if (!capturePad_)
      got = Captured{Captured::Key, e.key.keysym.sym};
  } else if (e.type == SDL_MOUSEBUTTONDOWN && !capturePad_ && e.button.which != SDL_TOUCH_MOUSEID &&
             e.button.button != SDL_BUTTON_LEFT) {
    got = Captured{Captured::Mouse, e.button.button};
  } else if (e.type == SDL_CONTROLLERBUTTONDOWN && capturePad_) {
    got = Captured{Captured::Pad, e.cbutton.button};
  }
  if (!got && !giveUp) return false;
  auto done = std::exchange(capture_, nullptr);
  done(got);
  return true;
}

void DesktopInput::HandleEvent(const SDL_Event& e) {
  // A press waited for by a rebind goes there, not to its action or the menus.
  if (capture_ && Capture(e)) return;
  switch (e.type) {
    case SDL_KEYDOWN:
      device_ = InputDevice::KeyboardMouse;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID) device_ = InputDevice::KeyboardMouse;
      break;
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) device_ = InputDevice::Touch;
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      device_ = InputDevice::Gamepad;
      break;
    case SDL_CONTROLLERAXISMOTION:
      // Asks for about half of the full 32767, so a drifting stick does not switch the prompts
      // away from the keyboard.
      if (std::abs(static_cast<int>(e.caxis.value)) > 16000) device_ = InputDevice::Gamepad;
      break;
    default: break;
  }
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!e.key.repeat) OnKey(e.key.keysym.sym, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as mouse events; the finger events carry them.
      if (e.button.which != SDL_TOUCH_MOUSEID)
        OnMouseButton(e.button.button, e.type == SDL_MOUSEBUTTONDOWN,
                      {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        OnMouseMotion({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                      {static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // The mirror case of the mouse check: SDL can also report the mouse as a finger, and that
      // copy is skipped so one press gives one pointer.
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) OnFinger(e.type, e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y});
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis < SDL_CONTROLLER_AXIS_MAX) pads_[e.caxis.which].axes[e.caxis.axis] = e.caxis.value;
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      OnPadButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERDEVICEADDED: OnPadAdded(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: OnPadRemoved(e.cdevice.which); break;
    case SDL_WINDOWEVENT:
      // Releases that happen while another window has the focus may not be reported here, which
      // would leave actions held.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      break;
    default: break;
  }
}

// --- Polling ----------------------------------------------------------------------------------

Vec2 DesktopInput::CurrentStick() const {
  auto held = [&](Action a) { return held_[Index(a)].empty() ? 0.0f : 1.0f; };
  // Opposite keys cancel out to 0.
  Vec2 keys{held(Action::Right) - held(Action::Left), held(Action::Forward) - held(Action::Back)};
  // Diagonals are brought to length 1, so (1, 1) becomes about (0.71, 0.71). The test is needed
  // because normalising a zero vector divides by zero.
  if (keys != Vec2(0, 0)) keys = glm::normalize(keys);
  Vec2 sum = keys;
  for (const auto& [id, pad] : pads_)
    sum += StickFromAxes(pad.axes[SDL_CONTROLLER_AXIS_LEFTX], pad.axes[SDL_CONTROLLER_AXIS_LEFTY],
                         settings_.gamepadDeadZone);
  // Keys and several pads can add up to more than a full push, so the sum goes through ClampAxes.
  return VirtualJoystick::ClampAxes(sum);
}

void DesktopInput::Poll(double deltaSeconds, InputFrame& frame) {
  frame.pointers.insert(frame.pointers.end(), pointers_.begin(), pointers_.end());
  frame.keys.insert(frame.keys.end(), keys_.begin(), keys_.end());
  pointers_.clear();
  keys_.clear();

  Vec2 look = look_;
  look_ = {0, 0};
  // A negative or non-finite time counts as 0, so it cannot turn the look backwards or spoil it
  // with NaN.
  const float seconds = std::isfinite(deltaSeconds) ? static_cast<float>(std::max(0.0, deltaSeconds)) : 0.0f;
  for (const auto& [id, pad] : pads_) {
    const Vec2 stick = StickFromAxes(pad.axes[SDL_CONTROLLER_AXIS_RIGHTX], pad.axes[SDL_CONTROLLER_AXIS_RIGHTY],
                                     settings_.gamepadDeadZone);
    // A stick gives a turning rate and is multiplied by time, while mouse look is already a
    // distance and is not. At a look speed of 120, a stick at 0.5 over 0.02 seconds adds 1.2.
    look += Vec2(stick.x, settings_.invertY ? -stick.y : stick.y) * settings_.gamepadLookSpeed * seconds;
  }
  frame.look += look;

  if (reportedDevice_ != device_) {
    frame.device = device_;
    reportedDevice_ = device_;
  }

  const Vec2 stick = CurrentStick();
  // The stick is written only when it differs from the last report, so an idle one leaves the
  // frame's value alone. A return to the centre is a change and is reported once.
  if (stick != reportedStick_) {
    frame.stick = stick;
    reportedStick_ = stick;
  }
  PadStickMenuKeys(frame);
}

void DesktopInput::PadStickMenuKeys(InputFrame& frame) {
  // A pad's left stick pushed far one way is a menu key held that way; it lets go near the middle.
  Vec2 pads{0, 0};
  for (const auto& [id, pad] : pads_)
    pads += StickFromAxes(pad.axes[SDL_CONTROLLER_AXIS_LEFTX], pad.axes[SDL_CONTROLLER_AXIS_LEFTY],
                          settings_.gamepadDeadZone);
  const float far = std::max(std::fabs(pads.x), std::fabs(pads.y));
  // Starts from the current key, so a push between the two thresholds keeps it; a stick trembling
  // near one threshold does not send repeated presses.
  std::string_view way = stickMenuKey_;
  if (far < kStickMenuRelease)
    way = {};
  else if (far >= kStickMenuPress)
    way = std::fabs(pads.x) > std::fabs(pads.y) ? (pads.x > 0 ? MenuNavigation::kRight : MenuNavigation::kLeft)
                                                : (pads.y > 0 ? MenuNavigation::kUp : MenuNavigation::kDown);
  if (way == stickMenuKey_) return;
  // When the stick swings straight from one direction to another, the old key is let go before the
  // new one is pressed. Both go directly into this frame, after the queued keys.
  if (!stickMenuKey_.empty()) frame.keys.push_back({std::string(stickMenuKey_), false});
  if (!way.empty()) frame.keys.push_back({std::string(way), true});
  stickMenuKey_ = way;
}

}  // namespace engine
