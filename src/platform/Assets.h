#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

/// Loaded assets (templates, meshes, clip libraries, …) by path, shared by whoever uses them.
/// ReleaseUnused frees what nothing outside the cache still holds.
class Assets {
 public:
  template <class T>
  std::shared_ptr<T> Find(std::string_view path) const {
    auto it = items_.find(Key(path, typeid(T)));
    return it == items_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  template <class T>
  void Put(std::string_view path, std::shared_ptr<T> asset) {
    items_[Key(path, typeid(T))] = std::move(asset);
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
  static std::string Key(std::string_view path, const std::type_info& type) {
    return std::string(type.name()) + '|' + std::string(path);
  }
  std::unordered_map<std::string, std::shared_ptr<void>> items_;
};

}  // namespace engine
