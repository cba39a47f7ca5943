/*
 * Shows the name and picture of level 1 when a button is clicked: Awake subscribes ShowLevelOne,
 * which fetches the level from LevelManager and copies its data into the label and the image.
 */
#include "menus/LevelSelectionData.h"

#include "core/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void LevelSelectionData::Describe(engine::TypeBuilder<LevelSelectionData>& t) {
  t.Field("level1", &LevelSelectionData::level1)
      .Field("image", &LevelSelectionData::image)
      .Field("levelName", &LevelSelectionData::levelName)
      .Operation("ShowLevelOne", &LevelSelectionData::ShowLevelOne);
}

void LevelSelectionData::Awake() {
  if (level1) level1->onClick.Subscribe(this, &LevelSelectionData::ShowLevelOne);
}

void LevelSelectionData::ShowLevelOne() {
  const LevelBO* level = LevelManager::Instance(world())->GetLevel(1);
  // Without a level 1 the display stays as it was; a missing label or image skips only its own
  // part.
  if (!level) return;
  if (levelName)
    if (auto* label = levelName->gameObject()->GetComponent<engine::Text>()) label->text = level->levelName;
  if (image)
    if (auto* picture = image->gameObject()->GetComponent<engine::Image>()) picture->sprite = level->levelRender;
}

}  // namespace game
