/*
 * Enters the on-screen input components, and the one that puts key glyphs on button labels, in the
 * caller's type registry, each under a string equal to its class name.
 */
#include "platform/input/InputTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/input/InputGlyph.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchLayout.h"
#include "platform/input/TouchPad.h"
#include "platform/input/VirtualJoystick.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) {
  registry.Register<VirtualJoystick>("VirtualJoystick");
  registry.Register<TouchPad>("TouchPad");
  registry.Register<TouchButton>("TouchButton");
  registry.Register<TouchLayout>("TouchLayout");
  registry.Register<InputGlyph>("InputGlyph");
}

}  // namespace engine
