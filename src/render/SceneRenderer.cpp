#include "render/SceneRenderer.h"

#include <filesystem>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/slicer/MeshSlicer.h"

namespace engine {

namespace {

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
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmissive;
out vec3 vLight;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vec3 n = normalize(mat3(aModel) * aNormal);
  vNormal = n;
  vUv = aUv;
  vColor = aColor;
  vEmissive = aEmissive.rgb;
  // Ambient and sun are the same across a flat face: lit per vertex, which the software
  // rasteriser makes far cheaper than per fragment. Point lights fall off across a face and stay
  // per fragment.
  vLight = uAmbient * (0.75 + 0.25 * n.y) + uSunColor * max(dot(n, -normalize(uSunDirection)), 0.0);
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmissive;
in vec3 vLight;
uniform sampler2D uTexture;
#if POINT_LIGHTS > 0
uniform vec4 uPointPosition[POINT_LIGHTS];
uniform vec3 uPointColor[POINT_LIGHTS];
#endif
out vec4 fragColor;
void main() {
  vec4 base = vColor * texture(uTexture, vUv);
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
  fragColor = vec4(base.rgb * light + vEmissive, base.a);
}
)";

constexpr const char* kPostVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kPostFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform int uEffects;
out vec4 fragColor;
void main() {
  vec3 c = texture(uScene, vUv).rgb;
  if (uEffects == 1) {
    // Gentle filmic curve and a vignette.
    c = c * (1.0 + c / 4.0) / (1.0 + c);
    c = pow(c, vec3(0.95));
    vec2 d = vUv - 0.5;
    c *= mix(1.0, 0.72, smoothstep(0.25, 0.75, dot(d, d) * 2.0));
  }
  fragColor = vec4(c, 1.0);
}
)";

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
  // One program per point-light count, so each light loop has a constant bound.
  for (int n = 0; n <= kMaxPointLights; ++n) {
    const std::string fragment = "#define POINT_LIGHTS " + std::to_string(n) + "\n" + kLitFragment;
    if (!lit_[static_cast<size_t>(n)].Build("lit", kLitVertex, fragment)) return false;
  }
  if (!post_.Build("post", kPostVertex, kPostFragment)) return false;
  for (int s = 0; s < 5; ++s) primitives_[static_cast<size_t>(s)] = Upload(MakePrimitive(static_cast<PrimitiveShape>(s)));
  const uint32_t white = 0xFFFFFFFFu;
  gl::GenTextures(1, &whiteTexture_);
  gl::BindTexture(GL_TEXTURE_2D, whiteTexture_);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);  // one level: no mipmaps to ask for
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl::GenBuffers(1, &instanceBuffer_);
  gl::GenVertexArrays(1, &quadVao_);
  return true;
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
  if (!std::filesystem::exists(path)) path = (contentDir_ / name).string();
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

void SceneRenderer::DrawBatch(const GpuMesh& mesh, GLuint texture, const Instance* instances, size_t count) {
  if (count == 0) return;
  gl::BindVertexArray(mesh.vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t bytes = count * sizeof(Instance);
  if (bytes > instanceCapacity_) {
    instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  }
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances);
  for (int i = 0; i < 4; ++i) {
    gl::EnableVertexAttribArray(static_cast<GLuint>(3 + i));
    gl::VertexAttribPointer(static_cast<GLuint>(3 + i), 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<void*>(sizeof(Vec4) * static_cast<size_t>(i)));
    gl::VertexAttribDivisor(static_cast<GLuint>(3 + i), 1);
  }
  gl::EnableVertexAttribArray(7);
  gl::VertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offsetof(Instance, color)));
  gl::VertexAttribDivisor(7, 1);
  gl::EnableVertexAttribArray(8);
  gl::VertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offsetof(Instance, emissive)));
  gl::VertexAttribDivisor(8, 1);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, texture);
  gl::DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
  ++stats_.drawCalls;
}

void SceneRenderer::DrawCamera(const Camera& camera, int width, int height) {
  const Mat4 vp = camera.ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height)) * camera.ViewMatrix();
  const auto planes = FrustumPlanes(vp);
  const Vec3 eye = camera.transform()->position() + camera.shakeOffset;

  gl::Viewport(0, 0, width, height);
  const Color& bg = camera.backgroundColor;
  gl::ClearColor(bg.r, bg.g, bg.b, 1);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::Enable(GL_CULL_FACE);
  gl::CullFace(GL_BACK);

  // The point lights nearest the eye light the view; each count has its own program.
  auto points = lights_.points;
  std::sort(points.begin(), points.end(), [&](const auto& a, const auto& b) {
    return glm::length(Vec3(a.first) - eye) - a.first.w < glm::length(Vec3(b.first) - eye) - b.first.w;
  });
  if (points.size() > static_cast<size_t>(kMaxPointLights)) points.resize(kMaxPointLights);
  std::vector<Vec4> positions;
  std::vector<Vec3> colours;
  for (const auto& [p, c] : points) {
    positions.push_back(p);
    colours.push_back(c);
  }
  const Shader& lit = lit_[points.size()];
  lit.Use();
  gl::UniformMatrix4fv(lit.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(vp));
  gl::Uniform1i(lit.Uniform("uTexture"), 0);
  gl::Uniform3f(lit.Uniform("uAmbient"), lights_.ambient.x, lights_.ambient.y, lights_.ambient.z);
  gl::Uniform3f(lit.Uniform("uSunDirection"), lights_.sunDirection.x, lights_.sunDirection.y, lights_.sunDirection.z);
  gl::Uniform3f(lit.Uniform("uSunColor"), lights_.sunColor.x, lights_.sunColor.y, lights_.sunColor.z);
  if (!positions.empty()) {
    gl::Uniform4fv(lit.Uniform("uPointPosition"), static_cast<GLsizei>(positions.size()), glm::value_ptr(positions[0]));
    gl::Uniform3fv(lit.Uniform("uPointColor"), static_cast<GLsizei>(colours.size()), glm::value_ptr(colours[0]));
  }

  // Opaque items in batches of mesh and texture, each batch front to back so the depth test
  // rejects hidden fragments early (the software rasteriser gains most from it); transparent
  // items back to front.
  struct Visible {
    const Item* item;
    float distance;
  };
  std::vector<Visible> opaque;
  std::vector<Transparent> transparent;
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
    const float distance = glm::length(item.centre - eye) - item.radius;
    if (item.transparent)
      transparent.push_back({item.mesh, item.texture, item.instance, distance});
    else
      opaque.push_back({&item, distance});
  }
  std::sort(opaque.begin(), opaque.end(), [](const Visible& a, const Visible& b) {
    if (a.item->mesh != b.item->mesh) return a.item->mesh < b.item->mesh;
    if (a.item->texture != b.item->texture) return a.item->texture < b.item->texture;
    return a.distance < b.distance;
  });
  std::map<std::pair<const GpuMesh*, GLuint>, std::vector<Instance>> batches;
  for (const Visible& v : opaque) batches[{v.item->mesh, v.item->texture}].push_back(v.item->instance);
  gl::Disable(GL_BLEND);
  gl::DepthMask(GL_TRUE);
  for (const auto& [key, instances] : batches) DrawBatch(*key.first, key.second, instances.data(), instances.size());
  if (!transparent.empty()) {
    std::sort(transparent.begin(), transparent.end(),
              [](const Transparent& a, const Transparent& b) { return a.distance > b.distance; });
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl::DepthMask(GL_FALSE);
    for (const Transparent& t : transparent) DrawBatch(*t.mesh, t.texture, &t.instance, 1);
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
      DrawCamera(*camera, target.width, target.height);
    }
  }

  const float scale = std::clamp(resolutionScale, 0.25f, 1.0f);
  scene_.Resize(std::max(1, static_cast<int>(static_cast<float>(width) * scale)),
                std::max(1, static_cast<int>(static_cast<float>(height) * scale)));
  gl::BindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
  if (main) {
    DrawCamera(*main, scene_.width, scene_.height);
  } else {
    gl::Viewport(0, 0, scene_.width, scene_.height);
    gl::ClearColor(0.05f, 0.05f, 0.07f, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  // Onto the screen: through the post pass, or a plain (scaled) copy when the camera turns it off.
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::Viewport(0, 0, width, height);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  post_.Use();
  gl::Uniform1i(post_.Uniform("uScene"), 0);
  gl::Uniform1i(post_.Uniform("uEffects"), main && main->postProcessing ? 1 : 0);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, scene_.color);
  gl::BindVertexArray(quadVao_);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  gl::BindVertexArray(0);
}

}  // namespace engine
