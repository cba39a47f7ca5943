/*
 * Owns the ImGui context and ties its SDL backend and GL renderer into one lifetime. A frame runs
 * NewFrame, then widget calls, then Render; inFrame_ keeps the two paired, so a repeated or
 * unmatched call does nothing. Each entry point makes this layer's context current before touching
 * ImGui.
 */
#include "desktop/ui/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "desktop/ui/ImGuiGlRenderer.h"
#include "platform/Log.h"

namespace engine {

ImGuiLayer::ImGuiLayer() = default;

ImGuiLayer::~ImGuiLayer() { Shutdown(); }

bool ImGuiLayer::Init(SDL_Window* window, void* glContext) {
  // A second Init starts afresh instead of leaking the earlier context.
  Shutdown();
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // Nothing of ImGui's own state belongs in the player's working directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // The game shows and hides the cursor itself (relative mouse mode while playing).
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  ImGui::StyleColorsDark();
  fonts_.Load(*io.Fonts);

  sdlBackend_ = ImGui_ImplSDL2_InitForOpenGL(window, glContext);
  if (sdlBackend_) {
    glRenderer_ = std::make_unique<ImGuiGlRenderer>();
    if (!glRenderer_->Init()) glRenderer_.reset();
  }
  // Covers both failures: the renderer is made only after the SDL backend starts and dropped if
  // its own Init fails.
  if (!glRenderer_) {
    Log::Error("ui", "ImGui cannot start on this window; the interface will not be drawn");
    Shutdown();
    return false;
  }
  return true;
}

void ImGuiLayer::Shutdown() {
  // Makes repeated calls harmless, including the destructor's after an explicit Shutdown.
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  if (inFrame_) ImGui::EndFrame();
  inFrame_ = false;
  // Renderer and backend go before the context they work with. The renderer deletes GL objects, so
  // the GL context must still be current here.
  glRenderer_.reset();
  if (sdlBackend_) ImGui_ImplSDL2_Shutdown();
  sdlBackend_ = false;
  ImGui::DestroyContext(context_);
  context_ = nullptr;
}

void ImGuiLayer::NewFrame(const Vec2& drawableSize) {
  if (!context_ || inFrame_) return;
  ImGui::SetCurrentContext(context_);
  if (glRenderer_) glRenderer_->NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The backend sizes the frame in window units; the interface is laid out in drawable pixels.
  ImGuiIO& io = ImGui::GetIO();
  if (drawableSize.x > 0 && drawableSize.y > 0) {
    // Overrides what the backend has just set, so it must stay between the backend's NewFrame and
    // ImGui's. With scale 1, clip rects are already in framebuffer pixels.
    io.DisplaySize = ImVec2(drawableSize.x, drawableSize.y);
    io.DisplayFramebufferScale = ImVec2(1, 1);
  }
  ImGui::NewFrame();
  inFrame_ = true;
}

void ImGuiLayer::Render() {
  if (!context_ || !inFrame_) return;
  ImGui::SetCurrentContext(context_);
  ImGui::Render();
  inFrame_ = false;
  if (glRenderer_) glRenderer_->Render(*ImGui::GetDrawData());
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) {
  if (!context_) return false;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    // Text input follows the keyboard flag; events of other types are passed to ImGui but never
    // reported as taken.
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
    default: return false;
  }
}

}  // namespace engine
