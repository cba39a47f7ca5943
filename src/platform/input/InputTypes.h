#pragma once

namespace engine {

class TypeRegistry;

/// Registers the touch-control components (VirtualJoystick, TouchPad, TouchButton) under their
/// class names.
void RegisterInputTypes(TypeRegistry& registry);

}  // namespace engine
