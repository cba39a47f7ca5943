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
/// time, its deadline, and the bar that shows what remains. It counts down while the level is
/// played, holds while it is not, warns as the energy runs low, refills from an energy drink and
/// stands still through an unlimited-energy period.
class EngeryBarManager : public engine::Component {
 public:
  /// The bar is full enough that a drink would be wasted.
  static constexpr float kFullEnough = 0.98f;

  static void Describe(engine::TypeBuilder<EngeryBarManager>& t);

  /// Starts a full period for the current level, bound to the current player character.
  void ResetTimer();
  /// Takes seconds off the remaining energy (a trap).
  void DeductTime(float timeToSubract);
  /// After a revive: bound to the new player character, with the energy that was left.
  void ReviveTime();
  /// Hold: the deadline slides with the clock, the remaining energy stays.
  void UpdateTimers();
  /// Countdown step: remaining energy, bar, colours and warnings.
  void UpdateTimeVariables();
  /// Refill step: the bar is carried up to full, then a fresh period starts.
  void EnergyFill();
  /// Calms the bar and the warning (an unlimited-energy period began).
  void EnergyUnlimitedSoundSet();
  /// The energy button: a drink refills the bar in play; without a drink, with a full bar or
  /// outside play, the energy store opens.
  void UseEnergyDrink();

  /// The wall-clock moment at which the energy runs out.
  engine::LocalDateTime timeDifference{};
  engine::Ref<engine::Image> energyImg;
  /// The moment of the previous countdown step.
  engine::LocalDateTime currentTime{1, 1, 1, 0, 0, 0, 0};
  engine::Ref<PlayerController> playerController;
  /// A refill is under way: the bar is carried up to full before a fresh period starts.
  bool energyFull = false;
  engine::Ref<engine::ClipPlayer> energybarMove;

  /// Every frame in a level: the countdown step while playing, the hold otherwise.
  void Update() override;

 protected:
  void OnApplicationFocus(bool hasFocus) override;

 private:
  void TakePlayerController();
  void ShowFill();
  void ColourBar(float ratio);
  void PlayBarClip(bool shaking);
  /// The scientist is roaming (no chase, no attack, no reaction), or there is none.
  bool ScientistCalm() const;
};

}  // namespace game
