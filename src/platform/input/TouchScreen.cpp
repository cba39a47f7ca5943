/*
 * Asks the browser for its touch point count, or answers false outside web builds.
 */
#include "platform/input/TouchScreen.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

bool HasTouchScreen() {
#ifdef __EMSCRIPTEN__
  return EM_ASM_INT({ return (navigator.maxTouchPoints || 0) > 0 ? 1 : 0; }) != 0;
#else
  return false;
#endif
}

}  // namespace engine
