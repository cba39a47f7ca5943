#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The modal dialogue: a title, a message and a row of buttons the caller chooses. It closes
/// itself after any button press; callers subscribe to the click events they care about.
class Note : public engine::Component {
 public:
  /// The button kinds; the number is also the order of the click events.
#define GAME_NOTE_BUTTON_TYPE_VALUES(X) \
  X(Cancel, 0) X(Yes, 1) X(No, 2) X(Resume, 3) X(Exit, 4) X(Skip, 5) X(PrivacyPolicy, 6) X(RateUs, 7) X(Ok, 8)
  ENGINE_NESTED_ENUM(ButtonType, int32_t, GAME_NOTE_BUTTON_TYPE_VALUES)

  using OnClickEventHandler = engine::Event<>;

  static void Describe(engine::TypeBuilder<Note>& t);

  /// Sets the texts and adds one button per entry, in order, each named after its kind.
  void DialogueShow(std::string_view Title, std::string_view Message, const std::vector<ButtonType>& Button);
  /// The handler of every button: raises the pressed kind's event, plays the click, closes the note.
  void OnClick();

  /// The label a button of this kind shows.
  static std::string LabelOf(ButtonType kind);
  /// The event raised for a kind.
  OnClickEventHandler& ClickEventOf(ButtonType kind);

  engine::Ref<engine::GameObject> buttonPrefab;  // a button with a child "Lbl" text label
  engine::Ref<engine::Transform> buttonParent;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Image> exit;

  OnClickEventHandler CancelClickEvent;
  OnClickEventHandler YesClickEvent;
  OnClickEventHandler NoClickEvent;
  OnClickEventHandler OKClickEvent;
  OnClickEventHandler ResumeClickEvent;
  OnClickEventHandler ExitClickEvent;
  OnClickEventHandler SkipClickEvent;
  OnClickEventHandler PrivacyPolicyClickEvent;
  OnClickEventHandler RateUsClickEvent;
};

}  // namespace game
