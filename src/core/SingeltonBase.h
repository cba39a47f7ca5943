#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/GameObject.h"
#include "platform/InWorld.h"
#include "platform/Object.h"
#include "platform/SceneManager.h"
#include "platform/World.h"

namespace game {

/// Base of the scene singletons: one registered instance per T, found or created on first access,
/// kept across scene loads. A later copy (a scene holding one loaded again) removes itself.
template <class T>
class SingeltonBase : public engine::Component {
 public:
  /// The registered instance of T in this world. While none is registered, each access looks for
  /// the first live T in the loaded scenes and registers it, or creates a hidden, never saved object
  /// holding a new one.
  static T* Instance(engine::World& world) {
    if (T* registered = Registered(world)) return registered;
    T* found = world.FindObjectOfType<T>();
    if (!found) {
      engine::GameObject* holder = world.CreateGameObject(engine::TypeOf<T>().name);
      holder->SetHideAndDontSave(true);
      found = holder->AddComponent<T>();
    }
    _instance = found;
    return found;
  }

  /// The registered instance without lookup; null while none is registered in this world.
  static T* Registered(engine::World& world) {
    return engine::InWorld(_instance, world);
  }

 protected:
  /// The creation step; GameManager, MenuManager and SoundManager replace it (they are found by
  /// lookup instead of registering themselves).
  void Awake() override { SingletonCreation(); }

  /// Keeps the object across scene loads, then removes it if another instance is registered.
  /// Returns whether this one is now the instance.
  bool SingletonCreation() {
    world().scenes().DontDestroyOnLoad(gameObject());
    T* current = Registered(world());
    if (current && current != static_cast<T*>(this)) {
      world().Destroy(gameObject());
      return false;
    }
    _instance = static_cast<T*>(this);
    return true;
  }

  static inline engine::Ref<T> _instance;
};

}  // namespace game
