/*
 * Fills a dialogue with its texts and a row of buttons, and turns a click into the event of the
 * button pressed. The link between the two halves is the button object's name: DialogueShow sets
 * it to the enum name of its kind, and OnClick parses it back. After one click the whole dialogue
 * is destroyed.
 */
#include "core/Note.h"

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
constexpr float kButtonGap = 24;
}  // namespace

void Note::Describe(engine::TypeBuilder<Note>& t) {
  t.Field("buttonPrefab", &Note::buttonPrefab)
      .Field("buttonParent", &Note::buttonParent)
      .Field("title", &Note::title)
      .Field("message", &Note::message)
      .Field("exit", &Note::exit)
      .Operation("OnClick", &Note::OnClick);
}

// Only the visible text is made here; the object's name stays the enum name, so a label can be
// reworded without affecting OnClick.
std::string Note::LabelOf(ButtonType kind) {
  switch (kind) {
    case ButtonType::RateUs: return "Rate Us";
    case ButtonType::PrivacyPolicy: return "Terms & Condition";
    default: return std::string(engine::EnumName(kind));
  }
}

// Ok, and any value outside the enum, falls through to the last return, so a valid reference
// always comes back.
Note::OnClickEventHandler& Note::ClickEventOf(ButtonType kind) {
  switch (kind) {
    case ButtonType::Cancel: return CancelClickEvent;
    case ButtonType::Yes: return YesClickEvent;
    case ButtonType::No: return NoClickEvent;
    case ButtonType::Resume: return ResumeClickEvent;
    case ButtonType::Exit: return ExitClickEvent;
    case ButtonType::Skip: return SkipClickEvent;
    case ButtonType::PrivacyPolicy: return PrivacyPolicyClickEvent;
    case ButtonType::RateUs: return RateUsClickEvent;
    case ButtonType::Ok: break;
  }
  return OKClickEvent;
}

// Buttons are added without removing earlier ones, so it is meant to run once per dialogue copy,
// as CreateDialogue does.
void Note::DialogueShow(std::string_view Title, std::string_view Message, const std::vector<ButtonType>& Button) {
  if (title) title->text = std::string(Title);
  if (message) message->text = std::string(Message);
  if (!buttonPrefab || !buttonParent) {
    engine::Log::Debug("ui", "note \"", Title, "\" has no button template or parent; it shows no buttons");
    return;
  }
  // A float, so that halving keeps the fraction: two buttons 200 wide have offsets -0.5 and 0.5,
  // times 224, giving -112 and 112. Three give -224, 0 and 224.
  const float count = static_cast<float>(Button.size());
  for (size_t i = 0; i < Button.size(); ++i) {
    const ButtonType kind = Button[i];
    engine::GameObject* copy = world().Instantiate(*buttonPrefab, buttonParent.Get());
    if (!copy) continue;
    // OnClick depends on this exact name to tell which button was pressed.
    copy->SetName(std::string(engine::EnumName(kind)));
    // The row is centred on the parent, one button width plus a gap apart, in the order given.
    if (auto* rect = copy->GetComponent<engine::RectTransform>())
      rect->anchoredPosition.x = (static_cast<float>(i) - (count - 1) / 2) * (rect->sizeDelta.x + kButtonGap);
    copy->SetActive(true);
    if (engine::Transform* lbl = copy->transform()->Find("Lbl"))
      if (auto* text = lbl->gameObject()->GetComponent<engine::Text>()) text->text = LabelOf(kind);
    if (auto* button = copy->GetComponent<engine::Button>()) {
      button->onClick.Subscribe(this, &Note::OnClick);
      // Esc (the back key) answers a dialogue with its way out.
      if (kind == ButtonType::No || kind == ButtonType::Cancel || kind == ButtonType::Skip) button->key = "Escape";
    }
  }
}

// The handler gets no argument, so the pressed button is taken from the event system's current
// selection. With nothing selected, or a name that is no button kind, no answer is raised, yet the
// sound and the closing still follow.
void Note::OnClick() {
  engine::GameObject* pressed = engine::EventSystem::Get(world()).currentSelectedGameObject();
  if (pressed) {
    if (auto kind = engine::EnumFromName<ButtonType>(pressed->name())) ClickEventOf(*kind).Raise();
  }
  GameManager::Instance(world())->ChangeState(SoundState::ButtonClicked);
  // Comes last so that the answer's listeners run before the dialogue is given up for destruction.
  world().Destroy(gameObject());
}

}  // namespace game
