#pragma once

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace game {

class AdsManager;

/// The loading scene's behaviour: picks the frame rate for the device, waits for the sound data,
/// starts the advertising SDK and waits for it, sets the resolution scale and loads "MainMenu".
/// It waits on no clock of its own: missing or unreadable sound data settles as a silent game, and
/// the broker reports its start-up complete once the SDK answers or its own time-out passes.
class LoadingScreen : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LoadingScreen>& t);

  /// 60 frames per second on the HighEnd and VeryHighEnd groups; the others keep the default.
  void Awake() override;
  /// Starts the boot routine.
  void Start() override;

  /// The broker whose start-up the main menu waits for; without one that wait is skipped.
  engine::Ref<AdsManager> adsManager;

 private:
  engine::Routine WaitForSoundData();
  engine::Routine LoadMainMenu();
};

}  // namespace game
