/*
 * Lists the level's hints as lines of text, rebuilt at each opening, with the current one in red.
 * OnEnable keeps its own copy of the LevelBO, and Start, which runs after it, takes the name from
 * that copy; the number and picture follow UserPrefs::player.CurrentLevel. The red line is picked
 * by UIManager's currentMiniLevel.
 */
#include "hud/StatusBarCross.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "core/SoundState.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void StatusBarCross::Describe(engine::TypeBuilder<StatusBarCross>& t) {
  t.Field("text_Prefab", &StatusBarCross::text_Prefab)
      .Field("content_Transform", &StatusBarCross::content_Transform)
      .Field("closeBtn", &StatusBarCross::closeBtn)
      .Field("Panel", &StatusBarCross::Panel)
      .Field("lvlImages", &StatusBarCross::lvlImages)
      .Field("lvlCurrImage", &StatusBarCross::lvlCurrImage)
      .Field("lvlNoTxt", &StatusBarCross::lvlNoTxt)
      .Field("lvlNameTxt", &StatusBarCross::lvlNameTxt)
      .Field("revealItemButton", &StatusBarCross::revealItemButton);
}

void StatusBarCross::OnEnable() {
  if (!level)
    if (const LevelBO* current = LevelManager::Instance(world())->GetLevel(UserPrefs::player.CurrentLevel)) level = *current;
  if (!content_Transform) return;
  // Clears the lines of the last opening, from the end so that a removal does not shift the
  // indexes still to come.
  for (int i = content_Transform->childCount() - 1; i >= 0; --i)
    world().Destroy(content_Transform->GetChild(i)->gameObject());
  if (!level || !text_Prefab) return;
  const UIManager* hud = UIManager::Instance.Get();
  // Without a UIManager the first line counts as current.
  const int current = hud ? hud->currentMiniLevel : 0;
  const auto* lineRect = text_Prefab->GetComponent<engine::RectTransform>();
  for (size_t k = 0; k < level->hints.size(); ++k) {
    engine::GameObject* line = world().Instantiate(*text_Prefab, content_Transform.Get());
    if (!line) continue;
    // One line under the other, from where the template line stands.
    if (auto* rect = line->GetComponent<engine::RectTransform>(); rect && lineRect)
      rect->anchoredPosition.y = lineRect->anchoredPosition.y - static_cast<float>(k) * lineRect->sizeDelta.y;
    if (auto* text = line->GetComponentInChildren<engine::Text>(true)) {
      text->text = "* " + level->hints[k].subLevelObjective;
      text->color = static_cast<int>(k) == current ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 0, 1};
    }
    // Shown last, once place, text and colour are set.
    line->SetActive(true);
  }
}

void StatusBarCross::Start() {
  if (revealItemButton) revealItemButton->gameObject()->SetActive(false);
  if (closeBtn) closeBtn->onClick.Subscribe(this, &StatusBarCross::Close);
  // The close button is connected by now, so the panel can be closed even without level data.
  if (!level) return;
  if (lvlNameTxt) lvlNameTxt->text = level->levelName;
  const int number = UserPrefs::player.CurrentLevel;
  if (number != 0) {
    // Level 1 takes index 0; a level past the list keeps the picture already there.
    if (lvlCurrImage && number <= static_cast<int>(lvlImages.size()))
      lvlCurrImage->sprite = lvlImages[static_cast<size_t>(number - 1)];
    if (lvlNoTxt) lvlNoTxt->text = "Level " + std::to_string(number);
  }
}

void StatusBarCross::Close() {
  GameManager::Instance(world())->ChangeState(SoundState::BackClicked);
  if (Panel) Panel->SetActive(false);
}

}  // namespace game
