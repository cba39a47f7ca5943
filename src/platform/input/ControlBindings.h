#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"

namespace engine {

/// The player's controls as the settings screen changes them: which keys, mouse buttons and pad
/// buttons press each action, the mouse's sensitivity and invert-Y. A desktop frontend provides
/// it as a world service (kept in its controls file); without one there is nothing to rebind.
class ControlBindings {
 public:
  virtual ~ControlBindings() = default;

  /// The actions, in the order the settings list them, by their names in the controls file.
  virtual std::vector<std::string> Actions() const = 0;
  /// What presses an action, for display: its keys and mouse buttons ("E", "Q, Right mouse"), its
  /// pad buttons ("X", "RB"); empty when nothing does.
  virtual std::string KeyNames(std::string_view action) const = 0;
  virtual std::string PadNames(std::string_view action) const = 0;
  /// The next key (or mouse button other than the left) or, with `pad`, the next pad button
  /// pressed becomes the action's only binding of that kind; Escape gives up waiting.
  virtual void Rebind(std::string_view action, bool pad) = 0;
  /// Gives up a rebind that waits (nothing when none does).
  virtual void CancelRebind() = 0;
  /// The action waiting for its new binding; empty when none waits.
  virtual std::string waitingFor() const = 0;
  virtual float mouseSensitivity() const = 0;
  virtual void SetMouseSensitivity(float degreesPerPixel) = 0;
  virtual bool invertY() const = 0;
  virtual void SetInvertY(bool invert) = 0;
  /// Every binding and setting back to the defaults.
  virtual void ResetToDefaults() = 0;

  /// Raised after every change (a rebind taking effect, a setting, giving up a wait).
  Event<> changed;
};

}  // namespace engine
