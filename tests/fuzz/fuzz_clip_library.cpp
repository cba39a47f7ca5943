// Reads arbitrary bytes as a clip library and as an animator controller, then samples every
// clip read: nothing may crash, and every sample must stay finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipLibrary.h"

namespace {

void Sample(const engine::AnimationClip& clip) {
  const double times[] = {-1, 0, clip.length * 0.37, clip.length, clip.length * 2.5 + 0.01};
  for (const engine::AnimationTrack& track : clip.tracks)
    for (double t : times) {
      const engine::Vec4 v = track.Evaluate(t);
      const engine::Quat q = track.EvaluateRotation(t);
      for (int i = 0; i < 4; ++i)
        if (!std::isfinite(v[i]) || !std::isfinite(q[i])) std::abort();
    }
  std::vector<const engine::AnimationEvent*> events;
  for (bool loop : {false, true}) {
    clip.CollectEvents(0, clip.length * 3, true, loop, events);
    clip.CollectEvents(clip.length, -clip.length, false, loop, events);
  }
  for (double t : times)
    if (!std::isfinite(clip.LocalTime(t, true))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Warnings about bad parts are expected on most inputs; formatting them would only slow fuzzing.
  engine::Log::SetLevel(engine::LogLevel::Off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto library = engine::ClipLibrary::Parse(text, "fuzz");
  for (const auto& clip : library->clips()) Sample(*clip);
  auto controller = engine::AnimatorController::Parse(text, "fuzz");
  for (const engine::AnimatorLayer& layer : controller->layers) {
    for (const engine::AnimatorTransition& t : layer.transitions) {
      if (t.to < 0 || t.to >= static_cast<int>(layer.states.size()) || t.from >= static_cast<int>(layer.states.size()))
        std::abort();
      for (const engine::AnimatorCondition& c : t.conditions)
        if (c.parameter < 0 || c.parameter >= static_cast<int>(controller->parameters.size())) std::abort();
    }
    for (const engine::AnimatorState& s : layer.states)
      if (s.clip) Sample(*s.clip);
  }
  return 0;
}
