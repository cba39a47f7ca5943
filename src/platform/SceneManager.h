#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/Event.h"
#include "platform/Scene.h"

namespace engine {

class World;

enum class LoadSceneMode { Single, Additive };

/// Fills a new scene with its objects (inside a batch: nothing is awake until it returns).
/// Returns false with `error` set when the scene cannot be built.
using SceneBuilder = std::function<bool(World& world, Scene& scene, std::string& error)>;

/// Named scenes: single and additive loads and unloads, completed over the following frames,
/// and the persistent scene of the objects marked to survive loads.
class SceneManager {
 public:
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

  explicit SceneManager(World& world);
  ~SceneManager();

  /// Makes a scene loadable by name (content registers its scene files through the provider).
  void Register(std::string name, SceneBuilder builder);
  /// Asked for the builder of a name nothing registered (e.g. a content file); may return null.
  void SetProvider(std::function<SceneBuilder(std::string_view name)> provider);
  bool CanLoad(std::string_view name) const;

  /// Starts a load: the scene is built the next frame and activated the frame after.
  /// Single unloads every other scene but the persistent one when the new one is activated.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Loads at once. Returns false (and logs) for an unknown scene or a failed build.
  bool LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Starts an unload of a loaded scene: its objects are destroyed the next frame.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  Scene* GetSceneByName(std::string_view name) const;
  Scene* activeScene() const { return active_; }
  /// The scene new objects are created in.
  bool SetActiveScene(Scene* scene);
  Scene& persistentScene();
  /// Loaded scenes in load order (the persistent scene last, when it exists).
  std::vector<Scene*> loadedScenes() const;

  /// Moves a root object (a child's root, with a warning) into the persistent scene.
  void DontDestroyOnLoad(GameObject* object);
  /// Moves a root object into a loaded scene.
  bool MoveGameObjectToScene(GameObject* object, Scene* scene);
  bool MoveGameObjectToScene(GameObject* object, std::string_view sceneName);

  Event<Scene&> sceneLoaded;
  Event<Scene&> sceneUnloaded;

  /// Advances the pending operations; the world calls it once a frame.
  void Tick();
  /// Destroys every object of every scene now, each root as a destroy would (OnDisable, then
  /// OnDestroy, for its whole tree): scenes being unloaded first, then the loaded ones in load
  /// order, the objects kept across loads last. World shutdown.
  void DestroyAll();
  /// Frees every scene and what is left in them now, without calling hooks.
  void Clear();
  /// Where new objects go: the scene being built, else the active scene.
  Scene* creationScene();
  /// Frees unloaded scenes once their objects are gone; the world calls it at the end of a frame.
  void FreeDying();

 private:
  struct Pending;
  Scene* CreateScene(std::string name);
  bool Build(Scene& scene, const SceneBuilder& builder, std::string& error);
  bool LoadNow(std::string name, LoadSceneMode mode, std::string& error);
  void UnloadNow(Scene& scene);
  SceneBuilder FindBuilder(std::string_view name) const;
  void EnsureActive();

  World& world_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  std::vector<std::pair<std::string, SceneBuilder>> builders_;
  std::function<SceneBuilder(std::string_view)> provider_;
  std::vector<std::unique_ptr<Pending>> pending_;
  std::vector<std::unique_ptr<Scene>> dying_;
  Scene* building_ = nullptr;
};

}  // namespace engine
