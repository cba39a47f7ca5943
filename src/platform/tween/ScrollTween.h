#pragma once
#include <memory>

#include "platform/tween/Tween.h"

namespace engine {

class ScrollRect;

/// Glides a scroll view's horizontal normalised position to `target` over `duration` seconds of
/// unscaled time (menus scroll while the game is paused). Stops the view's own motion first; the
/// tween ends early if the view is destroyed.
std::shared_ptr<Tween> TweenHorizontalPosition(ScrollRect& view, float target, double duration);

}  // namespace engine
