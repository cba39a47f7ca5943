#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/ui/UiCall.h"

namespace engine {
class Image;
}

namespace game {

/// Fills an image step by step and, once armed, runs its authored calls when it is nearly full.
class SimpleFillAmount_Handler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SimpleFillAmount_Handler>& t);

  void FillAmountAdder();
  /// True arms the watcher.
  void FillingAmountStatus(bool temp);
  void StartFilling();

  engine::Ref<engine::Image> FillingImage;
  bool disableFillAmount = false;
  std::vector<engine::UiCall> FillingComplete;

 private:
  engine::Routine Watch();
};

}  // namespace game
