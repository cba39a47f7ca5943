#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/graphics/MeshData.h"
#include "render/GlApi.h"
#include "render/Shader.h"

namespace engine {

class World;
class Camera;

/// A colour texture with a depth buffer to draw into.
struct RenderTarget {
  GLuint framebuffer = 0, color = 0, depth = 0;
  int width = 0, height = 0;
  void Resize(int w, int h);
  void Release();
};

/// Draws the loaded scenes: every running MeshRenderer, lit by the scene's lights, for every running
/// camera in order of depth. Screen cameras draw into an offscreen image at the resolution scale,
/// which the post-processing pass (or a plain copy) puts on the screen.
class SceneRenderer {
 public:
  explicit SceneRenderer(std::filesystem::path contentDir);
  ~SceneRenderer();

  bool Init();
  /// Draws a frame into the default framebuffer of the given size.
  void Render(World& world, int width, int height, float resolutionScale);
  /// The colour texture of a camera's named target (0 when no camera draws into it).
  GLuint RenderTexture(const std::string& name) const;
  /// A texture from content/textures (loaded once); 0 when it cannot be loaded.
  GLuint Texture(const std::string& name);

  /// The GL copy of a decoded video frame buffer, re-uploaded when its frame counter moves.
  GLuint VideoTexture(const void* key, int width, int height, const uint8_t* rgba, uint64_t frame);

  struct Stats {
    int drawn = 0, culled = 0, drawCalls = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    float radius = 1;  // of the unit mesh's bounding sphere
  };
  struct Instance {
    Mat4 model;
    Vec4 color;
    Vec4 emissive;
  };
  struct Batch {
    const GpuMesh* mesh;
    GLuint texture;
    std::vector<Instance> instances;
  };
  struct Transparent {
    const GpuMesh* mesh;
    GLuint texture;
    Instance instance;
    float distance;
  };
  struct Lights {
    Vec3 ambient{0.25f, 0.25f, 0.28f};
    Vec3 sunDirection{0.3f, -1, 0.2f};
    Vec3 sunColor{0, 0, 0};
    std::vector<std::pair<Vec4, Vec3>> points;  // position + range, colour * intensity
  };

  GpuMesh Upload(const MeshData& data);
  const GpuMesh* MeshFor(const World& world, int shape, const std::string& meshName);
  void Collect(World& world);
  void DrawCamera(const Camera& camera, int width, int height);
  void DrawBatch(const GpuMesh& mesh, GLuint texture, const Instance* instances, size_t count);

  std::filesystem::path contentDir_;
  static constexpr int kMaxPointLights = 4;
  std::array<Shader, kMaxPointLights + 1> lit_;  // by the number of point lights

  Shader post_;
  std::array<GpuMesh, 5> primitives_{};
  std::unordered_map<std::string, GpuMesh> meshes_;
  std::unordered_map<std::string, GLuint> textures_;
  GLuint whiteTexture_ = 0;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
  GLuint quadVao_ = 0;
  RenderTarget scene_;
  std::unordered_map<std::string, RenderTarget> targets_;
  struct VideoUpload {
    GLuint texture = 0;
    int width = 0, height = 0;
    uint64_t frame = ~0ull;
  };
  std::unordered_map<const void*, VideoUpload> videos_;

  // Gathered once a frame, drawn by every camera.
  struct Item {
    const GpuMesh* mesh;
    GLuint texture;
    bool transparent;
    Instance instance;
    Vec3 centre;
    float radius;
  };
  std::vector<Item> items_;
  std::vector<Camera*> cameras_;
  Lights lights_;
  Stats stats_;
  uint32_t shakeSeed_ = 1;
};

}  // namespace engine
