#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace engine {
class Button;
class ControlBindings;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace game {

/// The controls panel's list of actions with what presses them, where each binding can be changed
/// (press its key or pad box, then the new key or button), with the mouse's sensitivity, invert-Y
/// and a way back to the defaults. Without rebindable controls (headless, a touch screen) it shows
/// the fixed help instead.
class KeyBindingsPanel : public engine::Component {
 public:
  static constexpr float kSensitivityStep = 0.05f;
  static constexpr const char* kWaiting = "press...";

  static void Describe(engine::TypeBuilder<KeyBindingsPanel>& t);

  void SensitivityDown();
  void SensitivityUp();
  void Defaults();
  /// Every row's labels from the bindings now.
  void Show();

  /// One row per action, each named after its action, with "KeyBtn/Lbl" and "PadBtn/Lbl".
  std::vector<engine::Ref<engine::GameObject>> rows;
  engine::Ref<engine::GameObject> bindingsObj;  // the rows and the mouse line
  engine::Ref<engine::GameObject> helpObj;      // the fixed help
  engine::Ref<engine::Text> sensitivityLbl;
  engine::Ref<engine::Button> sensitivityDownBtn, sensitivityUpBtn, defaultsBtn;
  engine::Ref<engine::Toggle> invertYToggle;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ControlBindings* Bindings() const;
  void Click();
  engine::EventHandle changed_;
};

}  // namespace game
