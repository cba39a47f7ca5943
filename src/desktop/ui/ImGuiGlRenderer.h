#pragma once
#include <memory>

#include "render/GlApi.h"

struct ImDrawData;

namespace engine {

class Shader;

/// Draws ImGui's draw lists with the game's own GL entry points. It sets the state it needs and
/// leaves the state the scene renderer starts from (no blending, no scissor, no program, no
/// vertex array), instead of reading the whole GL state back and restoring it every frame as
/// ImGui's own OpenGL backend does: in a browser each of those reads waits on the GPU process.
class ImGuiGlRenderer {
 public:
  ImGuiGlRenderer();
  ~ImGuiGlRenderer();
  ImGuiGlRenderer(const ImGuiGlRenderer&) = delete;
  ImGuiGlRenderer& operator=(const ImGuiGlRenderer&) = delete;

  /// Compiles the shader and makes the buffers; false, logged, when the shader does not build.
  bool Init();
  /// Before ImGui's frame: builds and uploads the font atlas when ImGui has none built.
  void NewFrame();
  /// Draws the frame's lists over the framebuffer bound now.
  void Render(const ImDrawData& data);

 private:
  void UploadFonts();

  std::unique_ptr<Shader> shader_;
  GLint projection_ = -1;
  GLuint vertexArray_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  GLuint fontTexture_ = 0;
};

}  // namespace engine
