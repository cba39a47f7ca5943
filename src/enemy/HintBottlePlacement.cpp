#include "enemy/HintBottlePlacement.h"

#include "gameplay/MissionRouting.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace game {

void HintBottlePlacement::Start() {
  if (transform()->childCount() < 2) return;
  const bool excluded = MissionRouting::LevelScript(world(), "SerumXLevel") ||
                        MissionRouting::LevelScript(world(), "NoiseMachineLevel");
  transform()->GetChild(1)->gameObject()->SetActive(!excluded);
}

}  // namespace game
