#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;
class Component;
struct ContentValue;
struct TypeInfo;

/// Hooks a component type overrides; only those are put on the world's per-frame lists.
enum HookBits : uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
};

class GameObject;

/// Turns a reference path written in content into the object it names.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  /// The game object at `path`, or null with `error` set. The field then takes the object,
  /// its transform or its component of the field's type.
  virtual GameObject* Resolve(std::string_view path, std::string& error) = 0;
};

/// Gives the replacement of a referenced object (the same object when it is not remapped).
using RefRemap = std::function<Object*(Object*)>;

struct FieldInfo {
  std::string name;
  std::string typeName;  // for messages: "float", "Vec3", "GameState", "list of Transform", …
  bool hasRefs = false;  // the field (or something inside it) references objects
  /// Reads the field from content. `resolver` is null only for fields without references.
  std::function<bool(void* target, const ContentValue& value, RefResolver* resolver, std::string& error)> read;
  /// Rewrites every reference inside the field (set only when hasRefs).
  std::function<void(void* target, const RefRemap& remap)> remap;
};

struct OperationInfo {
  std::string name;
  std::function<void(Component&)> call;
};

/// What the engine knows of a component or record type: its content name, fields and operations.
struct TypeInfo {
  std::string name;
  const std::type_info* cppType = nullptr;
  uint32_t hooks = 0;
  bool isComponent = false;
  bool hasRefs = false;
  std::function<std::unique_ptr<Component>()> create;                   // components with a default constructor
  std::function<std::unique_ptr<Component>(const Component&)> clone;    // copy-constructible components
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* FindField(std::string_view field) const {
    for (const auto& f : fields)
      if (f.name == field) return &f;
    return nullptr;
  }
  const OperationInfo* FindOperation(std::string_view op) const {
    for (const auto& o : operations)
      if (o.name == op) return &o;
    return nullptr;
  }
};

/// The description of T, built once on first use (defined in Describe.h).
template <class T>
TypeInfo& TypeOf();

}  // namespace engine
