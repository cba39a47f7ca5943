#pragma once
#include <chrono>
#include <memory>
#include <vector>

#include "app/Application.h"
#include "app/FramePacer.h"
#include "platform/Math.h"

struct SDL_Window;

namespace engine {
class SceneRenderer;
class ImGuiLayer;
class UiRenderer;
class DesktopInput;
class DesktopOptions;
}  // namespace engine

namespace app {

/// The desktop game: an SDL2 window with an OpenGL 3.3 core context, drawing the world every
/// frame, with the keyboard, mouse, gamepad and touch feeding the game.
class DesktopRunner {
 public:
  explicit DesktopRunner(Application& application);
  ~DesktopRunner();
  /// Opens the window and runs until it is closed (or --frames / --screenshot end the run). In
  /// a browser it returns once the frames are scheduled: the runner must outlive the call.
  int Run();

 private:
  using Clock = std::chrono::steady_clock;
  bool OpenWindow();
  /// One frame; false once the run is over.
  bool Step();
  int Finish();
  void HandleEvents();
  void Draw();
  void UpdateListener();
  void ToggleFullscreen();
  void SetFullscreen(bool on);
  void ApplyVsync();
  void OnOptionsChanged();
  void Screenshot(const std::filesystem::path& file);

  Application& app_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  void UpdateInputFrame();
  /// Runs the game frames that `realSeconds` of display time owe.
  void RunGameFrames(double realSeconds);
  void FollowDeviceClock();
  void DrawVideos(const engine::Vec2& size);

  std::unique_ptr<engine::SceneRenderer> renderer_;
  std::unique_ptr<engine::ImGuiLayer> imgui_;
  std::unique_ptr<engine::UiRenderer> ui_;
  engine::DesktopInput* input_ = nullptr;  // owned by the touch controls as their source
  engine::DesktopOptions* options_ = nullptr;  // a service of the world
  bool cursorFreed_ = false;               // Esc frees the mouse from the view while playing
  bool quit_ = false;
  FramePacer pacer_;
  bool fullscreen_ = false;
  bool screenshotRequested_ = false;
  std::vector<double> frameMs_;
  Clock::time_point last_;
};

}  // namespace app
