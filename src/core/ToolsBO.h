/*
 * Holds one integer per tool and describes those integers for the JSON record code. Changes by
 * item name reach a counter through CountOf, while loading, range checks and saving walk
 * RecordFields, so a counter has to be known to both routes to be changed by name and kept. The
 * two routes use separate names: one takes item names, the other stored keys.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/prefs/RecordJson.h"

namespace game {

/// The persisted tool counts ("UserToolData"): how many of each tool the player owns. The field
/// order is the order of the JSON keys.
struct ToolsBO {
  // Zero is both the value of a new record and what an intact stored document gives for a missing
  // key.
  int32_t Hammer = 0, Pliers = 0, Saw = 0, BearTrap = 0, Crowbar = 0, LockPick = 0;
  int32_t Scissors = 0, PaperCutter = 0, ScrewDrive = 0, ScrewdriverPlus = 0, Spade = 0, Rope = 0;
  int32_t Cake = 0, ChemicalOrange = 0, ChemicalRed = 0, CookingOil = 0, Firecracker = 0, Gloves = 0;
  // Glue is stored and range-checked like the rest, but CountOf has no row for it, so updates by
  // item name do not reach it.
  int32_t Glue = 0, ItchingPowder = 0, KerosineOil = 0, MasterKeyRed = 0, MasterKeyBlue = 0, MasterKeyGreen = 0;
  int32_t Pin = 0, Paint = 0, PipeRanch = 0, Salt = 0, ScrewRanch = 0, SleepingPills = 0;
  int32_t Vinegar = 0, Waterbucket = 0, Napkin = 0;

  /// The count an item name addresses: the `ItemType` names of the tools, where "Plier" is `Pliers`
  /// and "Screwdriver" is `ScrewDrive`. Null for every other name, "Glue" and "Pliers" included.
  static int32_t ToolsBO::*CountOf(std::string_view itemName);

  // Each string is the key in saved profiles, so renaming one makes the old count read as missing.
  // A field left out of this list would be neither saved, loaded nor range-checked.
  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField("Hammer", &ToolsBO::Hammer), engine::RecordField("Pliers", &ToolsBO::Pliers),
        engine::RecordField("Saw", &ToolsBO::Saw), engine::RecordField("BearTrap", &ToolsBO::BearTrap),
        engine::RecordField("Crowbar", &ToolsBO::Crowbar), engine::RecordField("LockPick", &ToolsBO::LockPick),
        engine::RecordField("Scissors", &ToolsBO::Scissors), engine::RecordField("PaperCutter", &ToolsBO::PaperCutter),
        engine::RecordField("ScrewDrive", &ToolsBO::ScrewDrive),
        engine::RecordField("ScrewdriverPlus", &ToolsBO::ScrewdriverPlus),
        engine::RecordField("Spade", &ToolsBO::Spade), engine::RecordField("Rope", &ToolsBO::Rope),
        engine::RecordField("Cake", &ToolsBO::Cake), engine::RecordField("ChemicalOrange", &ToolsBO::ChemicalOrange),
        engine::RecordField("ChemicalRed", &ToolsBO::ChemicalRed),
        engine::RecordField("CookingOil", &ToolsBO::CookingOil),
        engine::RecordField("Firecracker", &ToolsBO::Firecracker), engine::RecordField("Gloves", &ToolsBO::Gloves),
        engine::RecordField("Glue", &ToolsBO::Glue), engine::RecordField("ItchingPowder", &ToolsBO::ItchingPowder),
        engine::RecordField("KerosineOil", &ToolsBO::KerosineOil),
        engine::RecordField("MasterKeyRed", &ToolsBO::MasterKeyRed),
        engine::RecordField("MasterKeyBlue", &ToolsBO::MasterKeyBlue),
        engine::RecordField("MasterKeyGreen", &ToolsBO::MasterKeyGreen), engine::RecordField("Pin", &ToolsBO::Pin),
        engine::RecordField("Paint", &ToolsBO::Paint), engine::RecordField("PipeRanch", &ToolsBO::PipeRanch),
        engine::RecordField("Salt", &ToolsBO::Salt), engine::RecordField("ScrewRanch", &ToolsBO::ScrewRanch),
        engine::RecordField("SleepingPills", &ToolsBO::SleepingPills),
        engine::RecordField("Vinegar", &ToolsBO::Vinegar), engine::RecordField("Waterbucket", &ToolsBO::Waterbucket),
        engine::RecordField("Napkin", &ToolsBO::Napkin));
  }
};

}  // namespace game
