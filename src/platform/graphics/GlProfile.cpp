/*
 * Picks the context version and the matching shader header at compile time: ES 3.0 for Emscripten
 * and Android, core 3.3 otherwise.
 */
#include "platform/graphics/GlProfile.h"

namespace engine {

const GlProfile& TargetGlProfile() {
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
  static const GlProfile profile{true, 3, 0, "#version 300 es\nprecision highp float;\nprecision highp int;\n"};
#else
  static const GlProfile profile{false, 3, 3, "#version 330 core\n"};
#endif
  return profile;
}

}  // namespace engine
