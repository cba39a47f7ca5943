/*
 * Finds the icon's picture object, from the field if it is set or else from the first direct child
 * with a matching name, and hands out its transform.
 */
#include "menus/LevelSelectionIcon.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace game {

void LevelSelectionIcon::Describe(engine::TypeBuilder<LevelSelectionIcon>& t) {
  t.Field("iconImage", &LevelSelectionIcon::iconImage);
}

void LevelSelectionIcon::Awake() {
  if (iconImage) return;
  for (int c = 0; c < transform()->childCount(); ++c) {
    engine::Transform* child = transform()->GetChild(c);
    if (child->gameObject()->name().find("DefaultImg") != std::string::npos) {
      iconImage = child->gameObject();
      return;
    }
  }
}

engine::Transform* LevelSelectionIcon::GetIconImage() {
  // Lets a caller ask before Awake has run; the result is null when no child matches.
  if (!iconImage) Awake();
  return iconImage ? iconImage->transform() : nullptr;
}

}  // namespace game
