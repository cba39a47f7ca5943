/*
 * Writes a text to the message's label, and removes the message when DestroyObj is called.
 */
#include "menus/GenericMiniMessage.h"

#include <string>

#include "platform/World.h"
#include "platform/ui/Text.h"

namespace game {

void GenericMiniMessage::Describe(engine::TypeBuilder<GenericMiniMessage>& t) {
  t.Field("messageLbl", &GenericMiniMessage::messageLbl).Operation("DestroyObj", &GenericMiniMessage::DestroyObj);
}

void GenericMiniMessage::UpdateMessage(std::string_view message) {
  if (messageLbl) messageLbl->text = std::string(message);
}

// Destroys the whole game object, not just this component.
void GenericMiniMessage::DestroyObj() { world().Destroy(gameObject()); }

}  // namespace game
