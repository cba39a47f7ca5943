#pragma once
#include <memory>

#include "desktop/ui/UiFonts.h"
#include "platform/Math.h"

struct SDL_Window;
union SDL_Event;
struct ImGuiContext;

namespace engine {

class ImGuiGlRenderer;

/// Dear ImGui on the desktop window: the context, its SDL2 backend, the game's own GL renderer of
/// its draw lists and the interface fonts. The game's widgets take their input through the event system, not ImGui; events reach
/// ImGui only for a debug overlay (ProcessEvent). ImGui's frame runs in drawable pixels, the units
/// of UI space, whatever the window's scale.
class ImGuiLayer {
 public:
  ImGuiLayer();
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  /// Creates the context for the window and its current GL context and loads the fonts. False,
  /// logged, when a backend cannot start; the layer then draws nothing.
  bool Init(SDL_Window* window, void* glContext);
  void Shutdown();
  bool ready() const { return context_ != nullptr; }

  /// Starts a frame (before UiRenderer::Draw and any overlay windows).
  void NewFrame(const Vec2& drawableSize);
  /// Draws the frame over whatever is in the framebuffer now (after the 3D image).
  void Render();
  /// Hands an event to ImGui for the debug overlay; true when ImGui wants it for itself.
  bool ProcessEvent(const SDL_Event& event);

  const UiFonts& fonts() const { return fonts_; }

 private:
  ImGuiContext* context_ = nullptr;
  bool sdlBackend_ = false;
  std::unique_ptr<ImGuiGlRenderer> glRenderer_;
  bool inFrame_ = false;
  UiFonts fonts_;
};

}  // namespace engine
