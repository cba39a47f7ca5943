#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/SoundStateFwd.h"
#include "platform/Describe.h"
#include "platform/Math.h"

namespace game {

/// The player's walking speed against the profile's speed.
struct PlayerTuning {
  /// The speed is divided by these with no energy left, and again while crouching.
  float lowEnergySpeedDivisor = 1;
  float crouchSpeedDivisor = 1;

  static void Describe(engine::TypeBuilder<PlayerTuning>& t);
};

/// The interaction controller's buttons.
struct InteractionTuning {
  /// Force along the view of a thrown item.
  float throwForce = 0;
  /// Seconds from the button until the pickup, the throw, the unlocked door's operation and the
  /// level-fail check happen.
  double pickupDelaySeconds = 0;
  double throwDelaySeconds = 0;
  double unlockDelaySeconds = 0;
  double levelFailDelaySeconds = 0;
  /// The hint button's nudge period, and the wait until the reveal button is offered.
  double hintButtonPeriodSeconds = 0;
  double revealWaitSeconds = 0;
  /// The player's collider height crouched and standing.
  float crouchHeight = 0;
  float standHeight = 0;
  /// Hand pose of a carried item whose own offset is zero.
  engine::Vec3 singleItemHandPosition{0.0f};
  engine::Vec3 doubleItemHandPosition{0.0f};

  static void Describe(engine::TypeBuilder<InteractionTuning>& t);
};

/// The interactive house objects and the power-up dispensers.
struct ObjectsTuning {
  /// Seconds after opening until a door or the book rack closes by itself (0: it stays open).
  double doorCloseDelaySeconds = 0;
  double bookRackCloseDelaySeconds = 0;
  /// The profile's player speed with and without the speed power-up.
  int boostedPlayerSpeed = 0;
  int normalPlayerSpeed = 0;
  /// How long the speed and sleep power-ups last, and the unlimited energy.
  float powerUpSeconds = 0;
  double unlimitedEnergySeconds = 0;

  static void Describe(engine::TypeBuilder<ObjectsTuning>& t);
};

struct InventoryTuning {
  /// Seconds between choosing a slot and its item appearing in the hand.
  double swapDelaySeconds = 0;

  static void Describe(engine::TypeBuilder<InventoryTuning>& t);
};

/// The elevator ride between basement and house, behind the loading overlay.
struct BasementTuning {
  /// Seconds from the start of a ride until the player is moved, up and down.
  double moveUpSeconds = 0;
  double moveDownSeconds = 0;
  /// Seconds from the start until the overlay goes.
  double overlaySeconds = 0;
  /// The time scale of the instant in which the overlay goes (physics catches up with the move).
  double settleTimeScale = 0;

  static void Describe(engine::TypeBuilder<BasementTuning>& t);
};

struct ElevatorTuning {
  /// Seconds from walking into the basement's elevator until the ride up starts.
  double rideSeconds = 0;

  static void Describe(engine::TypeBuilder<ElevatorTuning>& t);
};

/// What one kind of surface sounds like under the player's foot.
struct FootSurface {
  std::string tag;
  /// The tag must equal `tag`; otherwise it must contain it.
  bool exact = false;
  int footsteps = 0;
  /// Cues requested in order; the indoor surface switches the ambience to its indoor variant
  /// after the first one.
  std::vector<SoundState> cues;
  bool indoorAmbience = false;

  static void Describe(engine::TypeBuilder<FootSurface>& t);
};

struct FeetTuning {
  /// Tried in order; the first whose tag rule matches is the surface.
  std::vector<FootSurface> surfaces;

  static void Describe(engine::TypeBuilder<FeetTuning>& t);
};

/// The speeds, delays, forces and distances of the player and the things he uses, read from the
/// content file gameplay/Tunables.json, one object per group below. Without the file every value
/// is zero (no self-closing doors, no footsteps, items that drop) and an error line says so.
struct GameplayTunables {
  static constexpr std::string_view kFile = "gameplay/Tunables.json";

  PlayerTuning player;
  InteractionTuning interaction;
  ObjectsTuning objects;
  InventoryTuning inventory;
  BasementTuning basement;
  ElevatorTuning elevator;
  FeetTuning feet;

  /// The content root's values, read on first use.
  static const GameplayTunables& Get();
  /// The values of the file under `contentRoot`; each key that does not read is logged and keeps
  /// its zero.
  static GameplayTunables Read(const std::filesystem::path& contentRoot);
};

}  // namespace game
