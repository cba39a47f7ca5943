/*
 * Maps item names to the counters of the tool record, so callers can read or change a count
 * without a branch for each tool. The result is a pointer to member, used with a record as
 * `tools.*count`.
 */
#include "core/ToolsBO.h"

#include <array>
#include <utility>

namespace game {

int32_t ToolsBO::*ToolsBO::CountOf(std::string_view itemName) {
  // The names on the left are item names, not JSON keys, and two of them differ from their field.
  // A new countable tool needs a row here and a larger array size.
  static constexpr std::array<std::pair<std::string_view, int32_t ToolsBO::*>, 32> kCounts{{
      {"Hammer", &ToolsBO::Hammer},
      {"Plier", &ToolsBO::Pliers},
      {"Saw", &ToolsBO::Saw},
      {"BearTrap", &ToolsBO::BearTrap},
      {"Crowbar", &ToolsBO::Crowbar},
      {"LockPick", &ToolsBO::LockPick},
      {"Scissors", &ToolsBO::Scissors},
      {"PaperCutter", &ToolsBO::PaperCutter},
      {"Screwdriver", &ToolsBO::ScrewDrive},
      {"ScrewdriverPlus", &ToolsBO::ScrewdriverPlus},
      {"Spade", &ToolsBO::Spade},
      {"Rope", &ToolsBO::Rope},
      {"Cake", &ToolsBO::Cake},
      {"ChemicalOrange", &ToolsBO::ChemicalOrange},
      {"ChemicalRed", &ToolsBO::ChemicalRed},
      {"CookingOil", &ToolsBO::CookingOil},
      {"Firecracker", &ToolsBO::Firecracker},
      {"Gloves", &ToolsBO::Gloves},
      {"ItchingPowder", &ToolsBO::ItchingPowder},
      {"KerosineOil", &ToolsBO::KerosineOil},
      {"MasterKeyRed", &ToolsBO::MasterKeyRed},
      {"MasterKeyBlue", &ToolsBO::MasterKeyBlue},
      {"MasterKeyGreen", &ToolsBO::MasterKeyGreen},
      {"Pin", &ToolsBO::Pin},
      {"Paint", &ToolsBO::Paint},
      {"PipeRanch", &ToolsBO::PipeRanch},
      {"Salt", &ToolsBO::Salt},
      {"ScrewRanch", &ToolsBO::ScrewRanch},
      {"SleepingPills", &ToolsBO::SleepingPills},
      {"Vinegar", &ToolsBO::Vinegar},
      {"Waterbucket", &ToolsBO::Waterbucket},
      {"Napkin", &ToolsBO::Napkin},
  }};
  for (const auto& [name, count] : kCounts)
    if (name == itemName) return count;
  // Callers must test for null before applying the result to a record.
  return nullptr;
}

}  // namespace game
