#pragma once
// One declaration per enum gives both its values and its exact names:
//
//   #define GAME_STATE_VALUES(X) X(None, 0) X(MainMenu, 1) X(GamePlay, 2)
//   ENGINE_ENUM(GameState, int, GAME_STATE_VALUES)
//
// Inside a class, use ENGINE_NESTED_ENUM. EnumName / EnumFromName convert both ways.
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires(E e) { EnumEntries(e); };

template <DeclaredEnum E>
std::span<const EnumEntry<E>> EnumValues() {
  return EnumEntries(E{});
}

/// Exact name of a value; empty for a value the declaration does not name.
template <DeclaredEnum E>
std::string_view EnumName(E value) {
  for (const auto& e : EnumEntries(E{}))
    if (e.value == value) return e.name;
  return {};
}

template <DeclaredEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& e : EnumEntries(E{}))
    if (e.name == name) return e.value;
  return std::nullopt;
}

}  // namespace engine

#define ENGINE_ENUM_MEMBER_(name, value) name = value,
#define ENGINE_ENUM_ENTRY_(name, value) {E::name, #name},

#define ENGINE_ENUM(Name, Underlying, LIST)                                             \
  enum class Name : Underlying { LIST(ENGINE_ENUM_MEMBER_) };                           \
  [[maybe_unused]] inline std::span<const ::engine::EnumEntry<Name>> EnumEntries(Name) { \
    using E = Name;                                                                     \
    static constexpr ::engine::EnumEntry<E> kEntries[] = {LIST(ENGINE_ENUM_ENTRY_)};    \
    return kEntries;                                                                    \
  }

#define ENGINE_NESTED_ENUM(Name, Underlying, LIST)                                             \
  enum class Name : Underlying { LIST(ENGINE_ENUM_MEMBER_) };                                  \
  [[maybe_unused]] friend std::span<const ::engine::EnumEntry<Name>> EnumEntries(Name) {       \
    using E = Name;                                                                            \
    static constexpr ::engine::EnumEntry<E> kEntries[] = {LIST(ENGINE_ENUM_ENTRY_)};           \
    return kEntries;                                                                           \
  }
