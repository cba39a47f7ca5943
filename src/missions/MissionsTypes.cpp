/*
 * Fills the type registry with the level scripts, pairing each C++ class with the string that
 * level templates use for it. It only registers: no script is created or started here. A new
 * script needs both its header among the includes, because the template call needs the complete
 * type, and a Register line of its own.
 */
#include "missions/MissionsTypes.h"

#include "missions/BlackBathLevel.h"
#include "missions/BotSpankLevel.h"
#include "missions/ChimneyBlastLevel.h"
#include "missions/ChristmasTreeLevel.h"
#include "missions/ControlRoomLevel.h"
#include "missions/EvilExperimentBook.h"
#include "missions/FireCrackerLevel.h"
#include "missions/GiftBoxLevel.h"
#include "missions/HotSeatLevel.h"
#include "missions/HotShowerLevel.h"
#include "missions/ItchyCoatLevel.h"
#include "missions/NoiseMachineLevel.h"
#include "missions/ReverseReaction.h"
#include "missions/ScaryHolographLevel.h"
#include "missions/SerumXLevel.h"
#include "missions/SlipperyTrapLevel.h"
#include "missions/SoupOfCement.h"
#include "missions/StinkGunLevel.h"
#include "missions/TemperCarEngineLevel.h"
#include "missions/ToxicPesticideLevel.h"
#include "missions/TurorialLevel.h"
#include "missions/TyprWritterEffect.h"
#include "platform/TypeRegistry.h"

namespace game {

// The level scripts of levels 1 to 9; the other levels' scripts join as they are written.
void RegisterMissionsTypes(engine::TypeRegistry& registry) {
  // The strings are keys, not labels. They repeat the class spelling exactly, odd ones such as
  // "TurorialLevel" and "TyprWritterEffect" included, so changing one means changing the templates
  // that use it. ItchyCoatLevel also returns its key from LevelScriptName(), and those two must
  // stay equal.
  registry.Register<TurorialLevel>("TurorialLevel");
  registry.Register<FireCrackerLevel>("FireCrackerLevel");
  registry.Register<TyprWritterEffect>("TyprWritterEffect");
  registry.Register<SerumXLevel>("SerumXLevel");
  registry.Register<NoiseMachineLevel>("NoiseMachineLevel");
  registry.Register<SlipperyTrapLevel>("SlipperyTrapLevel");
  registry.Register<BotSpankLevel>("BotSpankLevel");
  registry.Register<BlackBathLevel>("BlackBathLevel");
  registry.Register<ControlRoomLevel>("ControlRoomLevel");
  registry.Register<GiftBoxLevel>("GiftBoxLevel");
  registry.Register<HotShowerLevel>("HotShowerLevel");
  registry.Register<ToxicPesticideLevel>("ToxicPesticideLevel");
  registry.Register<ItchyCoatLevel>("ItchyCoatLevel");
  registry.Register<HotSeatLevel>("HotSeatLevel");
  registry.Register<StinkGunLevel>("StinkGunLevel");
  registry.Register<SoupOfCement>("SoupOfCement");
  registry.Register<EvilExperimentBook>("EvilExperimentBook");
  registry.Register<ChristmasTreeLevel>("ChristmasTreeLevel");
  registry.Register<ScaryHolographLevel>("ScaryHolographLevel");
  registry.Register<ReverseReaction>("ReverseReaction");
  registry.Register<ChimneyBlastLevel>("ChimneyBlastLevel");
  registry.Register<TemperCarEngineLevel>("TemperCarEngineLevel");
}

}  // namespace game
