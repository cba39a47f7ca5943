#pragma once
#include <memory>
#include <type_traits>

namespace engine {

class Object;

/// Shared by an object and every handle to it; cleared when the object is destroyed.
struct ObjectAnchor {
  Object* object = nullptr;
};

/// Base of everything a handle can point at: game objects and components.
/// Copying an object gives the copy an anchor of its own: handles never follow a copy.
class Object {
 public:
  Object() : anchor_(std::make_shared<ObjectAnchor>(ObjectAnchor{this})) {}
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { anchor_->object = nullptr; }

  const std::shared_ptr<ObjectAnchor>& Anchor() const { return anchor_; }

 private:
  std::shared_ptr<ObjectAnchor> anchor_;
};

/// A handle to a game object or component. Reads as null once its target is destroyed,
/// so game code tests a reference with `if (ref)` instead of tracking lifetimes.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: handles are made from raw pointers all over game code
    if (target) {
      anchor_ = static_cast<const Object*>(target)->Anchor();
      ptr_ = target;
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return anchor_ && anchor_->object ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  void Reset() {
    anchor_.reset();
    ptr_ = nullptr;
  }

 private:
  std::shared_ptr<ObjectAnchor> anchor_;
  T* ptr_ = nullptr;
};

}  // namespace engine
