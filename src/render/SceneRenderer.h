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
/// camera in order of depth. The screen camera draws straight onto the screen, or at a resolution
/// scale below 1 into an offscreen image that is stretched onto it.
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
    uint64_t revision = 0;  // of the runtime mesh uploaded
  };
  struct Instance {
    Mat4 model;
    Vec4 color;
    Vec4 emissive;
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
  /// One camera's view, in its stages: clear, cull, choose lights, batch, draw.
  void DrawCamera(const Camera& camera, int width, int height, bool grading);
  void ClearView(const Camera& camera, int width, int height, bool grading);
  /// The items inside the view's planes into opaque_ and transparent_.
  void Cull(const std::array<Vec4, 6>& planes, const Vec3& eye);
  /// The point lights nearest the eye, and for each visible item those that reach it.
  void ChooseLights(const Vec3& eye);
  /// The visible items in drawing order as runs of one program, mesh and texture, and their
  /// instances and merged box sides uploaded.
  void Batch(const Vec3& eye);
  void Draw(const Mat4& vp, int width, int height, bool grading);
  /// Draws `count` instances starting at `first` of the instance buffer uploaded for this camera.
  void DrawBatch(const GpuMesh& mesh, GLuint texture, size_t first, size_t count);
  /// Opaque boxes are merged on the CPU into one world-space vertex buffer per camera: the
  /// software rasteriser pays per instance, and a box has only four vertices per side.
  size_t AddBoxSides(const Instance& instance, float tiling, bool lit, const std::vector<float>* light, const Vec3& eye);
  // Metres between the vertices of a lit box side, and the most cells along one of its edges.
  static constexpr float kLitCell = 1.5f;
  static constexpr int kMaxLitCells = 24;
  void UploadQuads();
  void DrawQuads(GLuint texture, size_t firstQuad, size_t quads);
  struct LitProgram {
    Shader shader;
    bool failed = false;
    GLint viewProjection = -1, texture = -1, ambient = -1, sunDirection = -1, sunColor = -1, inverseViewport = -1,
          vertexLightCount = -1, vertexLightPosition = -1, vertexLightColor = -1, pointPosition = -1, pointColor = -1;
  };
  /// The lit program for a number of fragment-lit point lights, with or without grading and a
  /// texture (built on first use).
  const LitProgram* Lit(int pointLights, bool grading, bool textured);

  std::filesystem::path contentDir_;
  static constexpr int kMaxPointLights = 4;
  // An object whose bounding radius is at most this share of a light's range takes that light
  // per vertex.
  static constexpr float kVertexLitShare = 0.2f;
  // By grading, texture, then the number of point lights; each light loop has a constant bound.
  std::array<std::array<std::array<LitProgram, kMaxPointLights + 1>, 2>, 2> lit_;
  // The lit program's source files, read at start.
  ShaderPart litCommon_, litVertex_, litFragment_;
  std::array<GpuMesh, 5> primitives_{};
  std::unordered_map<std::string, GpuMesh> meshes_;
  std::unordered_map<std::string, GLuint> textures_;
  GLuint whiteTexture_ = 0;
  GLuint missingTexture_ = 0;  // a checker, drawn where a named texture cannot be loaded
  GLuint instanceBuffer_ = 0;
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
    float tiling;  // of the texture in world space, 0: the box's own coordinates
    const std::vector<float>* light;  // the box's baked light, or null
  };
  std::vector<Item> items_;
  std::vector<Camera*> cameras_;
  // This camera's stages: what survived the culling, with the lights that reach it (bits 0-3 lit
  // per fragment, 4-7 per vertex, indexing viewLights_) …
  struct Visible {
    const Item* item;
    unsigned lights;
    float distance;
    bool merged;  // an opaque box: its sides toward the eye go into the camera's merged geometry
  };
  std::vector<Visible> opaque_, transparent_;
  std::vector<std::pair<Vec4, Vec3>> viewLights_;
  // … the runs it is drawn in …
  struct Run {
    const GpuMesh* mesh;  // null: quads of the merged geometry
    GLuint texture;
    unsigned lights;
    size_t first, count;  // instances, or quads
    float nearest;
  };
  std::vector<Run> runs_, transparentRuns_;
  std::vector<Instance> upload_;  // … and its instances in drawing order
  struct QuadVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 color;
    Vec4 emissive;
  };
  std::vector<QuadVertex> quads_;  // this camera's merged box sides, four vertices each
  MeshData boxData_;
  GpuMesh quadGeometry_;
  size_t quadIndexCapacity_ = 0;
  Lights lights_;
  Stats stats_;
  uint32_t shakeSeed_ = 1;
};

}  // namespace engine
