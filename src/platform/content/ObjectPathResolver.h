#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/TypeInfo.h"

namespace engine {

class GameObject;

/// Resolves the reference paths of one content file. "Player/Camera" starts at the file's root
/// named "Player"; a path starting with "./" (or "../") starts at the object owning the field.
/// "." stays on an object and ".." goes to its parent.
class ObjectPathResolver final : public RefResolver {
 public:
  ObjectPathResolver(std::span<GameObject* const> roots, GameObject* owner) : roots_(roots), owner_(owner) {}

  GameObject* Resolve(std::string_view path, std::string& error) override;

 private:
  std::span<GameObject* const> roots_;
  GameObject* owner_;
};

}  // namespace engine
