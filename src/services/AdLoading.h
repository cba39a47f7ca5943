#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace game {

class AdsManager;

/// The rewarded-ad loading overlay (the screen router's `AdLoad`). While enabled it loads a fresh
/// ad and shows it once loaded; a failure, or no answer within five seconds, closes it with the
/// try-later dialogue. A shown ad's display hides it.
class AdLoading : public engine::Component {
 public:
  /// Real seconds: ads are also asked for while the game is paused (time scale 0).
  static constexpr double kCloseSeconds = 5;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RewardedAdLoaded();
  void RewardedAdFailed();
  void CloseWithDialogue();
  engine::Routine CloseWhenNothingArrives();

  engine::Ref<AdsManager> manager;
  engine::RoutineHandle scheduledClose;
  bool showRequested = false;
};

}  // namespace game
