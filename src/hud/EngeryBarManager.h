#pragma once
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class ClipPlayer;
class Image;
}  // namespace engine

namespace game {

class PlayerController;

/// The level's energy meter: a period of the current level's `levelTime` seconds of wall-clock
/// time, its deadline, and the bar that shows what remains.
class EngeryBarManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EngeryBarManager>& t);

  /// Starts a full period for the current level, bound to the current player character.
  void ResetTimer();
  /// After a revive: bound to the new player character, with the energy that was left.
  void ReviveTime();

  /// The wall-clock moment at which the energy runs out.
  engine::LocalDateTime timeDifference{};
  engine::Ref<engine::Image> energyImg;
  /// The moment of the previous countdown step.
  engine::LocalDateTime currentTime{1, 1, 1, 0, 0, 0, 0};
  engine::Ref<PlayerController> playerController;
  /// A refill is under way: the bar is carried up to full before a fresh period starts.
  bool energyFull = false;
  engine::Ref<engine::ClipPlayer> energybarMove;

 private:
  void TakePlayerController();
  void ShowFill();
};

}  // namespace game
