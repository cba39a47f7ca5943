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

/// Types the HUD's hint label into its own text label, letter by letter, when first started.
class TyprWritterEffect : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TyprWritterEffect>& t);

  engine::Routine ShowText();

  float Delay = 0.5f;
  std::string fullText;
  std::string currentText;

 protected:
  void Start() override;
};

}  // namespace game
