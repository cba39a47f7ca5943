/*
 * Loads, unloads and hands out scenes, and moves root objects between them. Asynchronous requests
 * queue in pending_ and Tick carries them out in later frames; loads then go through LoadNow,
 * which LoadScene calls directly. Unloading takes a scene out of scenes_ into dying_, where it
 * waits until its objects are gone and FreeDying releases it. The persistent scene sits in scenes_
 * with the others, but single loads and unload requests skip it and it never becomes active.
 * Scenes are held by pointer, so their addresses hold while the lists change.
 */
#include "platform/SceneManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

// A queued request. It keeps the scene's name, not a pointer, so the scene or its builder is
// looked up again when its turn comes; op is shared with the caller.
struct SceneManager::Pending {
  enum class Kind { Load, Unload } kind;
  std::string name;
  LoadSceneMode mode;
  uint64_t requestedFrame;
  std::shared_ptr<AsyncOperation> op;
};

namespace {
constexpr const char* kUntitled = "Untitled";
}

// An empty scene is active from the start, so new objects have a place to go before the first
// load.
SceneManager::SceneManager(World& world) : world_(world) {
  active_ = CreateScene(kUntitled);
  active_->loaded_ = true;
}

SceneManager::~SceneManager() { Clear(); }

void SceneManager::DestroyAll() {
  pending_.clear();
  std::vector<Scene*> order;
  for (auto& s : dying_) order.push_back(s.get());
  for (auto& s : scenes_)
    if (s.get() != persistent_) order.push_back(s.get());
  if (persistent_) order.push_back(persistent_);
  // A hook may create objects in a scene that is going: they go too, up to a bound, so a hook that
  // always creates more cannot keep the shutdown from ending (what is left is freed by Clear).
  for (int pass = 0; pass < 8; ++pass) {
    bool any = false;
    for (Scene* scene : order) {
      // The loop counts on DestroyNow taking the front root off the list; the guard bounds it when
      // hooks keep adding more. Three roots allow 3 * 4 + 16 = 28 destroys in one pass.
      for (size_t guard = scene->roots_.size() * 4 + 16; !scene->roots_.empty() && guard > 0; --guard) {
        world_.DestroyNow(*scene->roots_.front());
        any = true;
      }
    }
    // Another pass is needed only after something was destroyed, since its hooks may have refilled
    // a scene that was already emptied.
    if (!any) break;
  }
}

void SceneManager::Clear() {
  pending_.clear();
  // Objects are freed outright at shutdown; their hooks are not called.
  for (auto& s : scenes_) s->roots_.clear();
  for (auto& s : dying_) s->roots_.clear();
  // The scenes go after the objects of both lists, so none of these objects outlives its scene.
  // Registered builders and the provider stay.
  scenes_.clear();
  dying_.clear();
  active_ = nullptr;
  persistent_ = nullptr;
}

// A second registration under the same name replaces the builder in place.
void SceneManager::Register(std::string name, SceneBuilder builder) {
  for (auto& [n, b] : builders_)
    if (n == name) {
      b = std::move(builder);
      return;
    }
  builders_.emplace_back(std::move(name), std::move(builder));
}

void SceneManager::SetProvider(std::function<SceneBuilder(std::string_view)> provider) {
  provider_ = std::move(provider);
}

// Registered builders win over the provider. The result is a copy, so it stays usable when a
// builder registers scenes while it runs.
SceneBuilder SceneManager::FindBuilder(std::string_view name) const {
  for (const auto& [n, b] : builders_)
    if (n == name) return b;
  if (provider_) return provider_(name);
  return nullptr;
}

bool SceneManager::CanLoad(std::string_view name) const { return static_cast<bool>(FindBuilder(name)); }

// The scene starts with loaded_ false, which hides it from name lookups until its maker sets the
// flag.
Scene* SceneManager::CreateScene(std::string name) {
  auto scene = std::make_unique<Scene>();
  scene->name_ = std::move(name);
  Scene* s = scene.get();
  scenes_.push_back(std::move(scene));
  return s;
}

// When two loaded scenes share a name, the one created first is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->loaded_ && s->name_ == name) return s.get();
  return nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_ || scene->persistent_) return false;
  active_ = scene;
  return true;
}

Scene& SceneManager::persistentScene() {
  if (!persistent_) {
    persistent_ = CreateScene(kPersistentSceneName);
    persistent_->loaded_ = true;
    persistent_->persistent_ = true;
  }
  return *persistent_;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_)
    if (s->loaded_ && !s->persistent_) out.push_back(s.get());
  if (persistent_) out.push_back(persistent_);
  return out;
}

Scene* SceneManager::creationScene() {
  if (building_) return building_;
  EnsureActive();
  return active_;
}

// Keeps creationScene from returning null: it takes the oldest loaded scene that is not
// persistent, or makes an empty one when there is none.
void SceneManager::EnsureActive() {
  if (active_ && active_->loaded_) return;
  for (const auto& s : scenes_)
    if (s->loaded_ && !s->persistent_) {
      active_ = s.get();
      return;
    }
  active_ = CreateScene(kUntitled);
  active_->loaded_ = true;
}

bool SceneManager::Build(Scene& scene, const SceneBuilder& builder, std::string& error) {
  bool ok;
  {
    World::Batch batch(world_);
    // Put back afterwards because a builder may load another scene, which nests a second Build
    // inside this one.
    Scene* previous = building_;
    building_ = &scene;
    ok = builder(world_, scene, error);
    building_ = previous;
    // Set before the batch closes, so the scene already counts as loaded when its objects awake.
    scene.loaded_ = true;
  }
  if (!ok) {
    if (error.empty()) error = "the builder gave no reason";
    Log::Error("scene", "scene \"", scene.name_, "\" failed to build: ", error);
  }
  return ok;
}

bool SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
  std::string error;
  return LoadNow(std::move(name), mode, error);
}

bool SceneManager::LoadNow(std::string name, LoadSceneMode mode, std::string& error) {
  // Looked up before anything is unloaded, so an unknown name leaves the current scenes as they
  // are.
  SceneBuilder builder = FindBuilder(name);
  if (!builder) {
    Log::Error("scene", "Scene '", name, "' couldn't be loaded: it is not a known scene");
    error = "unknown scene " + name;
    return false;
  }
  if (mode == LoadSceneMode::Single) {
    // Collected first because UnloadNow erases from scenes_, which would upset a loop over it.
    std::vector<Scene*> old;
    for (const auto& s : scenes_)
      if (s->loaded_ && !s->persistent_) old.push_back(s.get());
    for (Scene* s : old) UnloadNow(*s);
  }
  Scene* scene = CreateScene(name);
  const bool ok = Build(*scene, builder, error);
  // An additive load leaves the active scene alone unless none is loaded. A failed build gets this
  // far too: its scene stays loaded and the event is raised, while the result and error report the
  // failure.
  if (mode == LoadSceneMode::Single || !active_ || !active_->loaded_) active_ = scene;
  sceneLoaded.Raise(*scene);
  return ok;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!FindBuilder(name)) {
    Log::Error("scene", "Scene '", name, "' couldn't be loaded: it is not a known scene");
    // The caller gets an operation that has already failed, and nothing is queued.
    op->Fail("unknown scene " + name);
    return op;
  }
  pending_.push_back(std::make_unique<Pending>(
      Pending{Pending::Kind::Load, std::move(name), mode, world_.time().frameCount(), op}));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  Scene* scene = GetSceneByName(name);
  if (!scene || scene->persistent_) {
    Log::Warning("scene", "Scene '", name, "' cannot be unloaded: it is not loaded");
    op->Fail("scene not loaded: " + std::string(name));
    return op;
  }
  pending_.push_back(std::make_unique<Pending>(Pending{Pending::Kind::Unload, std::string(name),
                                                       LoadSceneMode::Additive, world_.time().frameCount(), op}));
  return op;
}

void SceneManager::UnloadNow(Scene& scene) {
  // Cleared first, so that handlers of the unload event no longer find this scene by name.
  scene.loaded_ = false;
  for (const auto& root : scene.roots_) world_.Destroy(root.get());
  sceneUnloaded.Raise(scene);
  // The scene object stays until its objects have been destroyed at the end of the frame.
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  // Moving the pointer keeps the Scene at its address, which its remaining objects still refer to.
  if (it != scenes_.end()) {
    dying_.push_back(std::move(*it));
    scenes_.erase(it);
  }
  // This may leave no active scene; LoadNow then sets the new one, and Tick calls EnsureActive.
  if (active_ == &scene) {
    active_ = nullptr;
    for (const auto& s : scenes_)
      if (s->loaded_ && !s->persistent_) {
        active_ = s.get();
        break;
      }
  }
}

void SceneManager::Tick() {
  const uint64_t frame = world_.time().frameCount();
  // Operations requested by a completion handler wait for a later frame (their requested frame is now).
  for (size_t i = 0; i < pending_.size();) {
    Pending& p = *pending_[i];
    bool finished = false, ok = true;
    std::string error;
    // A load requested in frame 10 shows progress 0.9 in frame 11 and is built in frame 12; an
    // unload requested in frame 10 happens in frame 11.
    if (p.kind == Pending::Kind::Load) {
      if (frame >= p.requestedFrame + 2) {
        ok = LoadNow(p.name, p.mode, error);
        finished = true;
      } else if (frame >= p.requestedFrame + 1) {
        p.op->progress_ = 0.9f;
      }
    } else if (frame >= p.requestedFrame + 1) {
      // A scene that has gone in the meantime is no failure: the operation still finishes.
      if (Scene* s = GetSceneByName(p.name)) UnloadNow(*s);
      EnsureActive();  // unloading the last scene leaves an empty one active, never none
      finished = true;
    }
    if (finished) {
      // The operation is kept and its entry erased before completion is reported, because a
      // handler may append to pending_. The index stays, as the next entry has moved into this
      // slot.
      auto op = p.op;
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
      if (ok)
        op->Finish();
      else
        op->Fail(std::move(error));
    } else {
      ++i;
    }
  }
}

void SceneManager::FreeDying() {
  // Roots still listed are those whose destruction has not happened (it runs before this).
  std::erase_if(dying_, [](const std::unique_ptr<Scene>& s) { return s->roots_.empty(); });
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object || object->isTemplate()) return;
  GameObject* root = object;
  if (root->parent()) {
    Log::Warning("scene", "DontDestroyOnLoad only works for root objects; moving the root of '", object->name(), "'");
    while (root->parent()) root = root->parent();
  }
  MoveGameObjectToScene(root, &persistentScene());
}

bool SceneManager::MoveGameObjectToScene(GameObject* object, std::string_view sceneName) {
  // The persistent scene is made on demand here; a plain lookup would miss it before its first
  // use.
  Scene* s = sceneName == kPersistentSceneName ? &persistentScene() : GetSceneByName(sceneName);
  if (!s) {
    Log::Warning("scene", "cannot move '", object ? object->name() : "", "' to scene '", sceneName, "': not loaded");
    return false;
  }
  return MoveGameObjectToScene(object, s);
}

bool SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
  if (!object || !scene || !scene->loaded_ || object->isTemplate()) return false;
  if (object->parent()) {
    Log::Warning("scene", "only root objects can move between scenes: '", object->name(), "'");
    return false;
  }
  Scene* from = object->scene();
  // Staying put counts as success and keeps the root's place in the list.
  if (from == scene) return true;
  auto& roots = from->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == object; });
  if (it == roots.end()) return false;
  // Ownership moves first, then the emptied slot is erased, and the scene recorded in the objects
  // is updated last.
  scene->roots_.push_back(std::move(*it));
  roots.erase(it);
  object->SetSceneRecursive(scene);
  return true;
}

}  // namespace engine
