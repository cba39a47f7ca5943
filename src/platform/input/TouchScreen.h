#pragma once

namespace engine {

/// Whether the device's main input is a touch screen, before any touch arrives: a phone's or a
/// tablet's browser says so; the desktop learns it from the first touch instead.
bool HasTouchScreen();

}  // namespace engine
