#include "platform/MainLoop.h"

#include <memory>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

struct LoopCalls {
  std::function<bool()> frame;
  std::function<int()> finish;
};

void RunOneFrame(void* arg) {
  auto* calls = static_cast<LoopCalls*>(arg);
  const double start = emscripten_get_now();
  const bool more = calls->frame();
  // The page keeps the time of its first frame and each frame's work (src/web/page.js).
  EM_ASM({ if (Module.frameDone) Module.frameDone($0, $1); }, start, emscripten_get_now() - start);
  if (more) return;
  emscripten_cancel_main_loop();
  const std::unique_ptr<LoopCalls> done(calls);
  const int status = done->finish();
  emscripten_force_exit(status);
}

}  // namespace

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
  // The calls outlive this function: the browser's main loop unwinds main's stack.
  auto* calls = new LoopCalls{std::move(frame), std::move(finish)};
  emscripten_set_main_loop_arg(RunOneFrame, calls, 0, 1);
  return 0;
}
#else
int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
  while (frame()) {
  }
  return finish();
}
#endif

}  // namespace engine
