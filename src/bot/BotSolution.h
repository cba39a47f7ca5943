#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "bot/BotGoal.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

/// A level's solution for the autoplayer: the goals of content/bot/levelN.json, in order. The file is
/// {"level": N, "goals": [{"do": "pickup", "object": "SerumX"}, {"do": "select", "slot": 1},
/// {"do": "wait", "seconds": 2}, …]}.
struct BotSolution {
  int level = 0;
  std::vector<BotGoal> goals;

  /// content/bot/levelN.json under `contentDir`.
  static std::filesystem::path FileFor(const std::filesystem::path& contentDir, int level);
  /// Reads a solution file; false with `error` ("FILE: …") when it cannot be read or is malformed.
  static bool Load(const std::filesystem::path& file, BotSolution& out, std::string& error);
  /// Parses the text of a solution (`source` names it in messages).
  static bool Parse(const std::string& text, const std::string& source, BotSolution& out, std::string& error);

  /// The object a goal names, looked up as a player knows the house: inside the level's own content
  /// first, then among the loaded scenes by name or `A/B` path. Only active objects when `activeOnly`.
  static engine::GameObject* FindObject(engine::World& world, const std::string& name, bool activeOnly);
  /// The first object named by a goal that the loaded level lacks altogether (active or not); empty when
  /// every one is there.
  std::string MissingObject(engine::World& world) const;
};

}  // namespace game
