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
  shown_.reset();
  Show();
}

void InputGlyph::LateUpdate() { Show(); }

void InputGlyph::Show() {
  Text* label = gameObject()->GetComponent<Text>();
  if (!label) return;
  const std::string glyph = TouchControls::Get(world()).GlyphOf(key);
  std::string text = glyph.empty() ? text_ : text_ + "\n[" + glyph + "]";
  if (shown_ == text) return;
  label->text = text;
  shown_ = std::move(text);
}

}  // namespace engine
