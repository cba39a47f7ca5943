#include "hud/CanvasMain.h"

#include "hud/EngeryBarManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

void CanvasMain::Describe(engine::TypeBuilder<CanvasMain>& t) {
  t.Field("coinsObj", &CanvasMain::coinsObj)
      .Field("energyObj", &CanvasMain::energyObj)
      .Field("angermeterObj", &CanvasMain::angermeterObj)
      .Field("coinsBtn", &CanvasMain::coinsBtn)
      .Field("timeManager", &CanvasMain::timeManager);
}

void CanvasMain::Start() { Instance = this; }

void CanvasMain::UpdateAngerMeter() {}

}  // namespace game
