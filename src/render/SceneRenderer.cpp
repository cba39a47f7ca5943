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
#include "platform/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/slicer/MeshSlicer.h"
#include "render/BoxSides.h"

namespace engine {

namespace {

// Switches of the lit programs: POINT_LIGHTS (lit per fragment), TEXTURED and GRADING. An
// untextured surface without fragment lights is shaded entirely per vertex but for the vignette:
// on the software rasteriser a fragment's arithmetic is most of the frame.
constexpr const char* kLitCommon = R"(
#define VERTEX_SHADED (POINT_LIGHTS == 0 && TEXTURED == 0)
// The camera's colour grading: the filmic curve c (1 + c/4) / (1 + c) raised to 0.95, fitted
// without the power to within a third of a colour step.
vec3 Tone(vec3 c) {
#if GRADING
  c = clamp(c, 0.0, 1.0);
  return c * (1.108 + 0.166 * c) / (1.0 + c);
#else
  return c;
#endif
}
)";

constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmissive;
uniform mat4 uViewProjection;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
// Point lights far wider than the object are lit per vertex: across it they change too little
// to need a fragment's work.
uniform int uVertexLightCount;
uniform vec4 uVertexLightPosition[MAX_POINT_LIGHTS];
uniform vec3 uVertexLightColor[MAX_POINT_LIGHTS];
#if VERTEX_SHADED
out vec4 vShade;
#else
out vec3 vLight;
// Constant across an instance: flat inputs cost the rasteriser no interpolation.
flat out vec4 vColor;
flat out vec3 vEmissive;
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if POINT_LIGHTS > 0
out vec3 vWorld;
out vec3 vNormal;
#endif
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(aModel) * aNormal);
  // Ambient and sun are the same across a flat face, so per vertex they are exact.
  vec3 light = uAmbient * (0.75 + 0.25 * n.y) + uSunColor * max(dot(n, -normalize(uSunDirection)), 0.0);
  for (int i = 0; i < MAX_POINT_LIGHTS; ++i) {
    if (i >= uVertexLightCount) break;
    vec3 d = uVertexLightPosition[i].xyz - world.xyz;
    float d2 = dot(d, d);
    float r = uVertexLightPosition[i].w;
    float fall = clamp(1.0 - d2 / (r * r), 0.0, 1.0);
    light += uVertexLightColor[i] * (max(dot(n, d), 0.0) * inversesqrt(max(d2, 0.0001)) * fall);
  }
#if VERTEX_SHADED
  vShade = vec4(Tone(aColor.rgb * light + aEmissive.rgb), aColor.a);
#else
  vLight = light;
  vColor = aColor;
  vEmissive = aEmissive.rgb;
#endif
#if TEXTURED
  vUv = aUv;
#endif
#if POINT_LIGHTS > 0
  vWorld = world.xyz;
  vNormal = n;
#endif
  gl_Position = uViewProjection * world;
}
)";

// The vignette of the grading: per fragment, as it is round on the screen.
constexpr const char* kVignette = R"(
#if GRADING
uniform vec2 uInverseViewport;
float Vignette() {
  vec2 d = gl_FragCoord.xy * uInverseViewport - 0.5;
  return mix(1.0, 0.72, smoothstep(0.25, 0.75, dot(d, d) * 2.0));
}
#else
float Vignette() { return 1.0; }
#endif
)";

constexpr const char* kLitFragment = R"(
#if VERTEX_SHADED
in vec4 vShade;
#else
in vec3 vLight;
flat in vec4 vColor;
flat in vec3 vEmissive;
#endif
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if POINT_LIGHTS > 0
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uPointPosition[POINT_LIGHTS];
uniform vec3 uPointColor[POINT_LIGHTS];
#endif
out vec4 fragColor;
void main() {
#if VERTEX_SHADED
  fragColor = vec4(vShade.rgb * Vignette(), vShade.a);
#else
#if TEXTURED
  vec4 base = vColor * texture(uTexture, vUv);
#else
  vec4 base = vColor;
#endif
  vec3 light = vLight;
#if POINT_LIGHTS > 0
  vec3 n = normalize(vNormal);
  // A constant count: the loop unrolls, which the software rasteriser needs to stay fast.
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 d = uPointPosition[i].xyz - vWorld;
    float d2 = dot(d, d);
    float r = uPointPosition[i].w;
    float fall = clamp(1.0 - d2 / (r * r), 0.0, 1.0);
    light += uPointColor[i] * (max(dot(n, d), 0.0) * inversesqrt(max(d2, 0.0001)) * fall);
  }
#endif
  fragColor = vec4(Tone(base.rgb * light + vEmissive) * Vignette(), base.a);
#endif
}
)";

// The shaders' tone curve, for the background colour.
Vec3 Tone(Vec3 c) {
  c = glm::clamp(c, Vec3(0), Vec3(1));
  return c * (Vec3(1.108f) + 0.166f * c) / (Vec3(1) + c);
}

float MaxScale(const Mat4& m) {
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

// Planes of a view-projection matrix, normals pointing inwards.
std::array<Vec4, 6> FrustumPlanes(const Mat4& vp) {
  const Mat4 m = glm::transpose(vp);
  std::array<Vec4, 6> p = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (Vec4& plane : p) plane /= glm::length(Vec3(plane));
  return p;
}

}  // namespace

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

bool SceneRenderer::Init() {
  // The programs every frame of a plain scene needs are built now; other light counts on first use.
  if (!Lit(0, true, false) || !Lit(kMaxPointLights, true, false)) return false;
  // The box's data stays for merging boxes on the CPU.
  boxData_ = MakePrimitive(PrimitiveShape::Box);
  primitives_[0] = Upload(boxData_);
  for (int s = 1; s < 5; ++s) primitives_[static_cast<size_t>(s)] = Upload(MakePrimitive(static_cast<PrimitiveShape>(s)));
  const uint32_t white = 0xFFFFFFFFu;
  gl::GenTextures(1, &whiteTexture_);
  gl::BindTexture(GL_TEXTURE_2D, whiteTexture_);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);  // one level: no mipmaps to ask for
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl::GenBuffers(1, &instanceBuffer_);
  gl::GenVertexArrays(1, &quadGeometry_.vao);
  gl::BindVertexArray(quadGeometry_.vao);
  gl::GenBuffers(1, &quadGeometry_.vbo);
  gl::GenBuffers(1, &quadGeometry_.ibo);
  gl::BindBuffer(GL_ARRAY_BUFFER, quadGeometry_.vbo);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadGeometry_.ibo);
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

const SceneRenderer::LitProgram* SceneRenderer::Lit(int pointLights, bool grading, bool textured) {
  LitProgram& p = lit_[grading ? 1 : 0][textured ? 1 : 0][static_cast<size_t>(pointLights)];
  if (p.shader.id()) return &p;
  if (p.failed) return nullptr;
  const std::string defines = "#define MAX_POINT_LIGHTS " + std::to_string(kMaxPointLights) +
                              "\n#define POINT_LIGHTS " + std::to_string(pointLights) + "\n#define GRADING " +
                              (grading ? "1" : "0") + "\n#define TEXTURED " + (textured ? "1" : "0") + "\n" + kLitCommon;
  if (!p.shader.Build("lit", defines + kLitVertex, defines + kVignette + kLitFragment)) {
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
  float r = 0;
  for (const Vertex& v : data.vertices) r = std::max(r, glm::length(v.position));
  m.radius = r;
  // Per-instance attributes come from the shared instance buffer, bound at draw time.
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_ ? instanceBuffer_ : 0);
  gl::BindVertexArray(0);
  return m;
}

const SceneRenderer::GpuMesh* SceneRenderer::MeshFor(const World& world, int shape, const std::string& meshName) {
  if (shape != static_cast<int>(PrimitiveShape::Mesh)) return &primitives_[static_cast<size_t>(std::clamp(shape, 0, 4))];
  if (auto it = meshes_.find(meshName); it != meshes_.end()) return &it->second;
  if (const MeshData* runtime = RuntimeMesh(world, meshName)) {  // made while playing (cut pieces)
    meshes_[meshName] = Upload(*runtime);
    return &meshes_[meshName];
  }
  // content/meshes/<name>.json: {"vertices": [[x,y,z], …], "indices": [i, …]}; normals are flat.
  MeshData data;
  std::ifstream in(contentDir_ / "meshes" / (meshName + ".json"));
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.contains("vertices") || !j.contains("indices")) {
    Log::Warning("render", "mesh \"", meshName, "\" cannot be read; drawn as a box");
    meshes_[meshName] = primitives_[0];
    return &meshes_[meshName];
  }
  std::vector<Vec3> points;
  for (const auto& v : j["vertices"])
    if (v.is_array() && v.size() == 3) points.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  const auto& idx = j["indices"];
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
    Log::Warning("render", "texture \"", name, "\" cannot be loaded from ", path);
    tex = whiteTexture_;
  } else {
    gl::GenTextures(1, &tex);
    gl::BindTexture(GL_TEXTURE_2D, tex);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    gl::GenerateMipmap(GL_TEXTURE_2D);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    stbi_image_free(pixels);
  }
  textures_[name] = tex;
  return tex;
}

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

GLuint SceneRenderer::RenderTexture(const std::string& name) const {
  auto it = targets_.find(name);
  return it == targets_.end() ? 0 : it->second.color;
}

void SceneRenderer::Collect(World& world) {
  items_.clear();
  cameras_.clear();
  lights_ = Lights{};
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
        items_.push_back({mesh, Texture(m.texture), m.transparent || m.color.a < 0.999f,
                          {model, {m.color.r, m.color.g, m.color.b, m.color.a}, {m.emissive.r, m.emissive.g, m.emissive.b, 1}},
                          Vec3(model[3]), mesh->radius * MaxScale(model)});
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

size_t SceneRenderer::AddBoxSides(const Instance& instance, const Vec3& eye) {
  // Only the sides toward the eye: the rasteriser would drop the others, but only after
  // transforming them.
  const Mat4& m = instance.model;
  const unsigned sides = BoxSidesToward(m, eye);
  const MeshData& box = boxData_;
  size_t added = 0;
  for (size_t face = 0; face < 6; ++face) {
    if (!(sides & (1u << face))) continue;
    const Vec3 normal = glm::normalize(glm::mat3(m) * box.vertices[face * 4].normal);
    for (size_t v = face * 4; v < face * 4 + 4; ++v)
      quads_.push_back({Vec3(m * Vec4(box.vertices[v].position, 1)), normal, box.vertices[v].uv, instance.color,
                        instance.emissive});
    ++added;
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

void SceneRenderer::DrawCamera(const Camera& camera, int width, int height, bool grading) {
  const Mat4 vp = camera.ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height)) * camera.ViewMatrix();
  const auto planes = FrustumPlanes(vp);
  const Vec3 eye = camera.transform()->position() + camera.shakeOffset;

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

  // The point lights nearest the eye light the view.
  auto points = lights_.points;
  std::sort(points.begin(), points.end(), [&](const auto& a, const auto& b) {
    return glm::length(Vec3(a.first) - eye) - a.first.w < glm::length(Vec3(b.first) - eye) - b.first.w;
  });
  if (points.size() > static_cast<size_t>(kMaxPointLights)) points.resize(kMaxPointLights);

  // Each visible item goes into a batch of its mesh, texture and the set of those lights that
  // reach it: an item no light reaches runs the shader without a light loop, which on the
  // software rasteriser is most of a fragment's cost.
  struct Visible {
    const Item* item;
    unsigned lights;
    float distance;
    bool merged;  // an opaque box: its sides toward the eye go into the camera's merged geometry
  };
  std::vector<Visible> opaque, transparent;
  opaque.reserve(items_.size());
  for (const Item& item : items_) {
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
    // Bits 0-3: lights shaded per fragment; bits 4-7: per vertex (the object is small beside
    // the light's range).
    unsigned lights = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      const float range = points[i].first.w;
      const float reach = item.radius + range;
      const Vec3 d = Vec3(points[i].first) - item.centre;
      if (glm::dot(d, d) >= reach * reach) continue;
      lights |= 1u << (item.radius <= kVertexLitShare * range ? i + kMaxPointLights : i);
    }
    const float distance = glm::length(item.centre - eye);
    const bool merged = !item.transparent && item.mesh == &primitives_[0];
    (item.transparent ? transparent : opaque).push_back({&item, lights, distance, merged});
  }

  // Opaque items front to back, so the depth test rejects hidden fragments before they are
  // shaded: in batches of light set, mesh and texture, each ordered by the distance of its
  // items' centres (a wide floor's centre is far, so the things standing on it cover it first),
  // the batches by their nearest item. Transparent items one by one, back to front.
  auto byBatch = [](const Visible& a, const Visible& b) {
    if (a.lights != b.lights) return a.lights < b.lights;
    if (a.item->mesh != b.item->mesh) return a.item->mesh < b.item->mesh;
    if (a.item->texture != b.item->texture) return a.item->texture < b.item->texture;
    return a.distance < b.distance;
  };
  std::sort(opaque.begin(), opaque.end(), byBatch);
  std::sort(transparent.begin(), transparent.end(), [](const Visible& a, const Visible& b) { return a.distance > b.distance; });
  struct Run {
    const GpuMesh* mesh;  // null: quads of the merged geometry
    GLuint texture;
    unsigned lights;
    size_t first, count;  // instances, or quads
    float nearest;
  };
  upload_.clear();
  quads_.clear();
  auto batch = [&](const std::vector<Visible>& items, std::vector<Run>& runs, bool merge) {
    for (const Visible& v : items) {
      const GpuMesh* mesh = v.merged ? nullptr : v.item->mesh;
      if (!merge || runs.empty() || runs.back().lights != v.lights || runs.back().mesh != mesh ||
          runs.back().texture != v.item->texture)
        runs.push_back({mesh, v.item->texture, v.lights, mesh ? upload_.size() : quads_.size() / 4, 0, v.distance});
      if (mesh) {
        ++runs.back().count;
        upload_.push_back(v.item->instance);
      } else {
        runs.back().count += AddBoxSides(v.item->instance, eye);
      }
    }
    if (merge) std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
  };
  std::vector<Run> runs, transparentRuns;
  batch(opaque, runs, true);
  batch(transparent, transparentRuns, false);
  // Fresh stores each time: the driver need not wait for the previous camera's draws.
  if (!upload_.empty()) {
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)), upload_.data(),
                   GL_STREAM_DRAW);
  }
  if (!quads_.empty()) UploadQuads();
  auto draw = [&](const Run& r) {
    if (r.mesh)
      DrawBatch(*r.mesh, r.texture, r.first, r.count);
    else
      DrawQuads(r.texture, r.first, r.count);
  };

  const LitProgram* bound = nullptr;
  unsigned boundLights = ~0u;
  auto use = [&](unsigned lights, GLuint texture) {
    std::vector<Vec4> positions, vertexPositions;
    std::vector<Vec3> colours, vertexColours;
    for (size_t i = 0; i < points.size(); ++i) {
      if (lights & (1u << i)) {
        positions.push_back(points[i].first);
        colours.push_back(points[i].second);
      }
      if (lights & (1u << (i + kMaxPointLights))) {
        vertexPositions.push_back(points[i].first);
        vertexColours.push_back(points[i].second);
      }
    }
    const LitProgram* lit = Lit(static_cast<int>(positions.size()), grading, texture != whiteTexture_);
    if (!lit) return false;
    if (lit == bound && lights == boundLights) return true;
    lit->shader.Use();
    gl::UniformMatrix4fv(lit->viewProjection, 1, GL_FALSE, glm::value_ptr(vp));
    gl::Uniform1i(lit->texture, 0);
    gl::Uniform3f(lit->ambient, lights_.ambient.x, lights_.ambient.y, lights_.ambient.z);
    gl::Uniform3f(lit->sunDirection, lights_.sunDirection.x, lights_.sunDirection.y, lights_.sunDirection.z);
    gl::Uniform3f(lit->sunColor, lights_.sunColor.x, lights_.sunColor.y, lights_.sunColor.z);
    gl::Uniform2f(lit->inverseViewport, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    gl::Uniform1i(lit->vertexLightCount, static_cast<GLint>(vertexPositions.size()));
    if (!vertexPositions.empty()) {
      gl::Uniform4fv(lit->vertexLightPosition, static_cast<GLsizei>(vertexPositions.size()), glm::value_ptr(vertexPositions[0]));
      gl::Uniform3fv(lit->vertexLightColor, static_cast<GLsizei>(vertexColours.size()), glm::value_ptr(vertexColours[0]));
    }
    if (!positions.empty()) {
      gl::Uniform4fv(lit->pointPosition, static_cast<GLsizei>(positions.size()), glm::value_ptr(positions[0]));
      gl::Uniform3fv(lit->pointColor, static_cast<GLsizei>(colours.size()), glm::value_ptr(colours[0]));
    }
    bound = lit;
    boundLights = lights;
    return true;
  };

  gl::Disable(GL_BLEND);
  gl::DepthMask(GL_TRUE);
  for (const Run& r : runs)
    if (use(r.lights, r.texture)) draw(r);
  if (!transparentRuns.empty()) {
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl::DepthMask(GL_FALSE);
    for (const Run& r : transparentRuns)
      if (use(r.lights, r.texture)) draw(r);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
  }
  gl::BindVertexArray(0);
}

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
        shakeSeed_ = shakeSeed_ * 1664525u + 1013904223u;
        return static_cast<float>(shakeSeed_ >> 8) / static_cast<float>(1u << 24) * 2 - 1;
      };
      camera->shakeOffset = Vec3(next(), next(), next()) * camera->shakeStrength;
    }
    if (!camera->targetTexture.empty()) {
      RenderTarget& target = targets_[camera->targetTexture];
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
    scene_.Resize(std::max(1, static_cast<int>(static_cast<float>(width) * scale)),
                  std::max(1, static_cast<int>(static_cast<float>(height) * scale)));
    drawWidth = scene_.width;
    drawHeight = scene_.height;
  } else {
    scene_.Release();
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, offscreen ? scene_.framebuffer : 0);
  if (main) {
    DrawCamera(*main, drawWidth, drawHeight, main->postProcessing);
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
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::Viewport(0, 0, width, height);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
}

}  // namespace engine
