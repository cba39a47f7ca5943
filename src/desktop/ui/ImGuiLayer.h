#pragma once
#include "desktop/ui/UiFonts.h"
#include "platform/Math.h"

struct SDL_Window;
union SDL_Event;
struct ImGuiContext;

namespace engine {

/// Dear ImGui on the desktop window: the context, its SDL2 and OpenGL3 backends and the interface
/// fonts. The game's widgets take their input through the event system, not ImGui; events reach
/// ImGui only for a debug overlay (ProcessEvent). ImGui's frame runs in drawable pixels, the units
/// of UI space, whatever the window's scale.
class ImGuiLayer {
 public:
  ImGuiLayer() = default;
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  /// Creates the context for the window and its current GL context ("#version 330" for GL 3.3
  /// core, "#version 300 es" for GLES 3.0) and loads the fonts. False, logged, when a backend
  /// cannot start; the layer then draws nothing.
  bool Init(SDL_Window* window, void* glContext, const char* glslVersion = "#version 330");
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
  bool glBackend_ = false;
  bool inFrame_ = false;
  UiFonts fonts_;
};

}  // namespace engine
