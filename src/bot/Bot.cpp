/*
 * Plays a level by itself, working through a list of goals and writing stick, key and tap input
 * into each frame. Poll drives it: it checks for an ending, closes messages, updates what is known
 * of the scientist, then runs one step of working, hiding or fleeing. A chase overrides everything
 * and danger interrupts only work. Afterwards the same goal starts again from its walk, with its
 * attempts and elapsed time kept. NextGoal and Retry are the ways a goal moves on or starts over,
 * and Finish ends the run. With all goals done, the bot hides from the scientist's route until the
 * level ends.
 */
#include "bot/Bot.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "bot/BotView.h"
#include "core/Note.h"
#include "core/UserPrefs.h"
#include "enemy/EnemyAI.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/InventoryController.h"
#include "gameplay/PlayerController.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/input/InputFrame.h"
#include "platform/input/TouchControls.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/PhysicsSystem.h"

namespace game {

namespace {

/// Waits for the level to start (its intro video and the objective panel come first).
constexpr double kLevelStartSeconds = 120;
/// Footsteps and the threat feedback tell where he is within this many metres.
constexpr float kHearing = 14;
/// Beyond this he cannot see the player however clear the line is.
constexpr float kHisRange = 20;
/// In view nearer than this, the player slips out of his line of sight.
constexpr float kTooNearInView = 16;
// Heard within 4 m is danger whatever he does. From there up to 8 m it is danger only while he
// comes closer.
constexpr float kTooNearHeard = 4;
constexpr float kComingNear = 8;
/// A goal that takes longer than this (hiding not counted) is given up.
constexpr double kGoalSeconds = 150;
// Tries per goal: three failures start the goal again and the fourth ends the run.
constexpr int kAttempts = 4;
// Bounds turning toward a target, and also the wait for an object's offer to appear.
constexpr double kAimSeconds = 2;
constexpr double kSettleSeconds = 1;
/// The way ahead passes nearer him than this: the walk waits, at most this long.
constexpr float kWayClearance = 6;
// This is a total for one goal, not for one wait, because only NextGoal resets the count.
constexpr double kLongestHoldBack = 12;
/// A rewarded ad plays for a few seconds before its reward.
constexpr double kRewardSeconds = 8;
// Ends a hide even when he is still near, so the run can't stall there.
constexpr double kLongestHide = 40;
constexpr double kAfterChaseSeconds = 15;
constexpr double kHavenQuietSeconds = 6;
/// The way out is taken to hide when it is no longer than this.
constexpr float kFarthestHaven = 40;
/// Height of the point on the player the scientist's sight ray aims at.
constexpr float kBodyHeight = 0.65f;

std::string Lower(std::string_view name) {
  std::string out(name);
  // The cast to unsigned char is needed because std::tolower is undefined for negative char
  // values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "Room/Shelf/Key" gives "Key", and a name without a slash comes back whole.
std::string LastName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Distance on the ground plane from p to the segment a-b, with height ignored. For a (0,0), b
// (4,0) and p (6,2), t is 24/16 = 1.5, clamped to 1, so the nearest point is b and the result
// about 2.83. A segment of almost no length counts as the point a.
float ToSegment(const engine::Vec3& p, const engine::Vec3& a, const engine::Vec3& b) {
  const engine::Vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
  const float len = glm::dot(ab, ab);
  const float t = len > 1e-6f ? std::clamp(glm::dot(ap, ab) / len, 0.0f, 1.0f) : 0.0f;
  return glm::length(ap - ab * t);
}

InventoryController* Inventory(engine::World& world) {
  GameplayManager* level = GameplayManager::Live(world);
  return level && level->uiManager ? level->uiManager->GetComponentInChildren<InventoryController>(true) : nullptr;
}

/// A dialogue on screen with a button of that name.
bool DialogueOffers(engine::World& world, const std::string& button) {
  // Only a button that is active in the hierarchy counts, so a dialogue that exists but is hidden
  // offers nothing.
  for (Note* note : world.FindObjectsOfType<Note>()) {
    engine::Transform* buttons = note->buttonParent.Get();
    if (!buttons) continue;
    for (const auto& child : buttons->gameObject()->children())
      if (child->activeInHierarchy() && child->name() == button) return true;
  }
  return false;
}

UIManager* Hud(engine::World& world) {
  GameplayManager* level = GameplayManager::Live(world);
  UIManager* hud = level && level->uiManager ? level->uiManager->GetComponentInChildren<UIManager>(true) : nullptr;
  // Without a live level, or without a UIManager under it, the global instance is used, so the
  // outcome can still be read.
  return hud ? hud : UIManager::Instance.Get();
}

}  // namespace

Bot::Bot(engine::World& world, BotSolution solution)
    : world_(world), solution_(std::move(solution)), walker_(world) {
  // Has to read solution_, since the parameter has been moved from by now.
  stats_.goals = static_cast<int>(solution_.goals.size());
}

// Names a goal for logs and failure reports, for example "select 2" or "wait 12", with fractions
// of a second cut off. An index past the list stands for the final hiding.
std::string Bot::GoalText(size_t index) const {
  if (index >= solution_.goals.size()) return "hiding until the level ends";
  const BotGoal& goal = solution_.goals[index];
  std::string text = Lower(engine::EnumName(goal.kind));
  if (!goal.object.empty()) text += " " + goal.object;
  if (goal.kind == BotGoalKind::Select) text += " " + std::to_string(goal.slot);
  if (goal.kind == BotGoalKind::Wait) text += " " + std::to_string(static_cast<int>(goal.seconds));
  return text;
}

void Bot::Finish(const std::string& outcome, const std::string& why) {
  finished_ = true;
  stats_.outcome = outcome;
  // The place and the reason are recorded only for a run that did not complete.
  if (outcome != "completed") {
    stats_.stuckAt = GoalText(goal_);
    failure_ = why;
    engine::Log::Info("bot", "gave up: ", why);
  } else {
    engine::Log::Info("bot", "level ", solution_.level, " completed in ", stats_.seconds, " s");
  }
}

bool Bot::CheckEnd() {
  // Comes before the checked_ test, so being caught ends the run even before the level has been
  // seen running.
  if (EnemyAI* scientist = bot::Scientist(world_); scientist && scientist->enemyState == EnemyState::Attacking) {
    stats_.caught = true;
    Finish("failed", "caught by the scientist at " + GoalText(goal_));
    return true;
  }
  if (!checked_) return false;
  // An empty outcome means the level is undecided. Otherwise true is a win and false a loss.
  if (UIManager* hud = Hud(world_); hud && hud->levelOutcome()) {
    if (*hud->levelOutcome())
      Finish("completed", "");
    else
      Finish("failed", "the level was lost at " + GoalText(goal_));
    return true;
  }
  return false;
}

// Sends only the key-down. The key is remembered and the next Poll sends the key-up, so there is
// room for one key per frame.
void Bot::Press(const char* key, engine::InputFrame& frame) {
  frame.keys.push_back({key, true});
  releaseKey_ = key;
}

// Refreshes what the bot may know of him. Position and eyes change only while he is seen, heard or
// chasing, so at other times they hold the last known place that the path checks and spot searches
// work from.
void Bot::Perceive(PlayerController& player) {
  EnemyAI* scientist = bot::Scientist(world_);
  GameplayManager* level = GameplayManager::Live(world_);
  engine::GameObject* body = level ? level->enemyCharacter.Get() : nullptr;
  watch_.present = scientist && body && body->activeInHierarchy();
  if (!watch_.present) {
    watch_.inView = watch_.heard = watch_.chasing = false;
    return;
  }
  const engine::Vec3 at = scientist->transform()->position();
  const engine::Vec3 eyes = bot::Eyes(*scientist);
  const engine::Vec3 me = bot::Eye(player);
  const float d = glm::distance(player.transform()->position(), at);
  // His colliders are sensors a ray passes through: he is in view when nothing solid is in between.
  watch_.inView = d < 40 && (bot::Clear(world_, me, eyes, body) || bot::Clear(world_, me, at + engine::Vec3(0, 1.0f, 0), body));
  // Hearing is plain distance, so walls don't matter.
  watch_.heard = d < kHearing;
  // The chase is loud: the music, his running steps.
  watch_.chasing = scientist->enemyState == EnemyState::Chase;
  watch_.asleep = scientist->isSleep;
  if (watch_.inView || watch_.heard || watch_.chasing) {
    watch_.everKnown = true;
    watch_.position = at;
    watch_.eyes = eyes;
    watch_.distance = d;
  } else {
    // An unknown distance becomes a huge one, which makes the "nearer than" tests fail.
    watch_.distance = 1e9f;
  }
  // Keeps a distance up to half a second old to compare with. At a sample of 7.5 m, a reading of
  // 7.1 m before the next sample is a drop of 0.4 m, enough for InDanger to call him approaching.
  if (watch_.sampledAt < 0 || time_ - watch_.sampledAt >= 0.5) {
    watch_.distanceBefore = watch_.distance;
    watch_.sampledAt = time_;
  }
  // Counts the moment he comes into view or starts a chase, not each frame it lasts.
  if (watch_.inView && !wasInView_) ++stats_.seen;
  if (watch_.chasing && !wasChasing_) ++stats_.chases;
  wasInView_ = watch_.inView;
  wasChasing_ = watch_.chasing;
}

bool Bot::InDanger() const {
  // A sleeping scientist is never a danger, however near he is.
  if (!watch_.present || watch_.asleep) return false;
  if (watch_.inView && watch_.distance < kTooNearInView) return true;
  if (watch_.heard && watch_.distance < kTooNearHeard) return true;
  return watch_.heard && watch_.distance < kComingNear && watch_.distance < watch_.distanceBefore - 0.3f;
}

// Tells whether he could see a player standing at the point, judged from his last known eyes, or
// from refuge_ when that is set. With neither to go by, the answer is no.
bool Bot::VisibleFromHim(const engine::Vec3& point, const PlayerController& player) const {
  if (!watch_.everKnown && !refuge_) return false;
  const engine::Vec3 eyes = refuge_ ? *refuge_ : watch_.eyes;
  const engine::Vec3 target = point + engine::Vec3(0, kBodyHeight, 0);
  const engine::Vec3 d = target - eyes;
  const float distance = glm::length(d);
  // Counts 2 m beyond his range as visible too, so a spot just past 20 m is not taken for hidden.
  if (distance > kHisRange + 2) return false;
  // Guards the division by distance below.
  if (distance < 1e-3f) return true;
  const auto hit = engine::PhysicsSystem::Get(world_).Raycast(eyes, d / distance, distance);
  if (!hit || !hit->gameObject) return true;
  // The player's own body (or the scientist's) in the way is no cover.
  const engine::GameObject* root = hit->gameObject->transform()->root()->gameObject();
  const engine::GameObject* mine = player.transform()->root()->gameObject();
  GameplayManager* level = GameplayManager::Live(world_);
  return root == mine || (level && root == level->enemyCharacter.Get());
}

// Tries points on rings around the player, scores them, then takes the first in score order whose
// path is acceptable. Hiding favours near and unseen spots, fleeing favours far ones directly away
// from him. On failure it returns false and leaves spot unchanged.
bool Bot::PickSpot(PlayerController& player, bool flee, engine::Vec3& spot) {
  engine::NavMeshSystem& nav = engine::NavMeshSystem::Get(world_);
  const engine::Vec3 me = player.transform()->position();
  engine::Vec3 entry;
  bool onMesh = false;
  if (!BotWalker::Entry(world_, me, entry, onMesh)) return false;
  // Takes 1.6 m off the refuge point to bring it from eye height to the floor, to match
  // watch_.position.
  const engine::Vec3 him = refuge_ ? *refuge_ - engine::Vec3(0, 1.6f, 0) : watch_.position;
  struct Candidate {
    engine::Vec3 at;
    float score;
  };
  std::vector<Candidate> candidates;
  static const float kHideRings[] = {3, 5, 7.5f, 10, 14};
  static const float kFleeRings[] = {10, 15, 22};
  const float* rings = flee ? kFleeRings : kHideRings;
  const size_t ringCount = flee ? std::size(kFleeRings) : std::size(kHideRings);
  for (size_t r = 0; r < ringCount; ++r)
    for (int k = 0; k < 24; ++k) {
      // 24 directions, 15 degrees apart.
      const float a = 6.2831853f * static_cast<float>(k) / 24.0f;
      engine::Vec3 at;
      if (!nav.SamplePosition(me + engine::Vec3(std::cos(a), 0, std::sin(a)) * rings[r], 1.5f, at)) continue;
      // Drops points the navmesh snapped to another level. A runner accepts a larger height
      // difference.
      if (std::abs(at.y - me.y) > (flee ? 4.0f : 2.0f)) continue;
      const float fromHim = glm::distance(at, him);
      if (!flee && fromHim < 5) continue;
      const bool seen = VisibleFromHim(at, player);
      const float fromMe = glm::distance(at, me);
      // Running away: never toward him.
      const engine::Vec3 way = at - me, back = me - him;
      // Cosine between the way to the spot and the way straight away from him: 1 is directly away,
      // -1 directly toward. The limit of -0.2 rejects anything turned more than about 100 degrees
      // from directly away.
      const float along = glm::length(way) > 1e-3f && glm::length(back) > 1e-3f
                              ? glm::dot(glm::normalize(way), glm::normalize(back)) : 0.0f;
      if (flee && along < -0.2f) continue;
      // Lower is better. A hiding spot 4 m from the player and 10 m from him scores 2 - 4 = -2, or
      // 38 if he can see it. A fleeing spot 20 m from him and straight away scores -26, or -22 if
      // seen. So being seen nearly rules out a hiding spot but hardly matters on the run.
      const float score = flee ? -fromHim - 6.0f * along + (seen ? 4.0f : 0.0f)
                               : 0.5f * fromMe + (seen ? 40.0f : 0.0f) - 0.4f * fromHim;
      candidates.push_back({at, score});
    }
  // The stable sort keeps the inner ring first among equal scores.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& x, const Candidate& y) { return x.score < y.score; });
  // The best few that a path reaches without passing him.
  int tried = 0;
  for (const Candidate& c : candidates) {
    // Path queries are limited to the 24 best candidates.
    if (++tried > 24) break;
    engine::NavMeshPath path;
    if (!BotWalker::Path(world_, entry, c.at, path)) continue;
    // Rejects long detours. For a spot 10 m away the path may be 19 m when fleeing and 28 m when
    // hiding.
    if (path.Length() > glm::distance(c.at, me) * (flee ? 1.6f : 2.5f) + 3.0f) continue;
    // A closed door on the way stops a runner.
    if (flee && BotWalker::ClosedDoorsOn(world_, path) > 0) continue;
    float nearest = 1e9f;
    for (size_t i = 1; i < path.corners.size(); ++i)
      nearest = std::min(nearest, ToSegment(him, path.corners[i - 1], path.corners[i]));
    // A path with one corner has no segments, so the loop above measured nothing and the corner
    // itself is used.
    if (path.corners.size() == 1) nearest = bot::Horizontal(him, path.corners[0]);
    if (nearest < (flee ? 4.0f : 3.0f)) continue;
    spot = c.at;
    return true;
  }
  return false;
}

// Chooses where to wait at the end. It places his eyes along the expected route to the prank and
// takes the reachable spot seen from the fewest of them, the nearest one on a tie.
bool Bot::PickHideFromWay(PlayerController& player, const engine::Vec3& prank, engine::Vec3& spot) {
  engine::NavMeshSystem& nav = engine::NavMeshSystem::Get(world_);
  const engine::Vec3 me = player.transform()->position();
  // Where he comes from: where he was last perceived, else in from the gate.
  engine::Vec3 from = watch_.position;
  bool onMesh = false;
  if (!watch_.everKnown && !BotWalker::Entry(world_, start_, from, onMesh)) return false;
  engine::NavMeshPath way;
  if (!BotWalker::Path(world_, from, prank, way)) return false;
  // His eyes along the way, a step apart.
  std::vector<engine::Vec3> eyes;
  for (size_t i = 1; i < way.corners.size(); ++i) {
    const engine::Vec3 a = way.corners[i - 1], b = way.corners[i];
    // A 4 m segment gets two samples, at 0 and 2 m. Its far end comes from the next segment, or
    // from the prank point added after the loop.
    const int steps = std::max(1, static_cast<int>(glm::distance(a, b) / 1.5f));
    for (int k = 0; k < steps; ++k) eyes.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps)) + engine::Vec3(0, 1.6f, 0));
  }
  eyes.push_back(prank + engine::Vec3(0, 1.6f, 0));
  engine::Vec3 entry;
  if (!BotWalker::Entry(world_, me, entry, onMesh)) return false;
  const engine::GameObject* mine = player.transform()->root()->gameObject();
  float best = 1e9f;
  // Radius 0 is the player's own place, tried once. It needs no path and wins when nothing on the
  // route sees it and it is clear of that route.
  for (float r : {0.0f, 2.0f, 3.5f, 5.0f, 7.0f, 9.0f, 12.0f})
    for (int k = 0; k < (r == 0 ? 1 : 24); ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / 24.0f;
      engine::Vec3 at;
      if (!nav.SamplePosition(me + engine::Vec3(std::cos(a), 0, std::sin(a)) * r, 1.0f, at)) continue;
      if (std::abs(at.y - me.y) > 1.5f) continue;
      int seen = 0;
      float nearest = 1e9f;
      for (const engine::Vec3& eye : eyes) {
        nearest = std::min(nearest, bot::Horizontal(eye, at));
        if (glm::distance(eye, at) < kHisRange && bot::Clear(world_, eye, at + engine::Vec3(0, kBodyHeight, 0), mine)) ++seen;
      }
      // A spot within 2 m of his route is out even if hidden, since he would walk right by it.
      if (nearest < 2.0f) continue;
      // One sighting costs 100, more than the widest ring can add in distance, so a hidden spot 12
      // m away beats a seen one underfoot.
      const float score = static_cast<float>(seen) * 100.0f + glm::distance(at, me);
      // Comparing scores first saves a path query for a spot that could not win.
      if (score >= best) continue;
      engine::NavMeshPath path;
      if (r > 0 && !BotWalker::Path(world_, entry, at, path)) continue;
      best = score;
      spot = at;
    }
  return best < 1e9f;
}

// Clears everything kept per goal. The zero phaseTime_ also tells WorkStep, after the last goal,
// that the final hiding place has not been looked for.
void Bot::NextGoal() {
  answered_ = false;
  heldBack_ = 0;
  ++goal_;
  ++stats_.goalsDone;
  phase_ = Phase::Walk;
  attempts_ = 0;
  goalTime_ = phaseTime_ = 0;
  walker_.Stop();
}

// Starts the same goal again from its walk. goalTime_ and heldBack_ are kept, so retries do not
// extend the goal's limits.
void Bot::Retry(const std::string& why) {
  walker_.Stop();
  phase_ = Phase::Walk;
  phaseTime_ = 0;
  if (++attempts_ >= kAttempts) Finish("failed", GoalText(goal_) + ": " + why);
}

void Bot::Poll(double deltaSeconds, engine::InputFrame& frame) {
  time_ += deltaSeconds;
  if (finished_) return;
  // Comes before the checks that can end the run, so a key pressed in the last frame is released
  // even then.
  if (!releaseKey_.empty()) {
    frame.keys.push_back({releaseKey_, false});
    releaseKey_.clear();
  }
  if (CheckEnd()) return;
  PlayerController* player = bot::Player(world_);
  GameplayManager* level = GameplayManager::Live(world_);
  if (!player || !level || !level->isGamePlaying || !level->currentLevelObject) {
    if (!checked_ && time_ > kLevelStartSeconds) Finish("failed", "level " + std::to_string(solution_.level) + " never started");
    return;
  }
  // Runs once, on the first frame the level is playable. A solution that names an object the level
  // lacks fails here rather than partway through.
  if (!checked_) {
    checked_ = true;
    const std::string missing = solution_.MissingObject(world_);
    if (!missing.empty()) {
      Finish("failed", "level " + std::to_string(solution_.level) + " has no object \"" + missing + "\"");
      return;
    }
    playFrom_ = time_;
    start_ = player->transform()->position();
    engine::Vec3 onMesh;
    // With no navmesh within 1 m of the start, he cannot walk there. Hiding and fleeing treat the
    // start as a haven only when this is true.
    startOffMesh_ = !engine::NavMeshSystem::Get(world_).SamplePosition(start_, 1.0f, onMesh);
    mode_ = Mode::Work;
  }
  stats_.seconds = time_ - playFrom_;
  if (stats_.seconds > kMostSeconds) {
    Finish("failed", "out of time at " + GoalText(goal_));
    return;
  }
  // A message in the way of play (a reward granted) is read and closed.
  if (DialogueOffers(world_, "Ok")) {
    // Taps at most every half second, so a dialogue that is slow to close is not tapped in each
    // frame.
    if (time_ - dismissedAt_ > 0.5) {
      frame.taps.push_back("Ok");
      dismissedAt_ = time_;
      // The reward of the offer taken: that goal is done.
      if (answered_ && goal_ < solution_.goals.size()) NextGoal();
    }
    // While the message is up the player stands still, and neither perception nor the current mode
    // advances.
    frame.stick = engine::Vec2(0, 0);
    return;
  }
  // The mode choice below uses this frame's view of him, so this has to run first.
  Perceive(*player);
  // Starts a mode afresh: the old route is dropped and the negative pickedAt_ makes the new mode
  // choose a spot at once.
  auto enter = [this, player](Mode mode) {
    const engine::Vec3 p = player->transform()->position();
    engine::Log::Debug("bot", "t=", stats_.seconds, " ", mode == Mode::Flee ? "flee" : "hide", " at (", p.x, ", ", p.y, ", ",
                       p.z, "), scientist ", watch_.distance, " m", watch_.inView ? " in view" : "",
                       watch_.heard ? " heard" : "");
    mode_ = mode;
    walker_.Stop();
    walker_.SetHurry(mode == Mode::Flee);
    pickedAt_ = -1;
    atSpot_ = false;
    modeTime_ = 0;
    calmFor_ = 0;
  };
  if (watch_.chasing) {
    if (mode_ != Mode::Flee) enter(Mode::Flee);
  } else if (mode_ == Mode::Flee) {
    enter(Mode::Hide);
    // Makes the coming hide wait longer before it counts as over.
    afterChase_ = true;
  } else if (mode_ == Mode::Work && InDanger()) {
    enter(Mode::Hide);
  }
  modeTime_ += deltaSeconds;
  switch (mode_) {
    case Mode::WaitLevel: return;
    case Mode::Work: WorkStep(deltaSeconds, *player, frame); return;
    case Mode::Hide: HideStep(deltaSeconds, *player, frame); return;
    case Mode::Flee: FleeStep(deltaSeconds, *player, frame); return;
  }
}

void Bot::HideStep(double deltaSeconds, PlayerController& player, engine::InputFrame& frame) {
  bool pick = pickedAt_ < 0;
  // A spot is given up when he is in view and could see it, but not within 0.75 s of the last
  // choice, so the bot does not dither between spots.
  if (!pick && time_ - pickedAt_ > 0.75 && watch_.inView && VisibleFromHim(spot_, player)) pick = true;
  const bool inHaven = startOffMesh_ && bot::Horizontal(player.transform()->position(), start_) <= 1.5f;
  // Already in the haven and unseen: staying put counts as having reached the spot, with no route
  // planned.
  if (pick && inHaven && !watch_.inView) {
    pickedAt_ = time_;
    atSpot_ = true;
  } else if (pick) {
    pickedAt_ = time_;
    // Out past the gate, where he cannot follow, when the way out does not pass him; else out of his sight nearby.
    if (startOffMesh_ && walker_.PlanTo(start_) && PathClearOfHim(walker_.corners(), 4.0f) &&
        walker_.Remaining() < kFarthestHaven) {
      spot_ = start_;
      atSpot_ = false;
    } else {
      // If no spot can be found or reached, the player stays where he is and counts as hidden
      // there.
      atSpot_ = !(PickSpot(player, false, spot_) && walker_.PlanTo(spot_));
    }
  }
  if (!atSpot_) {
    // A failed walk ends the same way as an arrival, and the wait goes on from wherever it
    // stopped.
    if (walker_.Poll(deltaSeconds, frame) != BotWalker::Progress::Running) atSpot_ = true;
  } else {
    frame.stick = engine::Vec2(0, 0);
  }
  // A scientist who is heard but not coming closer still counts as calm. A single frame that is
  // not calm sets the timer back to 0.
  const bool calm = !InDanger() && !watch_.inView && (!watch_.heard || watch_.distance >= watch_.distanceBefore);
  calmFor_ = calm ? calmFor_ + deltaSeconds : 0;
  // After a chase he stands about where he lost the player, and outside the player waits for quiet
  // inside: give him time to go his way.
  const double settle = afterChase_ ? kAfterChaseSeconds : inHaven ? kHavenQuietSeconds : 1.5;
  // Hiding ends in one of three ways: calm for the settle time at the spot, calm for 3 s even on
  // the way there if this is neither after a chase nor in the haven, or 40 s in total. Work then
  // resumes with a new walk, because the hiding route leads elsewhere.
  if ((atSpot_ && calmFor_ > settle) || (!afterChase_ && !inHaven && calmFor_ > 3) || modeTime_ > kLongestHide) {
    afterChase_ = false;
    mode_ = Mode::Work;
    walker_.Stop();
    phase_ = Phase::Walk;
    phaseTime_ = 0;
  }
}

// Measures against his last known position. A path with fewer than two corners has no segments and
// counts as clear.
bool Bot::PathClearOfHim(const std::vector<engine::Vec3>& corners, float margin) const {
  for (size_t i = 1; i < corners.size(); ++i)
    if (ToSegment(watch_.position, corners[i - 1], corners[i]) < margin) return false;
  return true;
}

void Bot::FleeStep(double deltaSeconds, PlayerController& player, engine::InputFrame& frame) {
  // He keeps moving, so the escape is chosen again every second, or at once when there is no
  // route.
  if (pickedAt_ < 0 || time_ - pickedAt_ > 1.0 || !walker_.planned()) {
    pickedAt_ = time_;
    // Out past the gate, off the navmesh he walks on, he cannot follow; else away from him.
    const bool haven = startOffMesh_ && bot::Horizontal(player.transform()->position(), start_) > 1.0f &&
                       walker_.PlanTo(start_) && PathClearOfHim(walker_.corners(), 3.0f);
    // A route to the start that was turned down for passing him may still sit in the walker. It is
    // replaced here or dropped, so it can't be followed by mistake.
    if (!haven && !(PickSpot(player, true, spot_) && walker_.PlanTo(spot_))) walker_.Stop();
  }
  if (startOffMesh_ && bot::Horizontal(player.transform()->position(), start_) <= 1.0f) {
    frame.stick = engine::Vec2(0, 0);
    return;
  }
  if (walker_.planned()) {
    // On arrival the next frame chooses again instead of waiting out the second.
    if (walker_.Poll(deltaSeconds, frame) == BotWalker::Progress::Arrived) pickedAt_ = -1;
    return;
  }
  // Nowhere planned: straight away from him.
  const engine::Vec3 me = player.transform()->position();
  // Mirrors his position through the player: with him at x 3 and the player at x 5, the point is
  // at x 7. Eye height is used for y below, so the view stays level while running.
  const engine::Vec3 away = me + (me - watch_.position);
  BotWalker::TurnToward(player, engine::Vec3(away.x, bot::Eye(player).y, away.z), true, frame);
  frame.stick = engine::Vec2(0, 1);
}

void Bot::WorkStep(double deltaSeconds, PlayerController& player, engine::InputFrame& frame) {
  if (goal_ >= solution_.goals.size()) {
    // Everything is done and he is on his way to the prank: away from it, out of its sight, and wait.
    if (!walker_.planned() && phaseTime_ == 0) {
      // A nonzero phaseTime_ marks the search as done, so the costly PickHideFromWay does not run
      // each frame. Leaving a hide sets it to 0, which allows a new search.
      phaseTime_ = deltaSeconds;
      GameplayManager* level = GameplayManager::Live(world_);
      engine::Transform* prank = level ? level->objectiveTransform.Get() : nullptr;
      engine::Vec3 spot;
      if (prank && PickHideFromWay(player, prank->position(), spot)) walker_.PlanTo(spot);
    }
    if (walker_.planned()) {
      if (walker_.Poll(deltaSeconds, frame) != BotWalker::Progress::Running) walker_.Stop();
    } else {
      frame.stick = engine::Vec2(0, 0);
    }
    return;
  }
  const BotGoal& goal = solution_.goals[goal_];
  // The goal clocks advance only here, so time spent hiding or fleeing is not charged to the goal.
  goalTime_ += deltaSeconds;
  phaseTime_ += deltaSeconds;
  if (goalTime_ > kGoalSeconds) {
    Finish("failed", GoalText(goal_) + ": not done after " + std::to_string(static_cast<int>(kGoalSeconds)) + " s");
    return;
  }
  switch (goal.kind) {
    case BotGoalKind::Wait:
      frame.stick = engine::Vec2(0, 0);
      // Uses goalTime_, which survives an interruption, so seconds already waited still count
      // after a hide. The Hide goal below uses phaseTime_ and starts its stay again.
      if (goalTime_ >= goal.seconds) NextGoal();
      return;
    case BotGoalKind::Throw:
      // For Throw and Select, Walk just means "not acted yet". The input goes out in one frame,
      // and Settle gives the game a second to react.
      if (phase_ == Phase::Walk) {
        Press(engine::TouchControls::kThrow.data(), frame);
        phase_ = Phase::Settle;
        phaseTime_ = 0;
      } else if (phaseTime_ >= kSettleSeconds) {
        NextGoal();
      }
      return;
    case BotGoalKind::Select:
      frame.stick = engine::Vec2(0, 0);
      if (phase_ == Phase::Walk) {
        frame.taps.push_back("InLevelUI/ControlPanel/InventoryPanel/Slots/" + std::to_string(goal.slot));
        phase_ = Phase::Settle;
        phaseTime_ = 0;
      } else if (phaseTime_ >= kSettleSeconds) {
        NextGoal();
      }
      return;
    case BotGoalKind::Hide: {
      if (phase_ == Phase::Walk) {
        engine::GameObject* at = goal.object.empty() ? nullptr : BotSolution::FindObject(world_, goal.object, true);
        // A goal without an object, or whose object is not found, hides at the start point.
        const engine::Vec3 where = at ? at->transform()->position() : start_;
        if (!walker_.planned() && !walker_.PlanTo(where)) {
          Retry("no path there");
          return;
        }
        // Where the walk stops, whether by arrival or failure, is where the stay begins.
        if (walker_.Poll(deltaSeconds, frame) != BotWalker::Progress::Running) {
          phase_ = Phase::Settle;
          phaseTime_ = 0;
        }
        return;
      }
      frame.stick = engine::Vec2(0, 0);
      if (phaseTime_ >= goal.seconds) NextGoal();
      return;
    }
    default: break;
  }
  // Goto, Look, Pickup, Use, Operate: the object first.
  engine::GameObject* target = BotSolution::FindObject(world_, goal.object, true);
  if (!target) {
    frame.stick = engine::Vec2(0, 0);
    // Allows 5 s for the object to appear before this counts as a failed attempt.
    if (phaseTime_ > 5) Retry("no active object of that name");
    return;
  }
  switch (phase_) {
    case Phase::Walk: {
      // Already in sight (the next use of the same thing): no walk.
      if (goal.kind != BotGoalKind::Goto && player.objectInSight.Get() == target) {
        phase_ = Phase::Aim;
        phaseTime_ = 0;
        return;
      }
      // A look first tries from where the player stands.
      if (goal.kind == BotGoalKind::Look && attempts_ == 0) {
        // If aiming from here fails, Retry raises attempts_, so the next try walks. This first
        // look therefore uses up one of the four attempts.
        phase_ = Phase::Aim;
        phaseTime_ = 0;
        return;
      }
      if (!walker_.planned() && !walker_.PlanToSee(*target)) {
        frame.stick = engine::Vec2(0, 0);
        Retry("no path to a spot from which it can be seen");
        return;
      }
      // Heard near the way ahead: wait where the player stands (out of his sight, or he would have
      // seen him) until he has gone on, and plan the way again from here.
      if (watch_.heard && !watch_.chasing && heldBack_ < kLongestHoldBack &&
          !PathClearOfHim(walker_.corners(), kWayClearance)) {
        frame.stick = engine::Vec2(0, 0);
        heldBack_ += deltaSeconds;
        // Plans again about once a second while waiting, as another route may be clear of him.
        // Once the goal's 12 s are used up the walk goes on regardless.
        if ((replanIn_ -= deltaSeconds) <= 0) {
          replanIn_ = 1;
          walker_.PlanToSee(*target);
        }
        return;
      }
      const BotWalker::Progress progress = walker_.Poll(deltaSeconds, frame);
      if (progress == BotWalker::Progress::Failed) {
        Retry("stuck on the way");
      } else if (progress == BotWalker::Progress::Arrived) {
        if (goal.kind == BotGoalKind::Goto) {
          NextGoal();
          return;
        }
        phase_ = Phase::Aim;
        phaseTime_ = 0;
      }
      return;
    }
    case Phase::Aim:
      frame.stick = engine::Vec2(0, 0);
      // Relies on the game's own sight result rather than on the angle, so the key is pressed only
      // after the player has the target in sight. For a Look goal that is already enough.
      if (player.objectInSight.Get() == target) {
        if (goal.kind == BotGoalKind::Look) {
          NextGoal();
          return;
        }
        phase_ = Phase::Press;
        phaseTime_ = 0;
        return;
      }
      if (phaseTime_ > kAimSeconds) {
        engine::GameObject* sight = player.objectInSight.Get();
        // Reports what the ray met instead, which shows whether something blocks the target or the
        // aim missed.
        Retry("the sight ray meets " + (sight ? sight->name() : std::string("nothing")));
        return;
      }
      BotWalker::TurnToward(player, target->transform()->position(), true, frame);
      return;
    case Phase::Press:
      frame.stick = engine::Vec2(0, 0);
      Press(engine::TouchControls::kUse.data(), frame);
      phase_ = Phase::Settle;
      phaseTime_ = 0;
      return;
    case Phase::Settle: {
      frame.stick = engine::Vec2(0, 0);
      if (!goal.answer.empty() && !answered_) {
        // The offer the object makes is taken; the reward comes when the ad has played.
        if (DialogueOffers(world_, goal.answer)) {
          frame.taps.push_back(goal.answer);
          // Remembering the answer keeps the offer from being tapped twice. It also lets Poll
          // count the goal as done when the reward message appears, possibly before the wait below
          // is over.
          answered_ = true;
          phaseTime_ = 0;
        } else if (phaseTime_ > kAimSeconds) {
          // No offer: it was taken already (before a chase broke the wait for its reward).
          NextGoal();
        }
        return;
      }
      // Waits 8 s after an accepted offer, otherwise 1 s, before the result is judged.
      if (phaseTime_ < (answered_ ? kRewardSeconds : kSettleSeconds)) return;
      if (goal.kind == BotGoalKind::Pickup) {
        // Picked up: in the hand or the inventory, or gone from where it stood.
        InventoryController* inventory = Inventory(world_);
        // Items are compared by plain name, so the path in the goal is cut to its last part.
        const std::string name = LastName(goal.object);
        const bool held = inventory && (std::find(inventory->assignedItem.begin(), inventory->assignedItem.end(), name) !=
                                            inventory->assignedItem.end() ||
                                        (inventory->objectInHand && inventory->objectInHand->name() == name));
        // Sharing the player's root means the object now hangs on the player, which counts as
        // picked up.
        const bool gone = !target->activeInHierarchy() || target->transform()->root() == player.transform()->root();
        if (!held && !gone) {
          Retry("not picked up");
          return;
        }
      }
      NextGoal();
      return;
    }
  }
}

}  // namespace game
