/*
 * Binds the names used in the gameplay tuning document to the fields of the tuning structs and
 * fills one set of values from it. Each Describe function pairs key strings with member pointers;
 * Read opens the document, walks its top-level groups and hands each known one to the struct of
 * that name through ReadContentFields. Get keeps the result of a single Read for the whole run, so
 * callers share the same constant values.
 */
#include "gameplay/GameplayTunables.h"

#include <optional>

#include "core/SoundState.h"
#include "platform/Log.h"
#include "platform/content/ContentData.h"
#include "platform/content/ContentRoot.h"

namespace game {

// Both divisors start at 1 in the struct, not 0, so a document without a player group leaves the
// walking speed undivided and gives no division by zero.
void PlayerTuning::Describe(engine::TypeBuilder<PlayerTuning>& t) {
  t.Field("lowEnergySpeedDivisor", &PlayerTuning::lowEnergySpeedDivisor)
      .Field("crouchSpeedDivisor", &PlayerTuning::crouchSpeedDivisor);
}

void InteractionTuning::Describe(engine::TypeBuilder<InteractionTuning>& t) {
  t.Field("throwForce", &InteractionTuning::throwForce)
      .Field("pickupDelaySeconds", &InteractionTuning::pickupDelaySeconds)
      .Field("throwDelaySeconds", &InteractionTuning::throwDelaySeconds)
      .Field("unlockDelaySeconds", &InteractionTuning::unlockDelaySeconds)
      .Field("levelFailDelaySeconds", &InteractionTuning::levelFailDelaySeconds)
      .Field("hintButtonPeriodSeconds", &InteractionTuning::hintButtonPeriodSeconds)
      .Field("revealWaitSeconds", &InteractionTuning::revealWaitSeconds)
      .Field("crouchHeight", &InteractionTuning::crouchHeight)
      .Field("standHeight", &InteractionTuning::standHeight)
      .Field("singleItemHandPosition", &InteractionTuning::singleItemHandPosition)
      .Field("doubleItemHandPosition", &InteractionTuning::doubleItemHandPosition);
}

// The two player speeds are whole numbers and the delays are floating point, so a key's type in
// the document has to suit the member it is bound to here.
void ObjectsTuning::Describe(engine::TypeBuilder<ObjectsTuning>& t) {
  t.Field("doorCloseDelaySeconds", &ObjectsTuning::doorCloseDelaySeconds)
      .Field("bookRackCloseDelaySeconds", &ObjectsTuning::bookRackCloseDelaySeconds)
      .Field("boostedPlayerSpeed", &ObjectsTuning::boostedPlayerSpeed)
      .Field("normalPlayerSpeed", &ObjectsTuning::normalPlayerSpeed)
      .Field("powerUpSeconds", &ObjectsTuning::powerUpSeconds)
      .Field("unlimitedEnergySeconds", &ObjectsTuning::unlimitedEnergySeconds);
}

void InventoryTuning::Describe(engine::TypeBuilder<InventoryTuning>& t) {
  t.Field("swapDelaySeconds", &InventoryTuning::swapDelaySeconds);
}

void BasementTuning::Describe(engine::TypeBuilder<BasementTuning>& t) {
  t.Field("moveUpSeconds", &BasementTuning::moveUpSeconds)
      .Field("moveDownSeconds", &BasementTuning::moveDownSeconds)
      .Field("overlaySeconds", &BasementTuning::overlaySeconds)
      .Field("settleTimeScale", &BasementTuning::settleTimeScale);
}

void ElevatorTuning::Describe(engine::TypeBuilder<ElevatorTuning>& t) {
  t.Field("rideSeconds", &ElevatorTuning::rideSeconds);
}

// Describes one element of the list that FeetTuning binds as "surfaces"; the order of that list
// matters, because the first matching surface wins.
void FootSurface::Describe(engine::TypeBuilder<FootSurface>& t) {
  t.Field("tag", &FootSurface::tag)
      .Field("exact", &FootSurface::exact)
      .Field("footsteps", &FootSurface::footsteps)
      .Field("cues", &FootSurface::cues)
      .Field("indoorAmbience", &FootSurface::indoorAmbience);
}

void FeetTuning::Describe(engine::TypeBuilder<FeetTuning>& t) { t.Field("surfaces", &FeetTuning::surfaces); }

// Starts from the struct defaults and overwrites what the document supplies, so a failure at any
// stage still returns a usable object.
GameplayTunables GameplayTunables::Read(const std::filesystem::path& contentRoot) {
  GameplayTunables tunables;
  const std::optional<engine::ContentValue> document =
      engine::ReadContentDocument(contentRoot, kFile, "every gameplay tunable is zero");
  // The pointer refers into `document`, which therefore has to stay alive until the loop below has
  // ended.
  const engine::ContentValue::Members* groups = document ? document->AsObject() : nullptr;
  // Logs just the case of a document that was read but is not an object; for a document that could
  // not be read, the message text was already passed to ReadContentDocument.
  if (document && !groups) engine::Log::Error("content", kFile, ": not an object; every gameplay tunable is zero");
  if (!groups) return tunables;
  // The loop runs over what the document contains, not over the groups the struct expects, so a
  // group that is absent keeps its defaults without a message from here.
  for (const auto& [name, value] : *groups) {
    // Group by group, key by key: one value that does not read leaves only itself at zero.
    const std::string where = std::string(kFile) + ": " + name;
    // The names compared here are the document's group names and are case-sensitive: "Player"
    // would end in the error branch. A new group needs a branch here as well as a member and a
    // Describe.
    if (name == "player")
      engine::ReadContentFields(tunables.player, value, where);
    else if (name == "interaction")
      engine::ReadContentFields(tunables.interaction, value, where);
    else if (name == "objects")
      engine::ReadContentFields(tunables.objects, value, where);
    else if (name == "inventory")
      engine::ReadContentFields(tunables.inventory, value, where);
    else if (name == "basement")
      engine::ReadContentFields(tunables.basement, value, where);
    else if (name == "elevator")
      engine::ReadContentFields(tunables.elevator, value, where);
    else if (name == "feet")
      engine::ReadContentFields(tunables.feet, value, where);
    else
      engine::Log::Error("content", kFile, ": no group \"", name, "\"; it is left out");
  }
  return tunables;
}

const GameplayTunables& GameplayTunables::Get() {
  // A function-local static is initialised once, on the first call, even with several threads.
  // Changes to the document after that are not picked up, and the returned reference stays valid
  // until the program shuts down.
  static const GameplayTunables tunables = Read(engine::ContentRoot::Get());
  return tunables;
}

}  // namespace game
