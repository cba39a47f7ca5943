/*
 * Maps content names to type descriptions, keeping only pointers to the TypeInfo that TypeOf owns.
 */
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Describe.h"

namespace engine {

/// Component and record types by the names content uses.
class TypeRegistry {
 public:
  template <class T>
  TypeInfo& Register(std::string name) {
    TypeInfo& info = TypeOf<T>();
    // The description is shared per type, so registering T under a second name renames it while
    // the first key still finds it.
    info.name = name;
    types_[std::move(name)] = &info;
    return info;
  }
  const TypeInfo* Find(std::string_view name) const {
    auto it = types_.find(std::string(name));
    return it == types_.end() ? nullptr : it->second;
  }
  const std::unordered_map<std::string, const TypeInfo*>& All() const { return types_; }

 private:
  std::unordered_map<std::string, const TypeInfo*> types_;
};

}  // namespace engine
