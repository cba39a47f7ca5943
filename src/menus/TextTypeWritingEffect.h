#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class Text;
}

namespace game {

/// Types its label's text out again, a character at a time, when first started, optionally with
/// a cursor drawn after the typed text.
class TextTypeWritingEffect : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TextTypeWritingEffect>& t);

  engine::Ref<engine::Text> _text;
  std::string writer;
  float delayBeforeStart = 0;
  float timeBtwChars = 0.1f;
  std::string leadingChar;
  bool leadingCharBeforeDelay = false;

 protected:
  void Start() override;

 private:
  engine::Routine TypeWriterText();
  void CutLeadingChar();
};

}  // namespace game
