#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class ClipPlayer;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// The menu room's camera rig: every frame it glides the menu camera toward the viewpoint of the
/// screen on show and switches the room's props to match; the way into level selection and back
/// are clips of the rig, each played once per trip.
class CameraSwitch : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CameraSwitch>& t);

  void Update() override;

  /// Clip events.
  void DoorOpen();
  void DoorClose();
  void LevelSelectionOff();
  void InteractableOn();

  engine::Ref<engine::Transform> mainCam;
  engine::Ref<engine::Transform> soundCam, controlCam, difficultyCam, mainMenu, storeCam, spinCam, rewardCam, coinsCam,
      levelCam;
  engine::Ref<engine::ClipPlayer> elevatorAnim;
  bool oncePlayed = false;
  bool camReached = false;
  bool isOn = false;
  int quality = 0;
  engine::Ref<engine::GameObject> gameSoundRadio, gameMusicPhono, controlsImage;
  engine::Ref<engine::GameObject> friendlySci, troubleSci, moreTroubleSci;
  engine::Ref<engine::GameObject> graphicsTv, graphicLow, graphicMed, graphicHigh;
  engine::Ref<engine::GameObject> spinWheel, spinStart;
  engine::Ref<engine::GameObject> levelSelection;

 private:
  enum class PropSet { Sound, Controls, Difficulty, Graphics, Spin, LevelSelection, AllOff };
  void GlideTo(const engine::Ref<engine::Transform>& viewpoint);
  void Props(PropSet set);
  void SettingsFrame();
  void MainMenuMove();
  void LevelSelectionMove();
  void PlayRig(const char* clip);
  void BackButtonInteractable(bool interactable);
};

}  // namespace game
