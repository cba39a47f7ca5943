/*
 * Once started, a routine picks a text, then shows a prefix one char longer after each Delay and
 * reports typing to the game manager.
 */
#include "missions/TyprWritterEffect.h"

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "gameplay/GameplayManager.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Text.h"

namespace game {

void TyprWritterEffect::Describe(engine::TypeBuilder<TyprWritterEffect>& t) {
  t.Field("Delay", &TyprWritterEffect::Delay).Field("fullText", &TyprWritterEffect::fullText);
}

void TyprWritterEffect::Start() { StartCoroutine(ShowText()); }

engine::Routine TyprWritterEffect::ShowText() {
  // The source is the HUD's hint label; without a HUD the label's own text is typed.
  const UIManager* hud = UIManager::Instance.Get();
  // A HUD from another world is ignored; a matching one replaces any fullText set through
  // Describe, even with an empty hint.
  if (hud && &hud->world() == &world() && hud->hintLbl) fullText = hud->hintLbl->text;
  engine::Ref<engine::Text> label = gameObject()->GetComponent<engine::Text>();
  if (fullText.empty() && label) fullText = label->text;
  // The bound includes size() so the whole text appears: "Hi" shows "", "H", "Hi", with three
  // waits.
  for (size_t i = 0; i <= fullText.size(); ++i) {
    currentText = fullText.substr(0, i);
    if (label) label->text = currentText;
    co_await engine::WaitForSeconds(Delay);
    GameManager::Instance(world())->ChangeState(SoundState::TextTyping);
  }
}

}  // namespace game
