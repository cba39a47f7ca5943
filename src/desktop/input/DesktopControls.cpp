/*
 * Lets a settings screen list, show and change the bindings of a DesktopInput by action name.
 * Reads go straight to that input's current settings, so there is no second copy to keep in step.
 * A change edits a copy of the settings and hands it to Apply, which saves, installs and announces
 * it. Rebind is the one change that finishes later: it leaves a callback with the input and keeps
 * the action's name in waiting_ until the answer comes.
 */
#include "desktop/input/DesktopControls.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "desktop/input/DesktopInput.h"

namespace engine {

namespace {

using Action = InputSettings::Action;

// The match is exact, case included; an unknown name gives nullopt, which callers treat as nothing
// to show or change.
std::optional<Action> ActionNamed(std::string_view name) {
  for (size_t a = 0; a < InputSettings::kActionCount; ++a)
    if (InputSettings::ActionName(static_cast<Action>(a)) == name) return static_cast<Action>(a);
  return std::nullopt;
}

// Empty names are skipped before the separator is added, so a key SDL has no name for leaves no
// stray comma.
void Join(std::string& out, const std::string& name) {
  if (name.empty()) return;
  out += (out.empty() ? "" : ", ") + name;
}

std::string MouseName(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return "Left";
    case SDL_BUTTON_MIDDLE: return "Middle";
    case SDL_BUTTON_RIGHT: return "Right";
    case SDL_BUTTON_X1: return "X1";
    case SDL_BUTTON_X2: return "X2";
    default: return "Button" + std::to_string(button);
  }
}

}  // namespace

DesktopControls::DesktopControls(DesktopInput& input, std::filesystem::path file)
    : input_(input), file_(std::move(file)) {}

// A callback still held by the input shares this flag and tests it before touching any member.
DesktopControls::~DesktopControls() { *alive_ = false; }

std::vector<std::string> DesktopControls::Actions() const {
  std::vector<std::string> out;
  for (size_t a = 0; a < InputSettings::kActionCount; ++a)
    out.emplace_back(InputSettings::ActionName(static_cast<Action>(a)));
  return out;
}

// Points into the input's own settings, so use the result at once and do not keep it across a
// change.
const InputSettings::Binding* DesktopControls::BindingOf(std::string_view action) const {
  const std::optional<Action> a = ActionNamed(action);
  return a ? &input_.settings().binding(*a) : nullptr;
}

std::string DesktopControls::KeyNames(std::string_view action) const {
  std::string out;
  if (const InputSettings::Binding* b = BindingOf(action)) {
    for (int32_t key : b->keys) Join(out, SDL_GetKeyName(key));
    for (uint8_t button : b->mouseButtons) Join(out, MouseName(button) + " mouse");
  }
  return out;
}

std::string DesktopControls::PadNames(std::string_view action) const {
  std::string out;
  if (const InputSettings::Binding* b = BindingOf(action))
    for (int button : b->gamepadButtons) Join(out, DesktopInput::PadGlyph(button));
  return out;
}

void DesktopControls::Rebind(std::string_view action, bool pad) {
  const std::optional<Action> which = ActionNamed(action);
  if (!which) return;
  // A rebind that waited gives up first (its answer clears the wait); then this one waits.
  input_.CaptureNext(pad, [this, alive = alive_, a = *which](std::optional<DesktopInput::Captured> got) {
    if (!*alive) return;
    waiting_.clear();
    if (got) {
      // Edits a copy, so the input keeps working with its old bindings until Apply installs the
      // whole set.
      InputSettings settings = input_.settings();
      InputSettings::Binding& binding = settings.binding(a);
      if (got->kind == DesktopInput::Captured::Pad) {
        binding.gamepadButtons = {got->code};
      } else {
        // A key or mouse button takes the action's keyboard and mouse place.
        binding.keys.clear();
        // Both lists are emptied because a key may replace a mouse button and the reverse; pad
        // buttons stay as they were. Other actions bound to the same key keep it too.
        binding.mouseButtons.clear();
        if (got->kind == DesktopInput::Captured::Key)
          binding.keys = {got->code};
        else
          binding.mouseButtons = {static_cast<uint8_t>(got->code)};
      }
      Apply(std::move(settings));
      return;
    }
    // Reached when the wait was given up: no binding changed, but listeners must see that waiting_
    // is empty.
    changed.Raise();
  });
  waiting_ = std::string(action);
  changed.Raise();
}

// The callback left by Rebind clears waiting_ and raises changed, so neither is done here.
void DesktopControls::CancelRebind() {
  if (!waiting_.empty()) input_.CancelCapture();
}

float DesktopControls::mouseSensitivity() const { return input_.settings().mouseSensitivity; }

void DesktopControls::SetMouseSensitivity(float degreesPerPixel) {
  // std::clamp would let a NaN through, so non-finite values are dropped before the copy is made.
  if (!std::isfinite(degreesPerPixel)) return;
  InputSettings settings = input_.settings();
  settings.mouseSensitivity = std::clamp(degreesPerPixel, kMinSensitivity, kMaxSensitivity);
  Apply(std::move(settings));
}

bool DesktopControls::invertY() const { return input_.settings().invertY; }

void DesktopControls::SetInvertY(bool invert) {
  InputSettings settings = input_.settings();
  settings.invertY = invert;
  Apply(std::move(settings));
}

void DesktopControls::ResetToDefaults() { Apply(InputSettings::Defaults()); }

// Listeners are told last, so whatever they read back through this class comes after the new
// settings were handed to the input.
void DesktopControls::Apply(InputSettings settings) {
  settings.Save(file_);
  input_.SetSettings(std::move(settings));
  changed.Raise();
}

}  // namespace engine
