/*
 * Turns a level's JSON text into a checked list of goals and finds the objects those goals name in
 * the running world. Load reads the whole file and passes the text to Parse, which stops at the
 * first bad entry with a message saying where it is. Parsing needs no world, so names are checked
 * there for form only; MissingObject tests them against the loaded level afterwards, through the
 * same FindObject that resolves a single name. FindObject tries the level's own content before the
 * loaded scenes, so a name found in both gives the level's object.
 */
#include "bot/BotSolution.h"

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "gameplay/GameplayManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace game {

namespace {

/// Goals that name an object, and those that must.
bool TakesObject(BotGoalKind kind) { return kind != BotGoalKind::Select && kind != BotGoalKind::Wait && kind != BotGoalKind::Throw; }
// Hide is the one kind that may name an object but can do without.
bool NeedsObject(BotGoalKind kind) { return TakesObject(kind) && kind != BotGoalKind::Hide; }

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match under
// the first child wins over a direct second child. `under` itself is not compared, and with
// activeOnly an inactive child hides its whole subtree.
engine::GameObject* FindByName(const engine::GameObject& under, const std::string& name, bool activeOnly) {
  for (const auto& child : under.children()) {
    if (activeOnly && !child->activeInHierarchy()) continue;
    if (child->name() == name) return child.get();
    if (engine::GameObject* found = FindByName(*child, name, activeOnly)) return found;
  }
  return nullptr;
}

}  // namespace

std::filesystem::path BotSolution::FileFor(const std::filesystem::path& contentDir, int level) {
  return contentDir / "bot" / ("level" + std::to_string(level) + ".json");
}

bool BotSolution::Load(const std::filesystem::path& file, BotSolution& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string(), out, error);
}

bool BotSolution::Parse(const std::string& text, const std::string& source, BotSolution& out, std::string& error) {
  // With exceptions off, malformed text comes back as a discarded value, which the next test turns
  // into an error.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = source + ": not a JSON object";
    return false;
  }
  if (!doc.contains("level") || !doc["level"].is_number_integer()) {
    error = source + ": \"level\" must be a level number";
    return false;
  }
  if (!doc.contains("goals") || !doc["goals"].is_array() || doc["goals"].empty()) {
    error = source + ": \"goals\" must be a list of at least one goal";
    return false;
  }
  // Built aside and moved to `out` at the end, so a failed parse leaves the caller's solution as
  // it was.
  BotSolution solution;
  solution.level = doc["level"].get<int>();
  int index = 0;
  for (const nlohmann::json& entry : doc["goals"]) {
    const std::string where = source + ": goal " + std::to_string(index++) + ": ";
    if (!entry.is_object() || !entry.contains("do") || !entry["do"].is_string()) {
      error = where + "each goal is an object with \"do\"";
      return false;
    }
    const std::string verb = entry["do"].get<std::string>();
    // The file says the goal in lower case ("pickup"); the kinds are named in PascalCase.
    std::optional<BotGoalKind> kind;
    for (const auto& e : engine::EnumValues<BotGoalKind>()) {
      std::string lower(e.name);
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // The verb itself is not lowered, so "Pickup" in the file is an unknown goal.
      if (lower == verb) kind = e.value;
    }
    if (!kind) {
      error = where + "unknown goal \"" + verb + "\"";
      return false;
    }
    BotGoal goal;
    goal.kind = *kind;
    if (entry.contains("object")) {
      // The type is tested before the value is read, since get throws on a mismatch. An object on
      // a kind that takes none is an error, not ignored.
      if (!entry["object"].is_string() || entry["object"].get<std::string>().empty() || !TakesObject(goal.kind)) {
        error = where + verb + (TakesObject(goal.kind) ? ": \"object\" must be a name" : " takes no object");
        return false;
      }
      goal.object = entry["object"].get<std::string>();
    } else if (NeedsObject(goal.kind)) {
      error = where + verb + " needs an \"object\"";
      return false;
    }
    if (goal.kind == BotGoalKind::Select) {
      if (!entry.contains("slot") || !entry["slot"].is_number_integer() || entry["slot"].get<int>() < 0) {
        error = where + "select needs a \"slot\" number from 0";
        return false;
      }
      goal.slot = entry["slot"].get<int>();
    }
    if (entry.contains("answer")) {
      if (goal.kind != BotGoalKind::Operate || !entry["answer"].is_string() || entry["answer"].get<std::string>().empty()) {
        error = where + "\"answer\" is the name of a dialogue button, for operate goals";
        return false;
      }
      goal.answer = entry["answer"].get<std::string>();
    }
    if (entry.contains("seconds")) {
      // Seconds may stand on a goal of any kind, with both ends of the range included; wait alone
      // cannot do without.
      if (!entry["seconds"].is_number() || entry["seconds"].get<double>() < 0 || entry["seconds"].get<double>() > 600) {
        error = where + "\"seconds\" must be a number from 0 to 600";
        return false;
      }
      goal.seconds = entry["seconds"].get<double>();
    } else if (goal.kind == BotGoalKind::Wait) {
      error = where + "wait needs \"seconds\"";
      return false;
    }
    solution.goals.push_back(std::move(goal));
  }
  out = std::move(solution);
  return true;
}

engine::GameObject* BotSolution::FindObject(engine::World& world, const std::string& name, bool activeOnly) {
  auto usable = [activeOnly](engine::GameObject* o) { return o && (!activeOnly || o->activeInHierarchy()) ? o : nullptr; };
  if (GameplayManager* level = GameplayManager::Live(world))
    if (engine::GameObject* content = level->currentLevelObject.Get()) {
      if (engine::Transform* own = content->transform()->Find(name); own && usable(own->gameObject()))
        return own->gameObject();
      // The deep search compares single names, so a path with a slash is left to Find alone.
      if (name.find('/') == std::string::npos)
        if (engine::GameObject* found = FindByName(*content, name, activeOnly)) return found;
    }
  for (engine::Scene* scene : world.scenes().loadedScenes()) {
    if (engine::GameObject* o = usable(scene->Find(name))) return o;
    if (name.find('/') != std::string::npos) continue;
    for (const auto& root : scene->roots()) {
      if (activeOnly && !root->activeInHierarchy()) continue;
      // FindByName skips the object it starts from, so the root is compared here first.
      if (root->name() == name) return root.get();
      if (engine::GameObject* found = FindByName(*root, name, activeOnly)) return found;
    }
  }
  return nullptr;
}

std::string BotSolution::MissingObject(engine::World& world) const {
  // Inactive objects count as present, since play may switch them on later; goals without an
  // object are passed over.
  for (const BotGoal& goal : goals)
    if (!goal.object.empty() && !FindObject(world, goal.object, false)) return goal.object;
  return {};
}

}  // namespace game
