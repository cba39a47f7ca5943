#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <functional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine {

/// Loaded assets (templates, meshes, clip libraries, …) by path, shared by whoever uses them.
/// ReleaseUnused frees what nothing outside the cache still holds.
class Assets {
 public:
  template <class T>
  std::shared_ptr<T> Find(std::string_view path) const {
    auto it = items_.find(KeyView{typeid(T), path});
    return it == items_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  template <class T>
  void Put(std::string_view path, std::shared_ptr<T> asset) {
    items_[Key{typeid(T), std::string(path)}] = std::move(asset);
  }
  /// Frees the assets only the cache holds; returns how many.
  size_t ReleaseUnused() {
    size_t freed = 0;
    for (auto it = items_.begin(); it != items_.end();) {
      if (it->second.use_count() == 1) {
        it = items_.erase(it);
        ++freed;
      } else {
        ++it;
      }
    }
    return freed;
  }
  size_t size() const { return items_.size(); }
  void Clear() { items_.clear(); }

 private:
  // Looked up by type and path without building a key (assets are found every frame).
  struct Key {
    std::type_index type;
    std::string path;
  };
  struct KeyView {
    std::type_index type;
    std::string_view path;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const KeyView& k) const {
      return k.type.hash_code() * 0x9E3779B97F4A7C15ull ^ std::hash<std::string_view>()(k.path);
    }
    size_t operator()(const Key& k) const { return (*this)(KeyView{k.type, k.path}); }
  };
  struct KeyEqual {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {k.type, k.path}; }
    static KeyView View(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return View(a).type == View(b).type && View(a).path == View(b).path;
    }
  };
  std::unordered_map<Key, std::shared_ptr<void>, KeyHash, KeyEqual> items_;
};

}  // namespace engine
