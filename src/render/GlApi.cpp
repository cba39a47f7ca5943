/*
 * Defines the entry-point pointers and fills them by expanding the shared function list twice.
 */
#include "render/GlApi.h"

#include <SDL.h>

#include "platform/Log.h"

namespace engine::gl {

#define ENGINE_GL_DEFINE(type, name) type name = nullptr;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DEFINE)
#undef ENGINE_GL_DEFINE

bool Load() {
  bool ok = true;
// The loop of expansions goes on after a missing name, so a single call logs each one that is
// absent.
#define ENGINE_GL_LOAD(type, name)                                                  \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                \
  if (!name) {                                                                      \
    Log::Error("render", "OpenGL entry point gl" #name " is missing");              \
    ok = false;                                                                     \
  }
  ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
  return ok;
}

}  // namespace engine::gl
