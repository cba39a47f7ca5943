#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeInfo.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

/// Behaviour attached to a game object. The world calls the hooks below; a type's
/// Update, FixedUpdate and LateUpdate are called only when the type overrides them.
class Component : public Object {
 public:
  Component() = default;
  /// A copy keeps the settings (fields, enabled flag) but belongs to no object yet.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  World& world() const;
  const std::string& name() const;
  bool CompareTag(std::string_view tag) const;
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  /// Enables or disables the component: OnEnable / OnDisable when that changes whether it runs.
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, awake and not being destroyed.
  bool isActiveAndEnabled() const { return running_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  /// Called once when the component first exists on an object active in the hierarchy.
  virtual void Awake() {}
  /// Called whenever the component starts running (enabled, object active).
  virtual void OnEnable() {}
  /// Called once before the first Update, after every component created in the same batch
  /// (a loaded scene, an instantiated tree) has had Awake and OnEnable.
  virtual void Start() {}
  /// Called every fixed step (0.02 s of game time by default).
  virtual void FixedUpdate() {}
  /// Called every frame.
  virtual void Update() {}
  /// Called every frame after every Update and every routine has run.
  virtual void LateUpdate() {}
  /// Called when the component stops running (disabled, object or an ancestor deactivated, destroyed).
  virtual void OnDisable() {}
  /// Called last, when the object or the component is destroyed (only if it was ever awake).
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  /// Starts a routine: it runs at once up to its first wait. Refused (null handle, a log line)
  /// when the object is not active.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  /// Delayed calls of the operations the type declares by name (TypeBuilder::Operation).
  void Invoke(std::string_view operation, double delaySeconds);
  void InvokeRepeating(std::string_view operation, double firstDelaySeconds, double periodSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view operation);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view operation) const;

  /// Destroys an object or component at the end of the frame (or after `delaySeconds`).
  void Destroy(Object* target, double delaySeconds = 0) const;

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;
  friend class InvokeScheduler;
  template <class T>
  friend TypeInfo& TypeOf();

  GameObject* gameObject_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool running_ = false;      // OnEnable delivered and OnDisable not yet
  bool destroying_ = false;
  bool onUpdateLists_ = false;
  bool pendingStart_ = false;
  int routineCount_ = 0;
  int invokeCount_ = 0;
};

}  // namespace engine
