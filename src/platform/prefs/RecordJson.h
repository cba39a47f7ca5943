#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/prefs/JsonObjectWriter.h"
#include "platform/prefs/RecordJsonReader.h"

// Records are plain structs that list their fields once, in declaration order:
//
//   struct PlayerBO {
//     int Coins = 0;
//     bool isFreeSpin = true;
//     static constexpr auto RecordFields() {
//       return std::make_tuple(engine::RecordField("Coins", &PlayerBO::Coins),
//                              engine::RecordField("isFreeSpin", &PlayerBO::isFreeSpin));
//     }
//   };
//
// Field types: signed and unsigned integers, float, double, bool, std::string, and enums with a
// fixed underlying type (every enum class has one) written as their integer value.

namespace engine {

/// One described field: its JSON name and the member it maps to.
template <class Record, class Member>
struct RecordFieldInfo {
  std::string_view name;
  Member Record::*member;
};

template <class Record, class Member>
constexpr RecordFieldInfo<Record, Member> RecordField(std::string_view name, Member Record::*member) {
  return {name, member};
}

template <class T>
concept DescribedRecord = requires { T::RecordFields(); };

namespace record_json {

template <class>
inline constexpr bool kUnsupported = false;

// Only an enum with a fixed underlying type can hold every value of that type without undefined
// behaviour, and list-initialising from an integer compiles for exactly those enums.
template <class E>
concept FixedEnum = std::is_enum_v<E> && requires(std::underlying_type_t<E> value) { E{value}; };

template <class M>
void Write(JsonObjectWriter& writer, std::string_view name, const M& value) {
  if constexpr (std::is_same_v<M, bool>) {
    writer.AddBool(name, value);
  } else if constexpr (std::is_enum_v<M>) {
    static_assert(FixedEnum<M>, "give record enums a fixed underlying type (enum class, or enum E : int)");
    Write(writer, name, static_cast<std::underlying_type_t<M>>(value));
  } else if constexpr (std::is_integral_v<M> && std::is_signed_v<M>) {
    writer.AddInt(name, value);
  } else if constexpr (std::is_integral_v<M>) {
    writer.AddUInt(name, value);
  } else if constexpr (std::is_same_v<M, float>) {
    writer.AddFloat(name, value);
  } else if constexpr (std::is_same_v<M, double>) {
    writer.AddDouble(name, value);
  } else if constexpr (std::is_same_v<M, std::string>) {
    writer.AddString(name, value);
  } else {
    static_assert(kUnsupported<M>, "unsupported record field type");
  }
}

template <class M>
bool Read(const RecordJsonReader& reader, std::string_view name, M& out) {
  if constexpr (std::is_same_v<M, bool>) {
    return reader.ReadBool(name, out);
  } else if constexpr (std::is_enum_v<M>) {
    static_assert(FixedEnum<M>, "give record enums a fixed underlying type (enum class, or enum E : int)");
    std::underlying_type_t<M> value{};
    if (!Read(reader, name, value)) return false;
    out = static_cast<M>(value);
    return true;
  } else if constexpr (std::is_integral_v<M> && std::is_signed_v<M>) {
    std::int64_t value = 0;
    if (!reader.ReadSigned(name, std::numeric_limits<M>::min(), std::numeric_limits<M>::max(), value)) return false;
    out = static_cast<M>(value);
    return true;
  } else if constexpr (std::is_integral_v<M>) {
    std::uint64_t value = 0;
    if (!reader.ReadUnsigned(name, std::numeric_limits<M>::max(), value)) return false;
    out = static_cast<M>(value);
    return true;
  } else if constexpr (std::is_same_v<M, float>) {
    return reader.ReadFloat(name, out);
  } else if constexpr (std::is_same_v<M, double>) {
    return reader.ReadDouble(name, out);
  } else if constexpr (std::is_same_v<M, std::string>) {
    return reader.ReadString(name, out);
  } else {
    static_assert(kUnsupported<M>, "unsupported record field type");
    return false;
  }
}

}  // namespace record_json

/// The record as one compact JSON object: its described fields by name, in declaration order.
template <DescribedRecord T>
std::string ToRecordJson(const T& record) {
  JsonObjectWriter writer;
  std::apply([&](const auto&... field) { (record_json::Write(writer, field.name, record.*(field.member)), ...); },
             T::RecordFields());
  return writer.Finish();
}

/// Fills out from text. Every described field starts at zero (false, empty; not the struct's
/// own defaults), so a missing field reads as zero; fields present in text are read by name, and
/// one of the wrong type or out of range stays zero with a warning naming it. Returns false,
/// leaving every field zero, when text is not a JSON object at all.
template <DescribedRecord T>
bool FromRecordJson(std::string_view text, T& out) {
  out = T{};
  std::apply([&](const auto&... field) { ((out.*(field.member) = {}), ...); }, T::RecordFields());
  const RecordJsonReader reader(text);
  if (!reader.IsObject()) return false;
  std::apply([&](const auto&... field) { (record_json::Read(reader, field.name, out.*(field.member)), ...); },
             T::RecordFields());
  return true;
}

}  // namespace engine
