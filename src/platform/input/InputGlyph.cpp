#include "platform/input/InputGlyph.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/Text.h"

namespace engine {

void InputGlyph::Awake() {
  if (const Text* label = gameObject()->GetComponent<Text>()) text_ = label->text;
}

void InputGlyph::OnEnable() {
  shownFor_.reset();
  Show();
}

// Bindings change only between levels, so the glyph is looked up again when the device changes.
void InputGlyph::LateUpdate() {
  if (shownFor_ != TouchControls::Get(world()).device()) Show();
}

void InputGlyph::Show() {
  Text* label = gameObject()->GetComponent<Text>();
  if (!label) return;
  const TouchControls& controls = TouchControls::Get(world());
  const std::string glyph = controls.GlyphOf(key);
  label->text = glyph.empty() ? text_ : text_ + "\n[" + glyph + "]";
  shownFor_ = controls.device();
}

}  // namespace engine
