/*
 * Draws a world's cameras with OpenGL: Render walks the world once to gather renderers, cameras
 * and lights, then takes one camera at a time through culling, light choice, batching and drawing.
 * Opaque boxes are cut into world-space quads on the CPU, other meshes go out as instances, and
 * both are tracked as runs sharing a light set and texture. The lists filled by one step are read
 * by the next, so the order of the steps matters. Init must succeed before Render; textures, named
 * meshes and further shader programs are cached on first use.
 */
#include "render/SceneRenderer.h"

#include <filesystem>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include "platform/Log.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/slicer/MeshSlicer.h"
#include "render/BoxSides.h"

namespace engine {

namespace {

// The tone curve of shaders/LitCommon.glsl, for the background colour.
Vec3 Tone(Vec3 c) {
  // The clamp comes first, so input above 1 gives the same result as 1: (1.108 + 0.166) / 2, about
  // 0.637. A grey of 0.5 becomes about 0.397.
  c = glm::clamp(c, Vec3(0), Vec3(1));
  return c * (Vec3(1.108f) + 0.166f * c) / (Vec3(1) + c);
}

// The first three columns are the model's axes after placement, so their lengths are its scales.
// Collect multiplies a mesh's radius by the largest: scales 1, 2, 3 and radius 0.5 give a culling
// sphere of 1.5.
float MaxScale(const Mat4& m) {
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

// Planes of a view-projection matrix, normals pointing inwards.
std::array<Vec4, 6> FrustumPlanes(const Mat4& vp) {
  // glm stores columns, so after the transpose m[i] is row i of the matrix. Clip space keeps -w <=
  // x <= w, and row 3 plus or minus row 0 states those bounds as two planes; y and z follow alike.
  const Mat4 m = glm::transpose(vp);
  std::array<Vec4, 6> p = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  // Dividing by the normal's length makes the dot product in Cull a distance in world units, which
  // can be compared with an item's radius.
  for (Vec4& plane : p) plane /= glm::length(Vec3(plane));
  return p;
}

}  // namespace

// Rebuilds the framebuffer and its two attachments when the size differs, and returns at once when
// it does not, so Render can call it per frame. A rebuild ends with framebuffer 0 bound, hence
// callers bind the target afterwards.
void RenderTarget::Resize(int w, int h) {
  if (w == width && h == height && framebuffer) return;
  Release();
  width = std::max(1, w);
  height = std::max(1, h);
  gl::GenFramebuffers(1, &framebuffer);
  gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  gl::GenTextures(1, &color);
  gl::BindTexture(GL_TEXTURE_2D, color);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  gl::GenRenderbuffers(1, &depth);
  gl::BindRenderbuffer(GL_RENDERBUFFER, depth);
  gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("render", "an offscreen target of ", width, "x", height, " is incomplete");
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Release() {
  if (framebuffer) gl::DeleteFramebuffers(1, &framebuffer);
  if (color) gl::DeleteTextures(1, &color);
  if (depth) gl::DeleteRenderbuffers(1, &depth);
  framebuffer = color = depth = 0;
  width = height = 0;
}

SceneRenderer::SceneRenderer(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

SceneRenderer::~SceneRenderer() {
  for (auto& [key, v] : videos_)
    if (v.texture) gl::DeleteTextures(1, &v.texture);
  scene_.Release();
  for (auto& [name, t] : targets_) t.Release();
}

// The shader sources are read first because Lit compiles from them. Returns false as soon as a
// source or program fails, before the shared meshes, textures and buffers are created.
bool SceneRenderer::Init() {
  if (!ReadShaderPart(contentDir_, "shaders/LitCommon.glsl", litCommon_) ||
      !ReadShaderPart(contentDir_, "shaders/Lit.vert", litVertex_) ||
      !ReadShaderPart(contentDir_, "shaders/Lit.frag", litFragment_))
    return false;
  // The programs every frame of a plain scene needs are built now; other light counts on first use.
  if (!Lit(0, true, false) || !Lit(kMaxPointLights, true, false)) return false;
  // The box's data stays for merging boxes on the CPU.
  boxData_ = MakePrimitive(PrimitiveShape::Box);
  // Slot 0 has a second role: Cull recognises a box to merge by the address of this element.
  primitives_[0] = Upload(boxData_);
  for (int s = 1; s < 5; ++s) primitives_[static_cast<size_t>(s)] = Upload(MakePrimitive(static_cast<PrimitiveShape>(s)));
  const uint32_t white = 0xFFFFFFFFu;
  gl::GenTextures(1, &whiteTexture_);
  gl::BindTexture(GL_TEXTURE_2D, whiteTexture_);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);  // one level: no mipmaps to ask for
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Magenta and black squares, unmistakable on any surface.
  std::array<uint32_t, 64> checker{};
  for (size_t i = 0; i < checker.size(); ++i) checker[i] = ((i % 8) / 2 + (i / 8) / 2) % 2 ? 0xFF000000u : 0xFFFF00FFu;
  gl::GenTextures(1, &missingTexture_);
  gl::BindTexture(GL_TEXTURE_2D, missingTexture_);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, checker.data());
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl::GenBuffers(1, &instanceBuffer_);
  gl::GenVertexArrays(1, &quadGeometry_.vao);
  gl::BindVertexArray(quadGeometry_.vao);
  gl::GenBuffers(1, &quadGeometry_.vbo);
  gl::GenBuffers(1, &quadGeometry_.ibo);
  gl::BindBuffer(GL_ARRAY_BUFFER, quadGeometry_.vbo);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadGeometry_.ibo);
  // Locations 3 to 6, the model matrix, are left disabled here, so the shader reads the constants
  // that DrawQuads sets. Colour and emission use the same locations as in DrawBatch, so one shader
  // serves both paths.
  const struct {
    GLuint location;
    GLint size;
    size_t offset;
  } attributes[] = {{0, 3, offsetof(QuadVertex, position)}, {1, 3, offsetof(QuadVertex, normal)},
                    {2, 2, offsetof(QuadVertex, uv)},       {7, 4, offsetof(QuadVertex, color)},
                    {8, 4, offsetof(QuadVertex, emissive)}};
  for (const auto& a : attributes) {
    gl::EnableVertexAttribArray(a.location);
    gl::VertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(a.offset));
  }
  gl::BindVertexArray(0);
  return true;
}

// Gives the program for a number of per-fragment lights and two switches, building it on first
// use. pointLights indexes the table, so it must lie between 0 and kMaxPointLights. A failed build
// is remembered and yields null without another attempt, and Draw then leaves the run out.
const SceneRenderer::LitProgram* SceneRenderer::Lit(int pointLights, bool grading, bool textured) {
  LitProgram& p = lit_[grading ? 1 : 0][textured ? 1 : 0][static_cast<size_t>(pointLights)];
  if (p.shader.id()) return &p;
  if (p.failed) return nullptr;
  const ShaderPart switches{"the lit program's switches",
                            "#define MAX_POINT_LIGHTS " + std::to_string(kMaxPointLights) + "\n#define POINT_LIGHTS " +
                                std::to_string(pointLights) + "\n#define GRADING " + (grading ? "1" : "0") +
                                "\n#define TEXTURED " + (textured ? "1" : "0") + "\n"};
  const ShaderPart vertex[] = {switches, litCommon_, litVertex_};
  const ShaderPart fragment[] = {switches, litCommon_, litFragment_};
  if (!p.shader.Build("lit", vertex, fragment)) {
    p.failed = true;
    return nullptr;
  }
  const Shader& sh = p.shader;
  p.viewProjection = sh.Uniform("uViewProjection");
  p.texture = sh.Uniform("uTexture");
  p.ambient = sh.Uniform("uAmbient");
  p.sunDirection = sh.Uniform("uSunDirection");
  p.sunColor = sh.Uniform("uSunColor");
  p.inverseViewport = sh.Uniform("uInverseViewport");
  p.vertexLightCount = sh.Uniform("uVertexLightCount");
  p.vertexLightPosition = sh.Uniform("uVertexLightPosition");
  p.vertexLightColor = sh.Uniform("uVertexLightColor");
  p.pointPosition = sh.Uniform("uPointPosition");
  p.pointColor = sh.Uniform("uPointColor");
  return &p;
}

SceneRenderer::GpuMesh SceneRenderer::Upload(const MeshData& data) {
  GpuMesh m;
  gl::GenVertexArrays(1, &m.vao);
  gl::BindVertexArray(m.vao);
  gl::GenBuffers(1, &m.vbo);
  gl::BindBuffer(GL_ARRAY_BUFFER, m.vbo);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  gl::GenBuffers(1, &m.ibo);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  // The radius is measured from the mesh's origin, not from the middle of its vertices, because
  // Collect puts the sphere's centre at the model's translation. An empty mesh gets 0.
  float r = 0;
  for (const Vertex& v : data.vertices) r = std::max(r, glm::length(v.position));
  m.radius = r;
  // Per-instance attributes come from the shared instance buffer, bound at draw time.
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_ ? instanceBuffer_ : 0);
  gl::BindVertexArray(0);
  return m;
}

// Resolves a renderer's shape to uploaded geometry. Built-in shapes come from the fixed slots,
// with numbers out of range clamped to 0 to 4. The result is not null, which Collect relies on
// when it reads the radius.
const SceneRenderer::GpuMesh* SceneRenderer::MeshFor(const World& world, int shape, const std::string& meshName) {
  if (shape != static_cast<int>(PrimitiveShape::Mesh)) return &primitives_[static_cast<size_t>(std::clamp(shape, 0, 4))];
  const MeshData* runtime = RuntimeMesh(world, meshName);  // made while playing (cut pieces, trails)
  if (auto it = meshes_.find(meshName); it != meshes_.end()) {
    // A cached upload stays in use while its revision equals the runtime mesh's, so unchanged
    // geometry is not sent again; with no runtime mesh of that name, the cached one is taken as it
    // is.
    if (!runtime || runtime->revision == it->second.revision) return &it->second;
    gl::DeleteVertexArrays(1, &it->second.vao);
    gl::DeleteBuffers(1, &it->second.vbo);
    gl::DeleteBuffers(1, &it->second.ibo);
    meshes_.erase(it);
  }
  if (runtime) {
    GpuMesh& uploaded = meshes_[meshName] = Upload(*runtime);
    uploaded.revision = runtime->revision;
    return &uploaded;
  }
  // content/meshes/<name>.json: {"vertices": [[x,y,z], …], "indices": [i, …]}; normals are flat.
  MeshData data;
  std::ifstream in(contentDir_ / "meshes" / (meshName + ".json"));
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.contains("vertices") || !j.contains("indices")) {
    Log::Warning("render", "mesh \"", meshName, "\" cannot be read; drawn as a box");
    // Storing the box under this name keeps the file read and the warning from recurring each
    // frame. The copy has its own address, so Cull does not merge it and it is drawn as an
    // instance.
    meshes_[meshName] = primitives_[0];
    return &meshes_[meshName];
  }
  std::vector<Vec3> points;
  for (const auto& v : j["vertices"])
    if (v.is_array() && v.size() == 3) points.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  const auto& idx = j["indices"];
  // One or two indices left over at the end are ignored, and a triangle naming a point that does
  // not exist is skipped. Triangles share no vertices, since each has its own face normal: two
  // triangles on four points become six vertices.
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const size_t a = idx[i].get<size_t>(), b = idx[i + 1].get<size_t>(), c = idx[i + 2].get<size_t>();
    if (a >= points.size() || b >= points.size() || c >= points.size()) continue;
    const Vec3 n = glm::normalize(glm::cross(points[b] - points[a], points[c] - points[a]));
    const auto base = static_cast<uint32_t>(data.vertices.size());
    data.vertices.push_back({points[a], n, {0, 0}});
    data.vertices.push_back({points[b], n, {1, 0}});
    data.vertices.push_back({points[c], n, {0, 1}});
    data.indices.insert(data.indices.end(), {base, base + 1, base + 2});
  }
  meshes_[meshName] = Upload(data);
  return &meshes_[meshName];
}

GLuint SceneRenderer::Texture(const std::string& name) {
  if (name.empty()) return whiteTexture_;
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  int w = 0, h = 0, channels = 0;
  // Textures live in content/textures; pictures the interface shows are named from the content
  // root ("pictures/items/Hammer.png").
  std::string path = (contentDir_ / "textures" / name).string();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) path = (contentDir_ / name).string();
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  GLuint tex = 0;
  if (!pixels) {
    // Logged once: the name is remembered with the checker that stands in for it.
    Log::Warning("render", "texture \"", name, "\" cannot be loaded from ", path, "; drawn as a checker");
    tex = missingTexture_;
  } else {
    gl::GenTextures(1, &tex);
    gl::BindTexture(GL_TEXTURE_2D, tex);
    // No wrap mode is set, so GL's default of repeating holds; WorldUv yields coordinates outside
    // 0 to 1 and depends on it.
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    gl::GenerateMipmap(GL_TEXTURE_2D);
    // Bilinear within the nearer mip level: trilinear blending costs the software rasteriser a
    // tenth of the frame, for a seam between levels that the textures' noise hides.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    stbi_image_free(pixels);
  }
  textures_[name] = tex;
  return tex;
}

// Keeps one texture per key and uploads pixels when the frame number or size has changed. A caller
// must therefore pass a new `frame` for new contents of the same size to show.
GLuint SceneRenderer::VideoTexture(const void* key, int width, int height, const uint8_t* rgba, uint64_t frame) {
  VideoUpload& v = videos_[key];
  if (!v.texture) {
    gl::GenTextures(1, &v.texture);
    gl::BindTexture(GL_TEXTURE_2D, v.texture);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  if (frame == v.frame && width == v.width && height == v.height) return v.texture;
  gl::BindTexture(GL_TEXTURE_2D, v.texture);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (width != v.width || height != v.height)
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  else
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  v.width = width;
  v.height = height;
  v.frame = frame;
  return v.texture;
}

// Returns 0 when no camera has rendered to that name yet. Fetch the id again after Render, since a
// change of size replaces the texture.
GLuint SceneRenderer::RenderTexture(const std::string& name) const {
  auto it = targets_.find(name);
  return it == targets_.end() ? 0 : it->second.color;
}

void SceneRenderer::Collect(World& world) {
  items_.clear();
  cameras_.clear();
  lights_ = Lights{};
  // Ambient lights add up, and without one the default in Lights stays. Of the directional lights,
  // the first met in the walk becomes the sun and later ones are ignored.
  bool ambientSet = false, sunSet = false;
  Vec3 ambient{0, 0, 0};
  world.Walk(false, [&](GameObject& o) {
    for (const auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* camera = dynamic_cast<Camera*>(c.get())) {
        cameras_.push_back(camera);
      } else if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) {
        const GpuMesh* mesh = MeshFor(world, static_cast<int>(r->shape), r->mesh);
        const Mat4& model = o.transform()->localToWorldMatrix();
        const Material& m = r->material;
        // An alpha slightly below 1 already moves an item to the blended pass: 0.998 is blended,
        // 0.9995 is not. Baked shades are held as a pointer into the renderer, so it must stay
        // alive until the frame is drawn.
        items_.push_back({mesh, Texture(m.texture), m.transparent || m.color.a < 0.999f,
                          {model, {m.color.r, m.color.g, m.color.b, m.color.a}, {m.emissive.r, m.emissive.g, m.emissive.b, 1}},
                          Vec3(model[3]), mesh->radius * MaxScale(model), m.tiling,
                          r->light.empty() || r->shape != PrimitiveShape::Box ? nullptr : &r->light});
      } else if (auto* l = dynamic_cast<Light*>(c.get())) {
        const Vec3 colour = Vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
        switch (l->type) {
          case LightType::Ambient:
            ambient += colour;
            ambientSet = true;
            break;
          case LightType::Directional:
            if (!sunSet) {
              lights_.sunDirection = o.transform()->forward();
              lights_.sunColor = colour;
              sunSet = true;
            }
            break;
          case LightType::Point:
            lights_.points.push_back({Vec4(o.transform()->position(), std::max(0.01f, l->range)), colour});
            break;
        }
      }
    }
    return false;
  });
  if (ambientSet) lights_.ambient = ambient;
}

void SceneRenderer::DrawBatch(const GpuMesh& mesh, GLuint texture, size_t first, size_t count) {
  if (count == 0) return;
  gl::BindVertexArray(mesh.vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // The batch's slice of the camera's one upload: the attribute offsets select it, so no buffer
  // is rewritten while earlier draws may still read it.
  const size_t base = first * sizeof(Instance);
  // A mat4 attribute takes four consecutive locations, one column each, here 3 to 6. The offsets
  // start at the batch's base, so the matrix must remain the first member of Instance.
  for (int i = 0; i < 4; ++i) {
    gl::EnableVertexAttribArray(static_cast<GLuint>(3 + i));
    gl::VertexAttribPointer(static_cast<GLuint>(3 + i), 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<void*>(base + sizeof(Vec4) * static_cast<size_t>(i)));
    gl::VertexAttribDivisor(static_cast<GLuint>(3 + i), 1);
  }
  gl::EnableVertexAttribArray(7);
  gl::VertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(base + offsetof(Instance, color)));
  gl::VertexAttribDivisor(7, 1);
  gl::EnableVertexAttribArray(8);
  gl::VertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + offsetof(Instance, emissive)));
  gl::VertexAttribDivisor(8, 1);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, texture);
  gl::DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
  ++stats_.drawCalls;
}

// Appends the visible sides of one placed box to quads_ as world-space cells of four vertices and
// returns the number of cells, which Batch adds to the run. An eye inside the box gives 0.
size_t SceneRenderer::AddBoxSides(const Instance& instance, float tiling, bool lit, const std::vector<float>* light,
                                  const Vec3& eye) {
  // Only the sides toward the eye: the rasteriser would drop the others, but only after
  // transforming them.
  const Mat4& m = instance.model;
  const unsigned sides = BoxSidesToward(m, eye);
  const MeshData& box = boxData_;
  // Where each side's baked shades start; a bake that does not fit six sides is left out.
  std::array<size_t, 6> baked{};
  // The data holds six records in side order: cells across, cells up, then one shade per grid
  // corner, row by row. A side of 2 by 3 cells takes 2 + 3 * 4 = 14 values, so the next record
  // starts 14 further on. Hidden sides are walked as well, because their lengths fix where later
  // ones begin.
  if (light) {
    size_t at = 0;
    for (size_t face = 0; face < 6 && light; ++face) {
      if (at + 2 > light->size()) {
        light = nullptr;
        break;
      }
      const auto cellsAcross = static_cast<size_t>((*light)[at]), cellsUp = static_cast<size_t>((*light)[at + 1]);
      baked[face] = at;
      at += 2 + (cellsAcross + 1) * (cellsUp + 1);
      if (cellsAcross < 1 || cellsUp < 1 || at > light->size()) light = nullptr;
    }
  }
  size_t added = 0;
  for (size_t face = 0; face < 6; ++face) {
    if (!(sides & (1u << face))) continue;
    const Vec3 normal = glm::normalize(glm::mat3(m) * box.vertices[face * 4].normal);
    const Vertex* corner = &box.vertices[face * 4];
    std::array<Vec3, 4> world;
    for (size_t k = 0; k < 4; ++k) world[k] = Vec3(m * Vec4(corner[k].position, 1));
    // A lit side is cut into cells about a light's falloff apart: its lights are shaded per
    // vertex, and a wide floor's middle must not take only the light of its corners.
    const auto cells = [&](const Vec3& edge) {
      // The count rounds up: an edge 2.5 times kLitCell long gets 3 cells, if kMaxLitCells allows.
      // Without lights one quad is enough.
      return lit ? std::clamp(static_cast<int>(std::ceil(glm::length(edge) / kLitCell)), 1, kMaxLitCells) : 1;
    };
    // A baked side comes in the cells of its bake, each corner darkened by its shade.
    const float* shades = light ? light->data() + baked[face] + 2 : nullptr;
    // The two values just before the shades are the side's cell counts. They win over the lit
    // division, since the shades fit no other grid.
    const int across = shades ? static_cast<int>(shades[-2]) : cells(world[1] - world[0]);
    const int up = shades ? static_cast<int>(shades[-1]) : cells(world[3] - world[0]);
    // Makes the vertex at grid corner (i, j) by blending the side's corners, s running from corner
    // 0 to 1 and t from 0 to 3. Neighbouring cells compute a shared corner identically, so no gaps
    // open.
    const auto at = [&](int i, int j) {
      const float s = static_cast<float>(i) / static_cast<float>(across), t = static_cast<float>(j) / static_cast<float>(up);
      const Vec3 p = glm::mix(glm::mix(world[0], world[1], s), glm::mix(world[3], world[2], s), t);
      const Vec2 uv = tiling > 0 ? WorldUv(p, normal, tiling)
                                 : glm::mix(glm::mix(corner[0].uv, corner[1].uv, s), glm::mix(corner[3].uv, corner[2].uv, s), t);
      Vec4 color = instance.color;
      // The shade scales the colour but leaves alpha and emission alone. With 2 cells across, a
      // row has 3 corners, so corner (1, 2) reads shades[2 * 3 + 1], the eighth value.
      if (shades) color = Vec4(Vec3(color) * shades[j * (across + 1) + i], color.w);
      quads_.push_back({p, normal, uv, color, instance.emissive});
    };
    for (int j = 0; j < up; ++j)
      for (int i = 0; i < across; ++i) {
        // The corners go round in the order of the side's own vertices, which keeps its winding
        // for back-face culling and fits the index pattern in UploadQuads.
        at(i, j);
        at(i + 1, j);
        at(i + 1, j + 1);
        at(i, j + 1);
        ++added;
      }
  }
  return added;
}

void SceneRenderer::UploadQuads() {
  const size_t quads = quads_.size() / 4;
  if (quads > quadIndexCapacity_) {
    // Index pattern of quads 0, 1, 2, 0, 2, 3 (+4 per quad), shared by every camera.
    quadIndexCapacity_ = std::max(quads, quadIndexCapacity_ * 2);
    std::vector<uint32_t> indices;
    indices.reserve(quadIndexCapacity_ * 6);
    for (uint32_t q = 0; q < quadIndexCapacity_; ++q)
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    // The index buffer binding belongs to the bound vertex array, so the quads' own array has to
    // be bound first.
    gl::BindVertexArray(quadGeometry_.vao);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadGeometry_.ibo);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                   GL_STATIC_DRAW);
    gl::BindVertexArray(0);
  }
  gl::BindBuffer(GL_ARRAY_BUFFER, quadGeometry_.vbo);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads_.size() * sizeof(QuadVertex)), quads_.data(),
                 GL_STREAM_DRAW);
}

// Both `first` and `count` are in quads of six indices, so first = 10 starts 10 * 6 * 4 = 240
// bytes into the index buffer. The indices there already name the run's vertices.
void SceneRenderer::DrawQuads(GLuint texture, size_t first, size_t count) {
  if (count == 0) return;
  gl::BindVertexArray(quadGeometry_.vao);
  // Vertices are in world space: the model matrix attribute is the identity.
  gl::VertexAttrib4f(3, 1, 0, 0, 0);
  gl::VertexAttrib4f(4, 0, 1, 0, 0);
  gl::VertexAttrib4f(5, 0, 0, 1, 0);
  gl::VertexAttrib4f(6, 0, 0, 0, 1);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, texture);
  gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * 6 * sizeof(uint32_t)));
  ++stats_.drawCalls;
}

// Draws one camera into the framebuffer bound beforehand. Cull fills the visible lists,
// ChooseLights marks their entries with light bits, Batch sorts by those bits and uploads, and
// Draw reads the runs. The eye includes the shake Render has just set.
void SceneRenderer::DrawCamera(const Camera& camera, int width, int height, bool grading) {
  const Mat4 vp = camera.ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height)) * camera.ViewMatrix();
  const Vec3 eye = camera.transform()->position() + camera.shakeOffset;
  ClearView(camera, width, height, grading);
  Cull(FrustumPlanes(vp), eye);
  ChooseLights(eye);
  Batch(eye);
  Draw(vp, width, height, grading);
}

void SceneRenderer::ClearView(const Camera& camera, int width, int height, bool grading) {
  gl::Viewport(0, 0, width, height);
  // The background takes the grading's tone but not its vignette: a full-screen pass for it
  // would cost the software rasteriser a tenth of the frame.
  const Color& bg = camera.backgroundColor;
  const Vec3 background = grading ? Tone(Vec3(bg.r, bg.g, bg.b)) : Vec3(bg.r, bg.g, bg.b);
  gl::ClearColor(background.x, background.y, background.z, 1);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::Enable(GL_CULL_FACE);
  gl::CullFace(GL_BACK);
}

// Splits the items in view into opaque and transparent lists. The entries point into items_, so
// that list must not change until the camera is drawn.
void SceneRenderer::Cull(const std::array<Vec4, 6>& planes, const Vec3& eye) {
  opaque_.clear();
  transparent_.clear();
  opaque_.reserve(items_.size());
  for (const Item& item : items_) {
    // The planes face inwards, so a sphere is outside once its centre lies more than its radius
    // behind one of them: with radius 2, a distance of -3 is culled and -1 is kept.
    bool visible = true;
    for (const Vec4& p : planes)
      if (glm::dot(Vec3(p), item.centre) + p.w < -item.radius) {
        visible = false;
        break;
      }
    if (!visible) {
      ++stats_.culled;
      continue;
    }
    ++stats_.drawn;
    float distance = glm::length(item.centre - eye);
    // Something round the eye that light does not change (the sky) is the backdrop: drawn after
    // everything else, only where nothing covers it.
    if (distance < item.radius && Vec3(item.instance.color) == Vec3(0)) distance += 2 * item.radius;
    const bool merged = !item.transparent && item.mesh == &primitives_[0];
    (item.transparent ? transparent_ : opaque_).push_back({&item, 0, distance, merged});
  }
}

void SceneRenderer::ChooseLights(const Vec3& eye) {
  // The point lights nearest the eye light the view.
  viewLights_ = lights_.points;
  // Subtracting the range compares distances to the edge of each light's reach: a light 10 away
  // with range 8 (key 2) comes before one 5 away with range 1 (key 4). Lights past the limit are
  // dropped for this view.
  std::sort(viewLights_.begin(), viewLights_.end(), [&](const auto& a, const auto& b) {
    return glm::length(Vec3(a.first) - eye) - a.first.w < glm::length(Vec3(b.first) - eye) - b.first.w;
  });
  if (viewLights_.size() > static_cast<size_t>(kMaxPointLights)) viewLights_.resize(kMaxPointLights);
  // Each visible item takes the set of those lights that reach it: an item no light reaches runs
  // the shader without a light loop, which on the software rasteriser is most of a fragment's
  // cost. Bits 0-3: lights shaded per fragment; bits 4-7: per vertex (the object is small beside
  // the light's range).
  for (std::vector<Visible>* visible : {&opaque_, &transparent_}) {
    for (Visible& v : *visible) {
      // A black surface shows only its emission (a sky): light changes nothing on it.
      if (Vec3(v.item->instance.color) == Vec3(0)) continue;
      for (size_t i = 0; i < viewLights_.size(); ++i) {
        const float range = viewLights_[i].first.w;
        const float reach = v.item->radius + range;
        const Vec3 d = Vec3(viewLights_[i].first) - v.item->centre;
        if (glm::dot(d, d) >= reach * reach) continue;
        // Merged boxes are cut into cells fine enough to take every light per vertex.
        const bool perVertex = v.merged || v.item->radius <= kVertexLitShare * range;
        // The bit number is the light's index in viewLights_, by which Draw finds it again, so
        // that list must keep its order until then. With a limit of four, light 2 sets bit 2 or
        // bit 6.
        v.lights |= 1u << (perVertex ? i + kMaxPointLights : i);
      }
    }
  }
}

void SceneRenderer::Batch(const Vec3& eye) {
  // Opaque items front to back, so the depth test rejects hidden fragments before they are
  // shaded: in batches of light set, mesh and texture, each ordered by the distance of its
  // items' centres (a wide floor's centre is far, so the things standing on it cover it first),
  // the batches by their nearest item. Transparent items one by one, back to front.
  auto byBatch = [](const Visible& a, const Visible& b) {
    // Light set, mesh and texture are compared before distance, so that items able to share a draw
    // end up side by side; the loop below joins neighbours alone.
    if (a.lights != b.lights) return a.lights < b.lights;
    if (a.item->mesh != b.item->mesh) return a.item->mesh < b.item->mesh;
    if (a.item->texture != b.item->texture) return a.item->texture < b.item->texture;
    return a.distance < b.distance;
  };
  std::sort(opaque_.begin(), opaque_.end(), byBatch);
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Visible& a, const Visible& b) { return a.distance > b.distance; });
  upload_.clear();
  quads_.clear();
  auto batch = [&](const std::vector<Visible>& items, std::vector<Run>& runs, bool merge) {
    runs.clear();
    for (const Visible& v : items) {
      const GpuMesh* mesh = v.merged ? nullptr : v.item->mesh;
      // A run starts when the light set, mesh or texture changes; transparent items get one each
      // to keep their order. `first` counts instances or quads, depending on the kind. Opaque
      // items arrive nearest first within a group, so the first one's distance serves the run:
      // boxes at 4, 9 and 12 form a run at 4.
      if (!merge || runs.empty() || runs.back().lights != v.lights || runs.back().mesh != mesh ||
          runs.back().texture != v.item->texture)
        runs.push_back({mesh, v.item->texture, v.lights, mesh ? upload_.size() : quads_.size() / 4, 0, v.distance});
      if (mesh) {
        ++runs.back().count;
        upload_.push_back(v.item->instance);
      } else {
        runs.back().count += AddBoxSides(v.item->instance, v.item->tiling, v.lights != 0, v.item->light, eye);
      }
    }
    // Runs may be reordered because each records its own range in the uploaded data.
    if (merge) std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
  };
  batch(opaque_, runs_, true);
  batch(transparent_, transparentRuns_, false);
  // Fresh stores each time: the driver need not wait for the previous camera's draws.
  if (!upload_.empty()) {
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)), upload_.data(),
                   GL_STREAM_DRAW);
  }
  if (!quads_.empty()) UploadQuads();
}

void SceneRenderer::Draw(const Mat4& vp, int width, int height, bool grading) {
  // With no program noted at the start of a call, a camera's first run sends its uniforms, the
  // view projection among them, even if the program served the previous camera.
  const LitProgram* bound = nullptr;
  unsigned boundLights = ~0u;
  // The program of a run's light set and texture, with that set's lights; false when it cannot
  // be built (the run is left out).
  auto use = [&](unsigned lights, GLuint texture) {
    std::array<Vec4, kMaxPointLights> positions, vertexPositions;
    std::array<Vec3, kMaxPointLights> colours, vertexColours;
    size_t count = 0, vertexCount = 0;
    // Packs the set's lights into two arrays. The per-fragment count is compiled into the program
    // while the per-vertex count is a uniform, so the latter needs no further programs.
    for (size_t i = 0; i < viewLights_.size(); ++i) {
      if (lights & (1u << i)) {
        positions[count] = viewLights_[i].first;
        colours[count++] = viewLights_[i].second;
      }
      if (lights & (1u << (i + kMaxPointLights))) {
        vertexPositions[vertexCount] = viewLights_[i].first;
        vertexColours[vertexCount++] = viewLights_[i].second;
      }
    }
    const LitProgram* lit = Lit(static_cast<int>(count), grading, texture != whiteTexture_);
    if (!lit) return false;
    // The light set is compared too, because sets of equal size share a program: bits 0001 and
    // 0010 need the same program but different positions.
    if (lit == bound && lights == boundLights) return true;
    lit->shader.Use();
    gl::UniformMatrix4fv(lit->viewProjection, 1, GL_FALSE, glm::value_ptr(vp));
    gl::Uniform1i(lit->texture, 0);
    gl::Uniform3f(lit->ambient, lights_.ambient.x, lights_.ambient.y, lights_.ambient.z);
    gl::Uniform3f(lit->sunDirection, lights_.sunDirection.x, lights_.sunDirection.y, lights_.sunDirection.z);
    gl::Uniform3f(lit->sunColor, lights_.sunColor.x, lights_.sunColor.y, lights_.sunColor.z);
    gl::Uniform2f(lit->inverseViewport, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    gl::Uniform1i(lit->vertexLightCount, static_cast<GLint>(vertexCount));
    if (vertexCount > 0) {
      gl::Uniform4fv(lit->vertexLightPosition, static_cast<GLsizei>(vertexCount), glm::value_ptr(vertexPositions[0]));
      gl::Uniform3fv(lit->vertexLightColor, static_cast<GLsizei>(vertexCount), glm::value_ptr(vertexColours[0]));
    }
    if (count > 0) {
      gl::Uniform4fv(lit->pointPosition, static_cast<GLsizei>(count), glm::value_ptr(positions[0]));
      gl::Uniform3fv(lit->pointColor, static_cast<GLsizei>(count), glm::value_ptr(colours[0]));
    }
    bound = lit;
    boundLights = lights;
    return true;
  };
  auto draw = [&](const Run& r) {
    if (!use(r.lights, r.texture)) return;
    if (r.mesh)
      DrawBatch(*r.mesh, r.texture, r.first, r.count);
    else
      DrawQuads(r.texture, r.first, r.count);
  };

  gl::Disable(GL_BLEND);
  gl::DepthMask(GL_TRUE);
  for (const Run& r : runs_) draw(r);
  if (!transparentRuns_.empty()) {
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are tested against depth but do not write it, so they cannot hide what
    // is drawn after them.
    gl::DepthMask(GL_FALSE);
    for (const Run& r : transparentRuns_) draw(r);
    // Depth writes go back on because glClear obeys the depth mask; the next ClearView would
    // otherwise leave old depth in place.
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
  }
  gl::BindVertexArray(0);
}

// Cameras with a target texture are drawn first, then the main one to the screen; a camera that is
// neither is not drawn. The statistics add up over the cameras, so an item seen by two counts
// twice.
void SceneRenderer::Render(World& world, int width, int height, float resolutionScale) {
  stats_ = {};
  Collect(world);
  // Cameras were gathered by the same walk as the renderers.
  Camera* main = Camera::MainOf(cameras_);
  std::vector<Camera*> cameras = cameras_;
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  for (Camera* camera : cameras) {
    // Shake jitters the view a little every frame it is on.
    camera->shakeOffset = Vec3(0);
    if (camera->shake && camera->shakeStrength > 0) {
      auto next = [&] {
        // A linear congruential step whose unsigned overflow wraps by definition. The upper 24
        // bits fit a float exactly and map to -1 up to just below 1: a shifted value of 2^23 gives
        // 0.
        shakeSeed_ = shakeSeed_ * 1664525u + 1013904223u;
        return static_cast<float>(shakeSeed_ >> 8) / static_cast<float>(1u << 24) * 2 - 1;
      };
      camera->shakeOffset = Vec3(next(), next(), next()) * camera->shakeStrength * RenderSettings::Get(world).shakeScale;
    }
    if (!camera->targetTexture.empty()) {
      RenderTarget& target = targets_[camera->targetTexture];
      // Resize may leave framebuffer 0 bound, so the bind has to follow it.
      target.Resize(camera->targetWidth, camera->targetHeight);
      gl::BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
      DrawCamera(*camera, target.width, target.height, false);
    }
  }

  // At full scale the screen camera draws onto the screen; below it, into the smaller offscreen
  // image, stretched onto the screen by the blit.
  const float scale = std::clamp(resolutionScale, 0.25f, 1.0f);
  const bool offscreen = scale < 0.999f;
  int drawWidth = width, drawHeight = height;
  if (offscreen) {
    // At 1280 by 720, a scale of 0.5 draws 640 by 360; requests below 0.25 are raised to it.
    scene_.Resize(std::max(1, static_cast<int>(static_cast<float>(width) * scale)),
                  std::max(1, static_cast<int>(static_cast<float>(height) * scale)));
    drawWidth = scene_.width;
    drawHeight = scene_.height;
  } else {
    scene_.Release();
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, offscreen ? scene_.framebuffer : 0);
  if (main) {
    DrawCamera(*main, drawWidth, drawHeight, main->postProcessing && RenderSettings::Get(world).effects);
  } else {
    gl::Viewport(0, 0, drawWidth, drawHeight);
    gl::ClearColor(0.05f, 0.05f, 0.07f, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (offscreen) {
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl::BlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  }
  // Leaves the screen bound at full size with depth test and culling off, whichever path was taken
  // above.
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::Viewport(0, 0, width, height);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
}

}  // namespace engine
