/*
 * Reads content values into C++ values and walks a type's field table. The Read functions share
 * one contract: true with the result written, or false with a message in error, which callers can
 * prefix with a field name or index to show the place. ReadDescribed looks up each key of an
 * object and hands the value to that field's read function, which leads back to these readers for
 * nested data; RemapDescribed walks the same table to update references.
 */
#include "platform/Describe.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::detail {

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  // The demangler returns a buffer from malloc, so the pointer releases it with free. If
  // demangling fails, the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && raw ? raw.get() : type.name();
  // Content and messages use the plain class name.
  for (const char* prefix : {"engine::", "game::"})
    if (name.rfind(prefix, 0) == 0) name.erase(0, std::char_traits<char>::length(prefix));
  return name;
}

bool ReadNumber(const ContentValue& v, double& out, std::string& error) {
  if (const double* d = v.AsNumber()) {
    out = *d;
    return true;
  }
  error = std::string("expected a number, got ") + v.KindName();
  return false;
}

// In the object form only the axes found are written, so the caller must fill out with zeros
// first; n may be at most 4. After a failure out may be partly written, which is why callers pass
// a local array.
bool ReadVector(const ContentValue& v, int n, float* out, std::string& error) {
  static constexpr const char* kAxes[] = {"x", "y", "z", "w"};
  if (const auto* items = v.AsArray()) {
    if (static_cast<int>(items->size()) != n) {
      error = "expected a list of " + std::to_string(n) + " numbers, got " + std::to_string(items->size());
      return false;
    }
    for (int i = 0; i < n; ++i) {
      const double* d = (*items)[static_cast<size_t>(i)].AsNumber();
      if (!d) {
        error = "expected a list of " + std::to_string(n) + " numbers";
        return false;
      }
      out[i] = static_cast<float>(*d);
    }
    return true;
  }
  if (v.AsObject()) {
    for (int i = 0; i < n; ++i) {
      const ContentValue* axis = v.Find(kAxes[i]);
      if (!axis) continue;  // a missing axis is 0
      const double* d = axis->AsNumber();
      if (!d) {
        error = std::string("axis ") + kAxes[i] + " is not a number";
        return false;
      }
      out[i] = static_cast<float>(*d);
    }
    return true;
  }
  error = "expected a list of " + std::to_string(n) + " numbers, got " + v.KindName();
  return false;
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ReadColor(const ContentValue& v, Color& out, std::string& error) {
  if (const std::string* s = v.AsString()) {
    if ((s->size() == 7 || s->size() == 9) && (*s)[0] == '#') {
      float channels[4] = {1, 1, 1, 1};
      for (size_t i = 0; i + 1 < s->size(); i += 2) {
        const int hi = HexDigit((*s)[i + 1]), lo = HexDigit((*s)[i + 2]);
        if (hi < 0 || lo < 0) {
          error = "\"" + *s + "\" is not a colour (#rrggbb or #rrggbbaa)";
          return false;
        }
        // Digit pairs start after the '#': in "#ff8000" the pair 80 gives 8 * 16 + 0 = 128, and
        // 128 / 255 is about 0.502. With only three pairs the fourth channel stays 1.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      out = {channels[0], channels[1], channels[2], channels[3]};
      return true;
    }
    error = "\"" + *s + "\" is not a colour (#rrggbb or #rrggbbaa)";
    return false;
  }
  if (const auto* items = v.AsArray()) {
    if (items->size() == 3 || items->size() == 4) {
      float c[4] = {1, 1, 1, 1};
      if (!ReadVector(v, static_cast<int>(items->size()), c, error)) return false;
      out = {c[0], c[1], c[2], c[3]};
      return true;
    }
  }
  error = std::string("expected a colour (\"#rrggbb\" or a list of 3 or 4 numbers), got ") + v.KindName();
  return false;
}

bool ReadQuat(const ContentValue& v, Quat& out, std::string& error) {
  if (const auto* items = v.AsArray(); items && items->size() == 4) {
    float q[4];
    if (!ReadVector(v, 4, q, error)) return false;
    // Content gives x, y, z, w but the constructor takes w first. Normalising lets hand-written
    // values of other lengths serve as rotations.
    out = glm::normalize(Quat(q[3], q[0], q[1], q[2]));
    return true;
  }
  // Everything but a list of four is tried as Euler angles, so an object such as {"y": 90} works
  // and its missing axes stay 0.
  float e[3] = {0, 0, 0};
  if (!ReadVector(v, 3, e, error)) {
    error = "expected Euler angles in degrees [x, y, z] or a quaternion [x, y, z, w]";
    return false;
  }
  out = QuatFromEuler({e[0], e[1], e[2]});
  return true;
}

bool ReadEnumName(const ContentValue& v, std::string_view enumName, std::string& name, std::string& error) {
  if (const std::string* s = v.AsString()) {
    name = *s;
    return true;
  }
  error = "expected the name of a " + std::string(enumName) + ", got " + v.KindName();
  return false;
}

std::string EnumNameList(const std::vector<std::string_view>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i) out += ", ";
    if (i == 12) {
      out += "…";
      break;
    }
    out += names[i];
  }
  return out;
}

// Fields the object does not name keep their values, and a repeated key is applied again in file
// order. A failure stops at once and leaves the earlier fields written; a caller that needs all or
// nothing reads into a copy, as the codec for nested structs does.
bool ReadDescribed(const TypeInfo& type, void* target, const ContentValue& v, RefResolver* resolver,
                   std::string& error) {
  const auto* members = v.AsObject();
  if (!members) {
    error = "expected an object of " + type.name + " fields, got " + v.KindName();
    return false;
  }
  for (const auto& [key, value] : *members) {
    const FieldInfo* field = type.FindField(key);
    if (!field) {
      error = type.name + " has no field \"" + key + "\"";
      return false;
    }
    std::string inner;
    if (!field->read(target, value, resolver, inner)) {
      error = key + ": " + inner;
      return false;
    }
  }
  return true;
}

void RemapDescribed(const TypeInfo& type, void* target, const RefRemap& remap) {
  for (const FieldInfo& f : type.fields)
    if (f.remap) f.remap(target, remap);
}

}  // namespace engine::detail
