/*
 * Blanks a label when the component starts, then types its saved text back from a coroutine,
 * taking the cursor string off and putting it back around each new character.
 */
#include "menus/TextTypeWritingEffect.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace game {

void TextTypeWritingEffect::Describe(engine::TypeBuilder<TextTypeWritingEffect>& t) {
  t.Field("_text", &TextTypeWritingEffect::_text)
      .Field("writer", &TextTypeWritingEffect::writer)
      .Field("delayBeforeStart", &TextTypeWritingEffect::delayBeforeStart)
      .Field("timeBtwChars", &TextTypeWritingEffect::timeBtwChars)
      .Field("leadingChar", &TextTypeWritingEffect::leadingChar)
      .Field("leadingCharBeforeDelay", &TextTypeWritingEffect::leadingCharBeforeDelay);
}

void TextTypeWritingEffect::Start() {
  if (!_text) return;
  writer = _text->text;
  engine::Log::Debug("ui", writer);
  _text->text = leadingCharBeforeDelay ? leadingChar : "";
  StartCoroutine(TypeWriterText());
}

// The min keeps the erase position from wrapping below zero when the label is shorter than the
// cursor.
void TextTypeWritingEffect::CutLeadingChar() {
  std::string& label = _text->text;
  label.erase(label.size() - std::min(label.size(), leadingChar.size()));
}

engine::Routine TextTypeWritingEffect::TypeWriterText() {
  co_await engine::WaitForSeconds(delayBeforeStart);
  // With "Hi" and a "_" cursor the label goes "H_", "Hi_" and, after the cut below the loop, "Hi".
  for (const char c : writer) {
    // Tested again after each wait, as the label may have gone meanwhile.
    if (!_text) co_return;
    if (!_text->text.empty()) CutLeadingChar();
    _text->text += c;
    _text->text += leadingChar;
    co_await engine::WaitForSeconds(timeBtwChars);
  }
  if (_text && !leadingChar.empty()) CutLeadingChar();
}

}  // namespace game
