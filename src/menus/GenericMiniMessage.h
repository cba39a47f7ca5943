#pragma once
#include <string_view>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Text;
}

namespace game {

/// A short non-modal message over the in-level controls; its template's animation ends by
/// calling DestroyObj.
class GenericMiniMessage : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GenericMiniMessage>& t);

  void UpdateMessage(std::string_view message);
  void DestroyObj();

  engine::Ref<engine::Text> messageLbl;
};

}  // namespace game
