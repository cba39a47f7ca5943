/*
 * Gathers input from a polled source, on-screen controls and direct calls into one state per
 * frame. Key changes and view turns are collected as pending, and starting a frame turns them into
 * what the queries report. Keys from the source first pass through the buttons that stand for
 * them, so a key does no more than its button would at that moment. Stick input is the exception:
 * it is not queued but summed when asked for.
 */
#include "platform/input/TouchControls.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/input/TouchButton.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace engine {

namespace {
bool Has(const std::vector<std::string>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}
void Add(std::vector<std::string>& keys, std::string_view key) {
  if (!Has(keys, key)) keys.emplace_back(key);
}
void Remove(std::vector<std::string>& keys, std::string_view key) {
  std::erase_if(keys, [&](const std::string& k) { return k == key; });
}
}  // namespace

TouchControls& TouchControls::Get(World& world) {
  if (TouchControls* existing = world.GetSystem<TouchControls>()) return *existing;
  return world.AddSystem<TouchControls>(world);
}

void TouchControls::SetSourceAxes(const Vec2& axes) { sourceAxes_ = VirtualJoystick::ClampAxes(axes); }

// Only queued here: the key queries do not see it until the next BeginFrame, which replays the
// queue in order.
void TouchControls::PressKey(std::string_view key) { pendingKeys_.push_back({std::string(key), true}); }
void TouchControls::ReleaseKey(std::string_view key) { pendingKeys_.push_back({std::string(key), false}); }

// Looks from the newest pending change backward. If the key's latest one is a press, it is dropped
// before anyone sees it; a pending release stays. The key then leaves the held list with no
// release reported.
void TouchControls::CancelKey(std::string_view key) {
  for (auto it = pendingKeys_.rbegin(); it != pendingKeys_.rend(); ++it) {
    if (it->key != key) continue;
    // A reverse iterator's base points one element past it, hence the step before converting.
    // Erasing invalidates the iterators, so the loop must end here.
    if (it->down) pendingKeys_.erase(std::next(it).base());
    break;
  }
  Remove(held_, key);
}

bool TouchControls::IsKeyPressed(std::string_view key) const { return Has(pressed_, key); }
bool TouchControls::IsKeyReleased(std::string_view key) const { return Has(released_, key); }
bool TouchControls::IsKeyHeld(std::string_view key) const { return Has(held_, key); }

Vec2 TouchControls::Axes() const {
  Vec2 sum = sourceAxes_;
  for (const auto& j : joysticks_)
    if (const VirtualJoystick* stick = j.Get(); stick && stick->isActiveAndEnabled()) sum += stick->axes();
  return VirtualJoystick::ClampAxes(sum);
}

// Removing it first keeps a joystick registered twice from being counted twice in the axes sum.
void TouchControls::RegisterJoystick(VirtualJoystick& joystick) {
  UnregisterJoystick(joystick);
  joysticks_.emplace_back(&joystick);
}

// Also sweeps out references whose joystick is gone.
void TouchControls::UnregisterJoystick(VirtualJoystick& joystick) {
  std::erase_if(joysticks_, [&](const Ref<VirtualJoystick>& j) { return !j || j.Get() == &joystick; });
}

void TouchControls::Apply(const InputFrame& frame) {
  if (!frame.pointers.empty() || !frame.taps.empty()) {
    EventSystem& events = EventSystem::Get(world_);
    for (const PointerInput& p : frame.pointers) {
      switch (p.phase) {
        case PointerInput::Phase::Down: events.PointerDown(p.id, p.position); break;
        case PointerInput::Phase::Move: events.PointerMove(p.id, p.position); break;
        case PointerInput::Phase::Up: events.PointerUp(p.id, p.position); break;
      }
    }
    for (const std::string& name : frame.taps) tapped.Raise(name, events.Tap(name));
  }
  if (frame.device) device_ = *frame.device;
  for (const KeyInput& k : frame.keys) ApplySourceKey(k);
  pendingLook_ += frame.look;
  if (frame.stick) SetSourceAxes(*frame.stick);
}

namespace {
bool Ready(const TouchButton& b) { return b.isActiveAndEnabled() && CanvasGroup::InteractableAt(*b.gameObject()); }
bool Ready(const Button& b) { return b.isActiveAndEnabled() && b.IsInteractable(); }
}  // namespace

bool TouchControls::HasReadyButton(std::string_view key) const {
  for (const TouchButton* b : world_.FindObjectsOfType<TouchButton>(true))
    if (b->key == key && Ready(*b)) return true;
  for (const Button* b : world_.FindObjectsOfType<Button>(true))
    if (b->key == key && Ready(*b)) return true;
  return false;
}

// An empty result tells a label to show its own text alone.
std::string TouchControls::GlyphOf(std::string_view key) const {
  if (device_ == InputDevice::Touch || !glyphs) return {};
  return glyphs(key, device_);
}

// A key that no button stands for goes straight to the pending changes. If buttons exist but none
// is ready, a press is swallowed. A touch button passes on both press and release, while an
// ordinary button clicks on release.
void TouchControls::ApplySourceKey(const KeyInput& k) {
  bool touchKnown = false, touchReady = false;
  for (const TouchButton* b : world_.FindObjectsOfType<TouchButton>(true)) {
    if (b->key != k.key) continue;
    touchKnown = true;
    touchReady = touchReady || Ready(*b);
  }
  Button* click = nullptr;
  bool clickKnown = false;
  for (Button* b : world_.FindObjectsOfType<Button>(true)) {
    if (b->key != k.key) continue;
    clickKnown = true;
    // Of several, the one drawn last: a panel over the controls takes the key from them.
    if (Ready(*b)) click = b;
  }
  if (!touchKnown && !clickKnown) {
    pendingKeys_.push_back(k);
    return;
  }
  if (k.down) {
    // A repeated press while the key is held adds nothing.
    if (touchReady && !Has(sourceHeld_, k.key)) {
      pendingKeys_.push_back(k);
      Add(sourceHeld_, k.key);
    }
    // The click needs a ready button at both ends: a key pressed before a panel opened does not
    // click that panel's button when let go.
    if (click) Add(sourceClickHeld_, k.key);
    return;
  }
  if (Has(sourceHeld_, k.key)) {
    Remove(sourceHeld_, k.key);
    if (touchReady)
      pendingKeys_.push_back(k);
    else
      CancelKey(k.key);  // its button went away while held: let go without a release
  }
  if (Has(sourceClickHeld_, k.key)) {
    Remove(sourceClickHeld_, k.key);
    if (click) {
      // As a tap on it would, the key selects the button it presses (a dialogue reads which).
      EventSystem::Get(world_).SetSelectedGameObject(click->gameObject());
      click->Click();
    }
  }
}

// Must run once per frame before the keys are queried: pressed and released last for one frame,
// while held carries over.
void TouchControls::BeginFrame(double deltaSeconds) {
  frame_.Clear();
  if (source_) {
    source_->Poll(deltaSeconds, frame_);
    Apply(frame_);
  }
  pressed_.clear();
  released_.clear();
  // A key that goes down and up within one frame ends up both pressed and released but not held.
  for (const KeyInput& k : pendingKeys_) {
    if (k.down) {
      Add(pressed_, k.key);
      Add(held_, k.key);
    } else {
      Add(released_, k.key);
      Remove(held_, k.key);
    }
  }
  pendingKeys_.clear();
  look_ = pendingLook_;
  pendingLook_ = {0, 0};
}

}  // namespace engine
