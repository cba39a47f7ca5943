#include "app/DesktopRunner.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <ctime>

#include "desktop/audio/SdlMixerAudio.h"
#include "desktop/input/DesktopControls.h"
#include "desktop/input/DesktopInput.h"
#include "desktop/input/InputSettings.h"
#include "desktop/ui/ImGuiLayer.h"
#include "desktop/ui/UiRenderer.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/FreesCursor.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/MenuNavigation.h"
#include "platform/walker/WalkerCameraController.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "platform/MainLoop.h"
#include "platform/graphics/GlProfile.h"
#include "platform/graphics/Camera.h"
#include "platform/services/video/VideoPlayer.h"
#include <imgui.h>
#include "platform/services/audio/AudioEvents.h"
#include "render/GlApi.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"
#include "platform/settings/DesktopOptions.h"

namespace app {

DesktopRunner::DesktopRunner(Application& application) : app_(application), pacer_(application.frameTime()) {}

DesktopRunner::~DesktopRunner() {
  if (options_) options_->changed.Unsubscribe(this, &DesktopRunner::OnOptionsChanged);
  ui_.reset();
  if (imgui_) imgui_->Shutdown();
  renderer_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool DesktopRunner::OpenWindow() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    engine::Log::Error("desktop", "SDL cannot start: ", SDL_GetError());
    return false;
  }
  const engine::GlProfile& gl = engine::TargetGlProfile();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gl.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, gl.major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl.minor);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const Options& o = app_.options();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // Full screen as the player left it (F11 or the settings); automated runs keep their window.
  options_ = app_.world().GetService<engine::DesktopOptions>();
  const bool automated = o.screenshot || o.frames || o.seconds || o.script;
  const bool fullscreen = o.fullscreen || (options_ && options_->fullscreen && !automated);
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A window larger than the display is fitted to it (keeping its shape) rather than allocated.
  int width = o.windowWidth, height = o.windowHeight;
  SDL_DisplayMode display;
  if (SDL_GetDesktopDisplayMode(0, &display) == 0 && display.w > 0 && display.h > 0 &&
      (width > display.w || height > display.h)) {
    const double fit = std::min(static_cast<double>(display.w) / width, static_cast<double>(display.h) / height);
    width = std::max(64, static_cast<int>(width * fit));
    height = std::max(64, static_cast<int>(height * fit));
    engine::Log::Warning("desktop", "a ", o.windowWidth, "x", o.windowHeight, " window does not fit the ", display.w,
                         "x", display.h, " display; opening ", width, "x", height);
  }
  window_ = SDL_CreateWindow("Prankhouse", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    engine::Log::Error("desktop", "cannot open a window: ", SDL_GetError());
    return false;
  }
  fullscreen_ = fullscreen;
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    engine::Log::Error("desktop", "cannot create an OpenGL ", gl.es ? "ES " : "", gl.major, ".", gl.minor,
                       gl.es ? "" : " core", " context: ", SDL_GetError());
    return false;
  }
  ApplyVsync();
  if (options_) options_->changed.Subscribe(this, &DesktopRunner::OnOptionsChanged);
  if (!engine::gl::Load()) return false;
  engine::Log::Info("desktop", "OpenGL ", reinterpret_cast<const char*>(engine::gl::GetString(GL_VERSION)), " on ",
                    reinterpret_cast<const char*>(engine::gl::GetString(GL_RENDERER)));
  renderer_ = std::make_unique<engine::SceneRenderer>(app_.contentDirectory());
  if (!renderer_->Init()) return false;
  imgui_ = std::make_unique<engine::ImGuiLayer>();
  if (!imgui_->Init(window_, context_)) return false;
  ui_ = std::make_unique<engine::UiRenderer>(imgui_->fonts());

  auto& controls = engine::TouchControls::Get(app_.world());
  if (!controls.source()) {
    auto input = std::make_unique<engine::DesktopInput>(
        engine::InputSettings::Load(engine::InputSettings::FileIn(app_.configDirectory())));
    input_ = input.get();
    controls.glyphs = [input = input_](std::string_view key, engine::InputDevice device) { return input->Glyph(key, device); };
    controls.SetDevice(input->device());
    controls.SetSource(std::move(input));
    // The settings screen rebinds through the same input, kept in the same file.
    app_.world().SetService<engine::ControlBindings>(std::make_shared<engine::DesktopControls>(
        *input_, engine::InputSettings::FileIn(app_.configDirectory())));
  }
  return true;
}

void DesktopRunner::UpdateInputFrame() {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  app_.SetScreenSize(static_cast<float>(dw), static_cast<float>(dh));
  if (!input_) return;
  input_->SetWindowSize({static_cast<float>(ww), static_cast<float>(wh)},
                        {static_cast<float>(dw), static_cast<float>(dh)});
  // The mouse steers the view while there is a view to steer; Esc gives the cursor back.
  // A paused game (a panel over the level) and a pointer panel in play want the cursor.
  const bool steering = app_.world().FindObjectOfType<engine::WalkerCameraController>() != nullptr &&
                        app_.world().time().timeScale() > 0 &&
                        app_.world().FindObjectOfType<engine::FreesCursor>() == nullptr;
  input_->SetMouseCaptured(steering && !cursorFreed_);
  // The arrows, Enter and the pad move through the interface while the mouse does not steer.
  engine::MenuNavigation::Get(app_.world()).enabled = !(steering && !cursorFreed_);
}

void DesktopRunner::ToggleFullscreen() {
  // The options keep the choice for the next start; their change switches the window.
  if (options_) {
    options_->SetFullscreen(!fullscreen_);
    return;
  }
  SetFullscreen(!fullscreen_);
}

void DesktopRunner::SetFullscreen(bool on) {
  if (on == fullscreen_) return;
  fullscreen_ = on;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopRunner::ApplyVsync() {
  // Vsync paces play when the player wants it; automated runs (screenshots, benchmarks) go as
  // fast as they can.
  const Options& o = app_.options();
  const bool automated = o.screenshot || o.frames;
  SDL_GL_SetSwapInterval(!automated && (!options_ || options_->vsync) ? 1 : 0);
}

void DesktopRunner::OnOptionsChanged() {
  if (options_) SetFullscreen(options_->fullscreen);
  ApplyVsync();
}

void DesktopRunner::HandleEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (input_) input_->HandleEvent(e);
    switch (e.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app_.Send({RunEvent::Kind::Focus, 1});
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app_.Send({RunEvent::Kind::Focus, 0});
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) app_.Send({RunEvent::Kind::Pause, 1});
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) app_.Send({RunEvent::Kind::Pause, 0});
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
        if (e.key.keysym.sym == SDLK_F12) screenshotRequested_ = true;
        // Esc frees the cursor where no on-screen button (the pause button) takes the key.
        if (e.key.keysym.sym == SDLK_ESCAPE && !engine::TouchControls::Get(app_.world()).HasReadyButton("Escape"))
          cursorFreed_ = !cursorFreed_;
        break;
      default: break;
    }
  }
}

void DesktopRunner::UpdateListener() {
  // Sounds are heard from the camera that draws the screen.
  auto& events = engine::AudioEvents::Get(app_.world());
  // Only the SDL mixer backend has a listener to move; with another backend this method does
  // nothing.
  auto* mixer = dynamic_cast<engine::SdlMixerAudio*>(&events.backend());
  if (!mixer) return;
  if (const engine::Camera* camera = engine::Camera::Main(app_.world()))
    mixer->SetListener(camera->transform()->position(), camera->transform()->forward());
}

// The world goes first, then the interface is built on top. Videos must be queued between NewFrame
// and Render, because they use ImGui's draw list for the current frame.
void DesktopRunner::Draw() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  renderer_->Render(app_.world(), w, h, app_.resolutionScale());
  const engine::Vec2 size{static_cast<float>(w), static_cast<float>(h)};
  imgui_->NewFrame(size);
  ui_->Draw(app_.world(), size, [this](const std::string& sprite) -> void* {
    // A sprite name starting with "rt:" refers to a render texture: "rt:Map" looks up "Map". Other
    // names go to the ordinary texture lookup unchanged.
    const GLuint texture =
        sprite.rfind("rt:", 0) == 0 ? renderer_->RenderTexture(sprite.substr(3)) : renderer_->Texture(sprite);
    return reinterpret_cast<void*>(static_cast<intptr_t>(texture));
  });
  DrawVideos(size);
  imgui_->Render();
}

void DesktopRunner::DrawVideos(const engine::Vec2& size) {
  // A playing video covers the whole screen, letterboxed, above the game and its interface.
  for (engine::VideoPlayer* video : app_.world().FindObjectsOfType<engine::VideoPlayer>()) {
    if (!video->isActiveAndEnabled() || !video->isPlaying()) continue;
    const engine::VideoTexture& frame = video->texture();
    if (frame.empty()) continue;
    const GLuint texture = renderer_->VideoTexture(&frame, frame.width(), frame.height(), frame.pixels().data(),
                                                   frame.frameCounter());
    // The smaller ratio fits the whole picture on screen. A 640x480 video on a 1920x1080 screen
    // gives min(3, 2.25) = 2.25, so it is drawn 1440x1080 with bars 240 pixels wide at the left
    // and right.
    const float scale = std::min(size.x / static_cast<float>(frame.width()), size.y / static_cast<float>(frame.height()));
    const ImVec2 extent(static_cast<float>(frame.width()) * scale, static_cast<float>(frame.height()) * scale);
    const ImVec2 min((size.x - extent.x) / 2, (size.y - extent.y) / 2);
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    draw->AddRectFilled(ImVec2(0, 0), ImVec2(size.x, size.y), IM_COL32(0, 0, 0, 255));
    draw->AddImage(reinterpret_cast<void*>(static_cast<intptr_t>(texture)), min, ImVec2(min.x + extent.x, min.y + extent.y));
    // Only the first playing video that has a frame is shown.
    break;
  }
}

void DesktopRunner::Screenshot(const std::filesystem::path& file) {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  engine::SaveScreenshot(file, w, h);
}

void DesktopRunner::RunGameFrames(double realSeconds) {
  // The game runs in frames of one fixed length whatever the display's rate, so a run plays the
  // same in a window as headless. Automated runs take one game frame per drawn frame, as fast as
  // they can; play is paced by real time, a stall dropping what it cannot catch up.
  const double frameTime = app_.frameTime();
  const Options& o = app_.options();
  const bool automated = o.script || o.frames || o.seconds || o.screenshot;
  if (automated || app_.frames() == 0) {
    app_.Frame(frameTime);
    return;
  }
  const uint64_t second = static_cast<uint64_t>(std::max(1L, std::lround(1.0 / frameTime)));
  for (int owed = pacer_.Owed(realSeconds); owed > 0 && !app_.Done(); --owed) {
    app_.Frame(frameTime);
    if (app_.frames() % second == 0) FollowDeviceClock();
  }
}

void DesktopRunner::FollowDeviceClock() {
  // The game's clock moves with its frames; after a stall or a suspend it catches up with the
  // device's (and its zone), as a move the recording keeps.
  // A replay has its own moves, and a clock started at a chosen instant stays on its own time.
  if (app_.replaying() || app_.options().clock) return;
  const engine::SystemWallClock device;
  const engine::SystemTime now = device.UtcNow();
  engine::WallClock& game = app_.world().clock();
  const double behind = std::chrono::duration<double>(now - game.UtcNow()).count();
  if (std::abs(behind) > 2.0) app_.Send({RunEvent::Kind::Clock, behind});
  const int zone = device.UtcOffsetSeconds(now);
  if (zone != game.UtcOffsetSeconds(now)) app_.Send({RunEvent::Kind::Zone, static_cast<double>(zone)});
}

int DesktopRunner::Run() {
  if (!OpenWindow()) return 1;
  last_ = Clock::now();
  return engine::RunMainLoop([this] { return Step(); }, [this] { return Finish(); });
}

bool DesktopRunner::Step() {
  if (quit_ || app_.Done()) return false;
  const Options& o = app_.options();
  const auto frameStart = Clock::now();
  HandleEvents();
  UpdateInputFrame();
  RunGameFrames(std::chrono::duration<double>(frameStart - last_).count());
  last_ = frameStart;
  UpdateListener();
  Draw();
  if (screenshotRequested_) {
    screenshotRequested_ = false;
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    Screenshot(app_.dataDirectory() / "screenshots" / (std::string("prankhouse-") + stamp + ".png"));
  }
  // The screenshot is of the run's last frame (of the first one when nothing else ends the run).
  const bool lastFrame = app_.Done() || (!o.frames && !o.seconds && !o.script && !o.replay && !o.bot);
  if (o.screenshot && lastFrame) {
    Screenshot(*o.screenshot);
    quit_ = true;
  }
  SDL_GL_SwapWindow(window_);
  frameMs_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
  return true;
}

int DesktopRunner::Finish() {
  if (!frameMs_.empty()) {
    // The first frames compile shaders and upload meshes: keep them out of the statistics.
    std::vector<double> ms(frameMs_.begin() + std::min<size_t>(frameMs_.size() - 1, 3), frameMs_.end());
    std::sort(ms.begin(), ms.end());
    app_.SetReportNumber("frame_ms_median", ms[ms.size() / 2]);
    app_.SetReportNumber("frame_ms_p95", ms[std::min(ms.size() - 1, ms.size() * 95 / 100)]);
  }
  return app_.Finish();
}

}  // namespace app
