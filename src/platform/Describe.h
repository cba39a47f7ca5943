/*
 * Builds the TypeInfo table of a C++ type at run time and supplies the code that reads and remaps
 * its fields. The first TypeOf<T>() call records the type's name and, for components, its hooks,
 * factory and copier, then runs Describe with a TypeBuilder bound to that same table. Each Field
 * call picks a Codec from the member's type and stores it behind functions that take an untyped
 * pointer, so ReadDescribed can walk a table without knowing T. Codecs for lists and structs call
 * those of their parts.
 */
#pragma once
// Field tables: a type describes its fields and operations once,
//
//   static void Describe(engine::TypeBuilder<Door>& t) {
//     t.Field("speed", &Door::speed);
//     t.Field("hinge", &Door::hinge);          // Ref<Transform>, written as a path in content
//     t.Operation("Close", &Door::Close);      // callable by name with Invoke
//   }
//
// and the engine reads it from content, clones it and remaps its references. A derived type
// without a Describe of its own uses its base's (write Describe as a template to allow that).
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ContentValue.h"
#include "platform/Enum.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/TypeInfo.h"

namespace engine {

template <class T>
class TypeBuilder;

// A derived class finds its base's Describe, but it counts only if it accepts TypeBuilder<T>. One
// written for TypeBuilder<Base> does not, and then TypeOf<T>() records no fields.
template <class T>
concept Describable = requires(TypeBuilder<T>& b) { T::Describe(b); };

namespace detail {

std::string DemangledName(const std::type_info& type);
bool ReadNumber(const ContentValue& v, double& out, std::string& error);
bool ReadVector(const ContentValue& v, int n, float* out, std::string& error);
bool ReadColor(const ContentValue& v, Color& out, std::string& error);
bool ReadQuat(const ContentValue& v, Quat& out, std::string& error);
bool ReadEnumName(const ContentValue& v, std::string_view enumName, std::string& name, std::string& error);
std::string EnumNameList(const std::vector<std::string_view>& names);

bool ReadDescribed(const TypeInfo& type, void* target, const ContentValue& v, RefResolver* resolver,
                   std::string& error);
void RemapDescribed(const TypeInfo& type, void* target, const RefRemap& remap);

// Declared without a body, so a field type with no specialisation fails HasCodec and the build
// stops with a readable message in TypeBuilder::Field. A new codec needs all four members:
// kHasRefs, Name, Read and Remap.
template <class M>
struct Codec;  // how one field type reads from content and remaps its references

template <class M>
concept HasCodec = requires { Codec<M>::kHasRefs; };

template <>
struct Codec<bool> {
  static constexpr bool kHasRefs = false;
  static std::string Name() { return "bool"; }
  static bool Read(bool& out, const ContentValue& v, RefResolver*, std::string& error) {
    if (const bool* b = v.AsBool()) {
      out = *b;
      return true;
    }
    error = std::string("expected true or false, got ") + v.KindName();
    return false;
  }
  static void Remap(bool&, const RefRemap&) {}
};

template <class M>
  requires(std::is_integral_v<M> && !std::is_same_v<M, bool>)
struct Codec<M> {
  static constexpr bool kHasRefs = false;
  static std::string Name() { return "integer"; }
  static bool Read(M& out, const ContentValue& v, RefResolver*, std::string& error) {
    double d;
    if (!ReadNumber(v, d, error)) return false;
    // Content numbers arrive as double, so whole values are found by comparing with the floor: 2.5
    // is refused, and so is NaN, which never equals itself. For an 8-bit unsigned field 255 passes
    // and 256 is refused instead of wrapping.
    if (std::floor(d) != d || d < static_cast<double>(std::numeric_limits<M>::lowest()) ||
        d > static_cast<double>(std::numeric_limits<M>::max())) {
      error = "expected a whole number in range, got " + std::to_string(d);
      return false;
    }
    out = static_cast<M>(d);
    return true;
  }
  static void Remap(M&, const RefRemap&) {}
};

template <class M>
  requires std::is_floating_point_v<M>
struct Codec<M> {
  static constexpr bool kHasRefs = false;
  static std::string Name() { return "number"; }
  static bool Read(M& out, const ContentValue& v, RefResolver*, std::string& error) {
    double d;
    if (!ReadNumber(v, d, error)) return false;
    out = static_cast<M>(d);
    return true;
  }
  static void Remap(M&, const RefRemap&) {}
};

template <>
struct Codec<std::string> {
  static constexpr bool kHasRefs = false;
  static std::string Name() { return "string"; }
  static bool Read(std::string& out, const ContentValue& v, RefResolver*, std::string& error) {
    if (const std::string* s = v.AsString()) {
      out = *s;
      return true;
    }
    error = std::string("expected a string, got ") + v.KindName();
    return false;
  }
  static void Remap(std::string&, const RefRemap&) {}
};

template <int N, class V>
struct VectorCodec {
  static constexpr bool kHasRefs = false;
  static std::string Name() { return "Vec" + std::to_string(N); }
  static bool Read(V& out, const ContentValue& v, RefResolver*, std::string& error) {
    // Starts at 0 because ReadVector skips missing axes: {"y": 2} read as Vec3 gives 0, 2, 0.
    // Reading into this array first also leaves the field untouched on failure.
    float f[4] = {0, 0, 0, 0};
    if (!ReadVector(v, N, f, error)) return false;
    for (int i = 0; i < N; ++i) out[i] = f[i];
    return true;
  }
  static void Remap(V&, const RefRemap&) {}
};
template <>
struct Codec<Vec2> : VectorCodec<2, Vec2> {};
template <>
struct Codec<Vec3> : VectorCodec<3, Vec3> {};
template <>
struct Codec<Vec4> : VectorCodec<4, Vec4> {};

template <>
struct Codec<Quat> {
  static constexpr bool kHasRefs = false;
  static std::string Name() { return "rotation"; }
  static bool Read(Quat& out, const ContentValue& v, RefResolver*, std::string& error) {
    return ReadQuat(v, out, error);
  }
  static void Remap(Quat&, const RefRemap&) {}
};

template <>
struct Codec<Color> {
  static constexpr bool kHasRefs = false;
  static std::string Name() { return "colour"; }
  static bool Read(Color& out, const ContentValue& v, RefResolver*, std::string& error) {
    return ReadColor(v, out, error);
  }
  static void Remap(Color&, const RefRemap&) {}
};

template <DeclaredEnum E>
struct Codec<E> {
  static constexpr bool kHasRefs = false;
  static std::string Name() { return DemangledName(typeid(E)); }
  static bool Read(E& out, const ContentValue& v, RefResolver*, std::string& error) {
    std::string name;
    if (!ReadEnumName(v, Name(), name, error)) return false;
    if (auto e = EnumFromName<E>(name)) {
      out = *e;
      return true;
    }
    std::vector<std::string_view> names;
    for (const auto& entry : EnumValues<E>()) names.push_back(entry.name);
    error = "\"" + name + "\" is not a " + Name() + " (one of " + EnumNameList(names) + ")";
    return false;
  }
  static void Remap(E&, const RefRemap&) {}
};

template <class T>
struct Codec<Ref<T>> {
  static constexpr bool kHasRefs = true;
  static std::string Name() {
    if constexpr (std::is_same_v<T, GameObject>)
      return "reference to an object";
    else
      return "reference to " + DemangledName(typeid(T));
  }
  static bool Read(Ref<T>& out, const ContentValue& v, RefResolver* resolver, std::string& error) {
    // Null is a valid value that clears the reference, while a key missing from the content never
    // gets here and leaves the field as it was.
    if (v.IsNull()) {
      out = nullptr;
      return true;
    }
    const std::string* path = v.AsString();
    if (!path) {
      error = std::string("expected a path (string) or null, got ") + v.KindName();
      return false;
    }
    if (!resolver) {
      error = "references cannot be resolved here";
      return false;
    }
    GameObject* target = resolver->Resolve(*path, error);
    if (!target) return false;
    if constexpr (std::is_same_v<T, GameObject>) {
      out = target;
    } else if constexpr (std::is_same_v<T, Transform>) {
      out = target->transform();
    } else {
      T* c = target->GetComponent<T>();
      if (!c) {
        error = "\"" + *path + "\" has no " + DemangledName(typeid(T));
        return false;
      }
      out = c;
    }
    return true;
  }
  static void Remap(Ref<T>& ref, const RefRemap& remap) {
    // An empty reference is left alone. Otherwise the remap gets the current target and returns
    // what takes its place; the same pointer back means no change.
    if (T* current = ref.Get()) {
      Object* replaced = remap(current);
      // The remap returns a plain Object, so the cast checks the type; a replacement that is null
      // or not a T leaves the reference null.
      if (replaced != current) ref = dynamic_cast<T*>(replaced);
    }
  }
};

template <class E>
struct Codec<std::vector<E>> {
  static constexpr bool kHasRefs = Codec<E>::kHasRefs;
  static std::string Name() { return "list of " + Codec<E>::Name(); }
  static bool Read(std::vector<E>& out, const ContentValue& v, RefResolver* resolver, std::string& error) {
    const auto* items = v.AsArray();
    if (!items) {
      error = std::string("expected a list, got ") + v.KindName();
      return false;
    }
    // Elements are read into a new list that takes over only after the last one succeeds, so a bad
    // element changes nothing, and content replaces a list instead of appending to it.
    std::vector<E> result(items->size());
    for (size_t i = 0; i < items->size(); ++i) {
      std::string inner;
      if (!Codec<E>::Read(result[i], (*items)[i], resolver, inner)) {
        // Errors gain their path on the way out: a bad third element in a field named doors is
        // reported as "doors: [2]: " and the cause.
        error = "[" + std::to_string(i) + "]: " + inner;
        return false;
      }
    }
    out = std::move(result);
    return true;
  }
  static void Remap(std::vector<E>& list, const RefRemap& remap) {
    if constexpr (kHasRefs)
      for (auto& e : list) Codec<E>::Remap(e, remap);
  }
};

/// A described struct nested in a field: read as an object of its fields.
template <class S>
  requires(Describable<S> && !std::is_base_of_v<Component, S>)
struct Codec<S> {
  static constexpr bool kHasRefs = true;  // decided per instance by the field table
  static std::string Name() { return TypeOf<S>().name; }
  static bool Read(S& out, const ContentValue& v, RefResolver* resolver, std::string& error) {
    // Works on a copy because ReadDescribed may fail with some fields already written. Starting
    // from the current value keeps the defaults of fields the content leaves out.
    S value = out;
    if (!ReadDescribed(TypeOf<S>(), &value, v, resolver, error)) return false;
    out = std::move(value);
    return true;
  }
  static void Remap(S& s, const RefRemap& remap) { RemapDescribed(TypeOf<S>(), &s, remap); }
};

}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  /// Declares a field read from content (and, for references, remapped when cloned).
  template <class M, class C>
  TypeBuilder& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base");
    static_assert(detail::HasCodec<M>, "this field type cannot be read from content");
    // A member inherited from a base has the type M Base::*, which converts here to a member
    // pointer of T, so the functions below need only T.
    M T::*m = member;
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = detail::Codec<M>::Name();
    f.hasRefs = detail::Codec<M>::kHasRefs;
    // Captures only the member pointer, so the function can outlive the builder. The cast from
    // void* adjusts no address: target must be the address of the T itself, not of a base part
    // stored elsewhere in it.
    f.read = [m](void* target, const ContentValue& v, RefResolver* resolver, std::string& error) {
      return detail::Codec<M>::Read(static_cast<T*>(target)->*m, v, resolver, error);
    };
    if (f.hasRefs)
      f.remap = [m](void* target, const RefRemap& remap) {
        detail::Codec<M>::Remap(static_cast<T*>(target)->*m, remap);
      };
    info_.hasRefs = info_.hasRefs || f.hasRefs;
    info_.fields.push_back(std::move(f));
    return *this;
  }

  /// Declares an operation callable by name (Invoke, InvokeRepeating, content events).
  template <class C>
  TypeBuilder& Operation(std::string name, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>, "the operation must belong to the type or a base");
    // The downcast is unchecked, so the stored operation may be called only on a component that is
    // a T.
    info_.operations.push_back({std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); }});
    return *this;
  }

  /// The name content uses for the type (set by TypeRegistry::Register as well).
  TypeBuilder& Name(std::string name) {
    info_.name = std::move(name);
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
TypeInfo& TypeOf() {
  static TypeInfo info = [] {
    TypeInfo t;
    t.cppType = &typeid(T);
    t.name = detail::DemangledName(typeid(T));
    if constexpr (std::is_base_of_v<Component, T>) {
      t.isComponent = true;
      // A member pointer has the type of the class that declares the member: without an override
      // &T::Update is void (Component::*)(), while an override in T or in a class between them
      // names that class instead. The bit therefore marks only types with an Update of their own.
      // An overloaded Update would make this expression ambiguous and stop the build.
      if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) t.hooks |= kHookUpdate;
      if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        t.hooks |= kHookFixedUpdate;
      if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        t.hooks |= kHookLateUpdate;
      // A type that is abstract or has no default constructor gets no create function, so callers
      // must test for one before calling it.
      if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        t.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
      if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
        t.clone = [](const Component& c) {
          // Copies through T's own copy constructor, while Component's leaves the new instance
          // without an object and not yet awake. The argument must really be a T; an instance of a
          // class derived from T would be cut down to its T part.
          return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c)));
        };
    }
    return t;
  }();
  // Fields are filled after the static exists so that a type may nest itself in a list.
  static bool described = [] {
    if constexpr (Describable<T>) {
      TypeBuilder<T> builder(info);
      T::Describe(builder);
    }
    return true;
  }();
  (void)described;
  return info;
}

}  // namespace engine
