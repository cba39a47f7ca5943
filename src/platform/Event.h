#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Identifies one subscription; an empty handle (id 0) means nothing was subscribed.
struct EventHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const EventHandle&, const EventHandle&) = default;
};

/// A multicast event. Subscribers run in subscription order. Subscribing, unsubscribing and
/// clearing from inside a handler are safe: removals take effect at once (a removed handler is
/// not called later in the same Raise), additions are first called by the next Raise.
/// Main-thread only.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  /// A copy starts with no subscribers: they subscribed to the original (a copied component's
  /// event must not call the listeners of the object it was copied from). Assignment keeps the
  /// target's own subscribers for the same reason.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  EventHandle Subscribe(Handler handler) {
    if (!handler) return {};
    return Add(std::move(handler), nullptr, MethodKey{});
  }

  /// Calls owner->method; remove it with Unsubscribe(owner, method) or UnsubscribeAll(owner).
  template <class T>
  void Subscribe(T* owner, void (T::*method)(Args...)) {
    SubscribeMethod<T, T>(owner, method);
  }
  /// The same for a method inherited from a base class of the owner.
  template <class T, class Base>
    requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
  void Subscribe(T* owner, void (Base::*method)(Args...)) {
    SubscribeMethod<T, Base>(owner, method);
  }

  bool Unsubscribe(EventHandle handle) {
    if (!handle) return false;
    return RemoveFirst([&](const Entry& e) { return e.id == handle.id; });
  }

  /// Removes one subscription of exactly this (owner, method) pair, the earliest.
  template <class T>
  bool Unsubscribe(T* owner, void (T::*method)(Args...)) {
    return UnsubscribeMethod<T, T>(owner, method);
  }
  template <class T, class Base>
    requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
  bool Unsubscribe(T* owner, void (Base::*method)(Args...)) {
    return UnsubscribeMethod<T, Base>(owner, method);
  }

  /// Removes every method subscription made with this owner.
  void UnsubscribeAll(const void* owner) {
    if (!owner) return;
    for (Entry& e : entries_) {
      if (e.alive && e.owner == owner) Kill(e);
    }
    for (Entry& e : pending_) {
      if (e.alive && e.owner == owner) Kill(e);
    }
    if (depth_ == 0) Compact();
  }

  void Raise(Args... args) const {
    RaiseScope scope(*this);
    // Subscriptions made during a Raise wait in pending_, so entries_ keeps its size and
    // addresses while handlers run.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (entries_[i].alive) entries_[i].handler(args...);
    }
  }

  size_t Count() const { return alive_; }
  bool Empty() const { return alive_ == 0; }

  void Clear() {
    for (Entry& e : entries_) e.alive = false;
    pending_.clear();
    alive_ = 0;
    dirty_ = true;
    if (depth_ == 0) Compact();
  }

 private:
  static constexpr size_t kMethodBytes = 4 * sizeof(void*);

  // Member-function pointers of different classes cannot be compared directly, so a method is
  // identified by its class and its bytes.
  struct MethodKey {
    const void* type = nullptr;
    std::array<unsigned char, kMethodBytes> bytes{};
    bool operator==(const MethodKey&) const = default;
  };

  template <class C>
  struct TypeTag {
    static constexpr char id = 0;
  };

  struct Entry {
    uint64_t id = 0;
    Handler handler;
    const void* owner = nullptr;
    MethodKey method;
    bool alive = true;
  };

  struct RaiseScope {
    explicit RaiseScope(const Event& e) : event(e) { ++event.depth_; }
    ~RaiseScope() {
      if (--event.depth_ == 0) event.Compact();
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;
    const Event& event;
  };

  template <class Base>
  static MethodKey KeyOf(void (Base::*method)(Args...)) {
    static_assert(sizeof(method) <= kMethodBytes, "member function pointer larger than expected");
    MethodKey key;
    key.type = &TypeTag<Base>::id;
    std::memcpy(key.bytes.data(), &method, sizeof(method));
    return key;
  }

  template <class T, class Base>
  void SubscribeMethod(T* owner, void (Base::*method)(Args...)) {
    if (!owner || !method) return;
    Base* target = owner;
    Add([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); },
        static_cast<const void*>(owner), KeyOf(method));
  }

  template <class T, class Base>
  bool UnsubscribeMethod(T* owner, void (Base::*method)(Args...)) {
    if (!owner || !method) return false;
    const void* ownerKey = static_cast<const void*>(owner);
    const MethodKey key = KeyOf(method);
    return RemoveFirst([&](const Entry& e) { return e.owner == ownerKey && e.method == key; });
  }

  EventHandle Add(Handler handler, const void* owner, MethodKey method) {
    const EventHandle handle{nextId_++};
    Append(Entry{handle.id, std::move(handler), owner, method, true});
    return handle;
  }

  void Append(Entry&& entry) {
    entry.alive = true;
    ++alive_;
    (depth_ > 0 ? pending_ : entries_).push_back(std::move(entry));
  }

  template <class Match>
  bool RemoveFirst(Match match) {
    for (auto* list : {&entries_, &pending_}) {
      for (Entry& e : *list) {
        if (e.alive && match(e)) {
          Kill(e);
          if (depth_ == 0) Compact();
          return true;
        }
      }
    }
    return false;
  }

  void Kill(Entry& e) {
    e.alive = false;
    --alive_;
    dirty_ = true;
  }

  // Runs only outside any Raise: drops dead entries and moves in what was added meanwhile.
  void Compact() const {
    if (dirty_) {
      std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
      std::erase_if(pending_, [](const Entry& e) { return !e.alive; });
      dirty_ = false;
    }
    if (!pending_.empty()) {
      for (Entry& e : pending_) entries_.push_back(std::move(e));
      pending_.clear();
    }
  }

  mutable std::vector<Entry> entries_;
  mutable std::vector<Entry> pending_;
  uint64_t nextId_ = 1;
  size_t alive_ = 0;
  mutable int depth_ = 0;
  mutable bool dirty_ = false;
};

}  // namespace engine
