#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/MainThreadQueue.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"
#include "platform/WallClock.h"

namespace engine {

/// A part of the engine that runs with the frame loop (physics, navigation, animation, …).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// After every component's FixedUpdate, once per fixed step.
  virtual void FixedStep(double /*step*/) {}
  /// After Update and the routines, before LateUpdate.
  virtual void Update(double /*deltaTime*/) {}
  /// After LateUpdate.
  virtual void LateUpdate() {}
};

/// One running game: its objects and scenes, clocks, frame loop and services.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return *scenes_; }
  TypeRegistry& types() { return types_; }
  Random& random() { return random_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  Layers& layers() { return layers_; }
  Assets& assets() { return assets_; }
  const Assets& assets() const { return assets_; }
  WallClock& clock() { return *clock_; }
  /// Replaces the wall clock (tests fix the date; the default is the device clock).
  void SetWallClock(std::unique_ptr<WallClock> clock);

  /// A new active object in the active scene, or under `parent` (a template's child is a template).
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  /// A new template root: owned by the caller, never awake, copied by Instantiate.
  std::unique_ptr<GameObject> CreateTemplate(std::string name);

  /// Copies a template or a live object with its whole tree; references inside the tree are
  /// remapped to the copies. The copy goes under `parent` or into the active scene.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);
  template <class T>
  T* Instantiate(const T& component, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(*component.gameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
  }

  /// Destroys an object (with its tree) or a component at the end of the frame, or after a delay
  /// in game seconds. It stops receiving calls at once.
  void Destroy(Object* target, double delaySeconds = 0);

  /// Nothing created inside a batch is awake until the outermost batch ends; then every object
  /// active in the hierarchy gets Awake and OnEnable, component by component, in tree order.
  void BeginBatch();
  void EndBatch();
  struct Batch {
    explicit Batch(World& w) : world(w) { world.BeginBatch(); }
    ~Batch() { world.EndBatch(); }
    World& world;
  };

  /// Active object by name anywhere in the loaded scenes, or by a path "Root/Child".
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  /// Components of type T on the active objects of the loaded scenes (inactive ones when asked).
  /// Whether a component is enabled or awake yet does not matter: Awake may look up its scene.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    Walk(includeInactive, [&](GameObject& o) {
      found = o.GetComponent<T>();
      return found != nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](GameObject& o) {
      for (T* c : o.GetComponents<T>()) out.push_back(c);
      return false;
    });
    return out;
  }
  /// Visits objects of the loaded scenes depth first until `visit` returns true.
  void Walk(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

  /// Runs one frame: `realDeltaSeconds` is the real time since the previous frame (headless runs
  /// pass their fixed frame time, so real time is reproducible there too).
  void Tick(double realDeltaSeconds);
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);

  template <class S, class... Args>
  S& AddSystem(Args&&... args) {
    auto system = std::make_unique<S>(std::forward<Args>(args)...);
    S& ref = *system;
    systems_.push_back({std::type_index(typeid(S)), std::move(system)});
    return ref;
  }
  template <class S>
  S* GetSystem() const {
    for (const auto& [type, system] : systems_)
      if (type == std::type_index(typeid(S))) return static_cast<S*>(system.get());
    return nullptr;
  }

  /// Services the game reaches through the world (preference store, audio, ads, …), one per type.
  template <class S>
  void SetService(std::shared_ptr<S> service) {
    services_[std::type_index(typeid(S))] = std::move(service);
  }
  template <class S>
  S* GetService() const {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  RoutineScheduler& routines() { return routines_; }
  InvokeScheduler& invokes() { return invokes_; }

  /// Raised after the end-of-frame destruction, once per frame.
  Event<> frameEnded;

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;

  // Lifecycle plumbing used by GameObject and SceneManager.
  void OnComponentAttached(Component& c);
  void Activate(GameObject& root);        // the subtree became active in the hierarchy
  void Deactivate(GameObject& root);      // the subtree stops being active in the hierarchy
  void StartRunning(Component& c);        // Awake if needed, OnEnable, queue Start
  void StopRunning(Component& c);         // OnDisable
  void ProcessPendingStarts();
  void DestroyNow(GameObject& object);    // OnDisable/OnDestroy of the tree, then free it
  void DestroyComponentNow(Component& c);
  void ProcessDestroyQueue();
  void ForgetComponent(Component& c);     // leaves update lists, routines and invokes
  void RunList(std::vector<Component*>& list, void (Component::*hook)());
  void SendToRunning(void (Component::*hook)(bool), bool value);
  void CompactLists();
  std::unique_ptr<GameObject> CloneTree(const GameObject& source, GameObject* parent, World& world,
                                        std::vector<std::pair<const Object*, Object*>>& map,
                                        std::vector<Component*>& created);

  Time time_;
  TypeRegistry types_;
  Random random_;
  MainThreadQueue mainThread_;
  Layers layers_;
  Assets assets_;
  std::unique_ptr<WallClock> clock_;
  std::unique_ptr<SceneManager> scenes_;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;

  int batchDepth_ = 0;
  std::vector<Ref<Component>> batchComponents_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Component*> update_, fixedUpdate_, lateUpdate_;
  bool listsDirty_ = false;
  struct PendingDestroy {
    Ref<Object> target;
    double atTime;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace engine
