#include "missions/MissionsTypes.h"

#include "missions/BlackBathLevel.h"
#include "missions/BotSpankLevel.h"
#include "missions/ControlRoomLevel.h"
#include "missions/GiftBoxLevel.h"
#include "missions/HotShowerLevel.h"
#include "missions/NoiseMachineLevel.h"
#include "missions/SerumXLevel.h"
#include "missions/SlipperyTrapLevel.h"
#include "missions/ToxicPesticideLevel.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterMissionsTypes(engine::TypeRegistry& registry) {
  registry.Register<SerumXLevel>("SerumXLevel");
  registry.Register<NoiseMachineLevel>("NoiseMachineLevel");
  registry.Register<SlipperyTrapLevel>("SlipperyTrapLevel");
  registry.Register<BotSpankLevel>("BotSpankLevel");
  registry.Register<BlackBathLevel>("BlackBathLevel");
  registry.Register<ControlRoomLevel>("ControlRoomLevel");
  registry.Register<GiftBoxLevel>("GiftBoxLevel");
  registry.Register<HotShowerLevel>("HotShowerLevel");
  registry.Register<ToxicPesticideLevel>("ToxicPesticideLevel");
}

}  // namespace game
