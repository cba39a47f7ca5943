/*
 * Checks when the threat trigger reports the player in range, by moving the scientist rather than
 * the player. The fixture starts the game, hangs its own trigger object under the scientist and
 * links it with his EnemyAI both ways. The tests then place him near or far, let two ticks pass
 * and read isInRange.
 */
#include <gtest/gtest.h>

#include "../gameplay/PlayerFixture.h"
#include "enemy/EnemyAI.h"
#include "enemy/ThreatRange.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/SphereCollider.h"

namespace game {
namespace {

class ThreatRangeTest : public testing::PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    manager->StartGame();
    Tick();
    engine::GameObject* scientist = manager->enemyCharacter.Get();
    enemy = scientist->GetComponent<EnemyAI>();
    engine::GameObject* rangeObject = world.CreateGameObject("ThreatRange", scientist->transform());
    // The object stays inactive until collider, range and both references are in place, so it
    // never runs half wired.
    rangeObject->SetActive(false);
    rangeObject->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    range = rangeObject->AddComponent<ThreatRange>();
    range->enemyController = enemy;
    enemy->threatRange = range;
    rangeObject->SetActive(true);
  }

  void PlaceScientist(const engine::Vec3& at) {
    manager->enemyCharacter->transform()->SetPosition(at);
    Tick(2);
  }

  EnemyAI* enemy = nullptr;
  ThreatRange* range = nullptr;
};

TEST_F(ThreatRangeTest, ThePlayerIsInRangeWhileInsideTheTrigger) {
  PlaceScientist(kPlayerStart + engine::Vec3(0, 0.5f, 0));
  EXPECT_TRUE(range->isInRange);
  PlaceScientist(kPlayerStart + engine::Vec3(20, 0, 0));
  EXPECT_FALSE(range->isInRange);
}

TEST_F(ThreatRangeTest, AScientistWhoCaughtThePlayerOrReachedAPrankNoLongerCounts) {
  for (EnemyState state : {EnemyState::Attacking, EnemyState::Completed, EnemyState::Failed}) {
    SCOPED_TRACE(std::string(engine::EnumName(state)));
    enemy->enemyState = state;
    PlaceScientist(kPlayerStart + engine::Vec3(0, 0.5f, 0));
    EXPECT_FALSE(range->isInRange);
    // Ending each round 20 units away means the next state is set before he comes near again.
    PlaceScientist(kPlayerStart + engine::Vec3(20, 0, 0));
  }
}

}  // namespace
}  // namespace game
