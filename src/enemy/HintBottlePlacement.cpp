/*
 * Waits in a coroutine for the level's content, then shows or hides the second child by which
 * level script is found.
 */
#include "enemy/HintBottlePlacement.h"

#include "enemy/LevelContent.h"
#include "gameplay/MissionRouting.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace game {

void HintBottlePlacement::Start() { StartCoroutine(Place()); }

engine::Routine HintBottlePlacement::Place() {
  if (!LevelContentReady(world())) co_await engine::WaitUntil([this] { return LevelContentReady(world()); });
  if (transform()->childCount() < 2) co_return;
  // This has to follow the wait: before the content exists neither script would be found, and the
  // bottle would show in these two levels as well.
  const bool excluded = MissionRouting::LevelScript(world(), "SerumXLevel") ||
                        MissionRouting::LevelScript(world(), "NoiseMachineLevel");
  transform()->GetChild(1)->gameObject()->SetActive(!excluded);
}

}  // namespace game
