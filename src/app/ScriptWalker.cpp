/*
 * Plays one goto or aim script step a frame at a time, steering through the input frame and not by
 * moving the player itself. Poll adds to one clock, looks up the player and the target again, then
 * either turns the view or hands the frame to the walker. Failures go through Fail, which stores
 * the reason.
 */
#include "app/ScriptWalker.h"

#include <utility>

#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/input/InputFrame.h"

namespace app {
namespace {

constexpr double kGotoSeconds = 90;
constexpr double kPlayerWaitSeconds = 30;
constexpr double kAimSeconds = 2;

// Null when no level is live, the level has no character, or the character has no controller. Poll
// asks again each frame, so no player pointer is kept between frames.
game::PlayerController* Player(engine::World& world) {
  game::GameplayManager* level = game::GameplayManager::Live(world);
  engine::GameObject* character = level ? level->playerCharacter.Get() : nullptr;
  return character ? character->GetComponentInChildren<game::PlayerController>(true) : nullptr;
}

}  // namespace

ScriptWalker::ScriptWalker(engine::World& world, Kind kind, std::string name)
    : world_(world), kind_(kind), name_(std::move(name)), walk_(world) {}

// Returns Failed so that Poll can store the reason and end in one statement, as in "goto Door: no
// active object of that name".
ScriptWalker::Progress ScriptWalker::Fail(std::string why) {
  failure_ = (kind_ == Kind::Goto ? "goto " : "aim ") + name_ + ": " + std::move(why);
  return Progress::Failed;
}

// A match in the level's content that is inactive does not end the search; the world-wide lookup
// follows.
engine::GameObject* ScriptWalker::Target() const {
  if (game::GameplayManager* level = game::GameplayManager::Live(world_))
    if (engine::GameObject* content = level->currentLevelObject.Get())
      if (engine::Transform* own = content->transform()->Find(name_); own && own->gameObject()->activeInHierarchy())
        return own->gameObject();
  return world_.Find(name_);
}

ScriptWalker::Progress ScriptWalker::Poll(double deltaSeconds, engine::InputFrame& frame) {
  elapsed_ += deltaSeconds;
  game::PlayerController* player = Player(world_);
  // The level may still be in its intro: the step waits for the player a while.
  if (!player) return elapsed_ < kPlayerWaitSeconds ? Progress::Running : Fail("no player in a level");
  engine::GameObject* target = Target();
  if (!target) return Fail("no active object of that name");

  if (kind_ == Kind::Aim) {
    // Checked before the time limit, so a hit on the last frame still counts as done.
    if (player->objectInSight.Get() == target) return Progress::Done;
    if (elapsed_ > kAimSeconds) {
      engine::GameObject* sight = player->objectInSight.Get();
      return Fail("the sight ray meets " + (sight ? sight->name() : std::string("nothing")));
    }
    game::BotWalker::TurnToward(*player, target->transform()->position(), true, frame);
    return Progress::Running;
  }

  // The path is planned once, on the first frame that has both player and target. The target is
  // still looked up on later frames, so a goto fails if it disappears during the walk.
  if (!planned_) {
    if (!walk_.PlanToSee(*target)) return Fail("no path to a spot from which it can be seen");
    planned_ = true;
  }
  // The clock also ran while waiting for the player: 20 seconds of intro leave 70 for the walk.
  if (elapsed_ > kGotoSeconds) return Fail("not there after " + std::to_string(static_cast<int>(kGotoSeconds)) + " s");
  switch (walk_.Poll(deltaSeconds, frame)) {
    case game::BotWalker::Progress::Arrived: return Progress::Done;
    case game::BotWalker::Progress::Failed: return Fail("stuck, and no path from here");
    case game::BotWalker::Progress::Running: break;
  }
  return Progress::Running;
}

}  // namespace app
