#pragma once
#include <string>

#include "platform/Describe.h"

namespace engine {

class GameObject;
class Transform;
class World;

/// Where templates come from by name (the content loader installs itself as this world service).
class TemplateSource {
 public:
  virtual ~TemplateSource() = default;
  /// The template tree, or null when it cannot be loaded. Keep it only while using it.
  virtual const GameObject* LoadTemplate(std::string_view name) = 0;
};

/// A field naming a template by its content name ("items/Hammer"); content writes the name or null.
struct Prefab {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  /// The template tree from the world's TemplateSource; null without a name, source or template.
  const GameObject* Load(World& world) const;
  /// A copy of the template under `parent` (the active scene when null); null when it cannot be had.
  GameObject* Instantiate(World& world, Transform* parent = nullptr) const;

  friend bool operator==(const Prefab&, const Prefab&) = default;
};

namespace detail {
template <>
struct Codec<Prefab> {
  static constexpr bool kHasRefs = false;
  static std::string Name() { return "template name"; }
  static bool Read(Prefab& out, const ContentValue& v, RefResolver*, std::string& error) {
    if (v.IsNull()) {
      out.name.clear();
      return true;
    }
    if (const std::string* s = v.AsString()) {
      out.name = *s;
      return true;
    }
    error = std::string("expected a template name (string) or null, got ") + v.KindName();
    return false;
  }
  static void Remap(Prefab&, const RefRemap&) {}
};
}  // namespace detail

}  // namespace engine
