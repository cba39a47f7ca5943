/*
 * Walks a menu character round a list of points and stops him for an animation where a trigger he
 * leaves carries one of two tags. Update moves him toward target and, on arrival, takes the next
 * point. OnTriggerExit sets speed to 0 and, through Pause, starts a clip and schedules
 * BackToNormal, which gives the speed back. isPlaying spans that time, so triggers left during a
 * pause are ignored.
 */
#include "menus/EnemyAIMenu.h"

#include <array>
#include <string_view>

#include "core/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/Collider.h"

namespace game {

namespace {
// OnTriggerExit draws its index with Range(0, 5), so that bound has to change along with this
// list.
constexpr std::array<const char*, 5> kIdleAnimations = {"Idea", "ChinItching", "HandTest", "Sleep",
                                                        "ENEMY_ANNOYEDBYFLY"};
}

// The two operations carry the same strings that Invoke is given below; a rename has to change
// both places.
void EnemyAIMenu::Describe(engine::TypeBuilder<EnemyAIMenu>& t) {
  t.Field("speed", &EnemyAIMenu::speed)
      .Field("randomPoints", &EnemyAIMenu::randomPoints)
      .Field("target", &EnemyAIMenu::target)
      .Field("thinkTarget", &EnemyAIMenu::thinkTarget)
      .Field("head", &EnemyAIMenu::head)
      .Field("animator", &EnemyAIMenu::animator)
      .Field("rightFoot", &EnemyAIMenu::rightFoot)
      .Field("leftFoot", &EnemyAIMenu::leftFoot)
      .Field("i", &EnemyAIMenu::i)
      .Operation("BackToNormal", &EnemyAIMenu::BackToNormal)
      .Operation("OpenEyes", &EnemyAIMenu::OpenEyes);
}

void EnemyAIMenu::Awake() {
  // Point 0 is the first goal, which fits i starting at 1: the first arrival then picks point 1.
  if (!randomPoints.empty() && randomPoints[0]) target = randomPoints[0]->transform();
  Face(target.Get());
}

void EnemyAIMenu::Face(const engine::Transform* point) {
  if (!point) return;
  engine::Vec3 at = point->position();
  at.y = transform()->position().y;  // he turns, he does not tip over
  // A point practically at his own position gives no direction to look in, so he keeps his
  // heading.
  if (glm::length(at - transform()->position()) > 1e-4f) transform()->LookAt(at);
}

void EnemyAIMenu::Update() {
  if (GameManager* manager = GameManager::Registered(world())) {
    const GameState state = manager->GetCurrentGameState();
    const bool feet = state == GameState::MainMenu || state == GameState::None;
    for (engine::Ref<engine::GameObject>* foot : {&rightFoot, &leftFoot})
      if (*foot && (*foot)->activeSelf() != feet) (*foot)->SetActive(feet);
    // Nobody sees the room during a level: he waits, and draws nothing from the level's random
    // sequence meanwhile.
    if (state == GameState::GamePlay) return;
  }
  engine::Transform* goal = target.Get();
  if (!goal) return;
  const engine::Vec3 here = transform()->position();
  const engine::Vec3 to = goal->position() - here;
  const float distance = glm::length(to);
  const float step = speed * static_cast<float>(world().time().deltaTime());
  // The last step lands exactly on the goal instead of passing it: at speed 1.5 a 0.02 s frame
  // gives a step of 0.03, so a remaining 0.02 snaps. This branch also keeps a distance of 0 from
  // being divided by.
  transform()->SetPosition(distance <= step ? goal->position() : here + to / distance * step);
  if (glm::length(goal->position() - transform()->position()) > 0.001f || randomPoints.empty()) return;
  // With five points and i at 4, next is 4 and i wraps to 0. An empty entry leaves target as it
  // was, so the following frame finds him still arrived and tries the point after it.
  const size_t next = static_cast<size_t>(i) % randomPoints.size();
  if (randomPoints[next]) target = randomPoints[next]->transform();
  i = static_cast<int>((next + 1) % randomPoints.size());
  Face(target.Get());
}

void EnemyAIMenu::OnTriggerExit(engine::Collider& other) {
  if (isPlaying) return;
  if (other.gameObject()->CompareTag("ChinThink")) {
    speed = 0;
    Face(thinkTarget.Get());
    // Without an animator the length is 0, and BackToNormal is scheduled with no delay.
    const double length = animator ? animator->GetClipLength("ChinThinking") : 0;
    Pause("ChinThinking", length);
  } else if (other.gameObject()->CompareTag("RandomAnim")) {
    const char* chosen = kIdleAnimations[static_cast<size_t>(world().random().Range(0, 5))];
    speed = 0;
    const double length = animator ? animator->GetClipLength(chosen) : 0;
    Pause(chosen, length);
    if (std::string_view(chosen) == "Sleep") {
      // The eyes open again on their own timer, independent of the clip's length that ends the
      // pause.
      if (head) head->SetBlendShapeWeight(0, 100);
      Invoke("OpenEyes", kEyesClosedSeconds);
    }
  }
}

void EnemyAIMenu::Pause(const char* state, double seconds) {
  isPlaying = true;
  if (animator) animator->Play(state);
  Invoke("BackToNormal", seconds);
}

void EnemyAIMenu::OpenEyes() {
  if (head) head->SetBlendShapeWeight(0, 0);
}

void EnemyAIMenu::BackToNormal() {
  speed = kSpeed;
  // He may have been turned to thinkTarget, so he has to face his goal again before walking on.
  Face(target.Get());
  isPlaying = false;
}

}  // namespace game
