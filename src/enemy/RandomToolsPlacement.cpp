/*
 * Switches on randomly drawn tools from a list, once, at start.
 */
#include "enemy/RandomToolsPlacement.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace game {

void RandomToolsPlacement::Describe(engine::TypeBuilder<RandomToolsPlacement>& t) {
  t.Field("totalNumberOfActiveTools", &RandomToolsPlacement::totalNumberOfActiveTools)
      .Field("randomTools", &RandomToolsPlacement::randomTools);
}

void RandomToolsPlacement::Start() {
  const int count = static_cast<int>(randomTools.size());
  // This also keeps an empty list away from the draw, since at least one tool is asked for past
  // this point.
  if (totalNumberOfActiveTools <= 0 || count < totalNumberOfActiveTools) return;
  // Each draw is an index from 0 to count - 1. With 8 tools, draws of 2, 7, 2, 0 and 5 switch on
  // four; an empty reference uses up its draw.
  for (int i = 0; i < totalNumberOfActiveTools; ++i)
    if (engine::GameObject* tool = randomTools[static_cast<size_t>(world().random().Range(0, count))].Get())
      tool->SetActive(true);
}

}  // namespace game
