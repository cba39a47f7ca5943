#pragma once
#include <string>

#include "platform/Enum.h"

namespace game {

/// What one goal of a level's solution asks the autoplayer to do.
#define GAME_BOT_GOAL_KINDS(X) \
  X(Goto, 0) X(Look, 1) X(Pickup, 2) X(Select, 3) X(Use, 4) X(Operate, 5) X(Throw, 6) X(Wait, 7) X(Hide, 8)
ENGINE_ENUM(BotGoalKind, int, GAME_BOT_GOAL_KINDS)

/// One goal: walk to where `object` is seen (Goto), turn the view onto it (Look), walk, look and press use
/// to pick it up (Pickup), use the held item on it (Use) or work it (Operate); select inventory slot `slot`;
/// throw what is held; let `seconds` pass; hide out of the scientist's way (at `object` when named, else
/// where the level started) until he is gone, or until the level ends when it is the last goal.
/// An operate goal with `answer` presses that button of the dialogue the object opens.
struct BotGoal {
  BotGoalKind kind = BotGoalKind::Wait;
  std::string object;
  int slot = 0;
  double seconds = 0;
  /// Operate: the button of the dialogue the object opens to press ("Yes" to a power-up's offer).
  std::string answer;
};

}  // namespace game
