// The scientist's and the dog's figures as the game creates them from their templates: the
// animator states the behaviour plays, the poses a player reads them by, the eyes and the bark.
#include <gtest/gtest.h>

#include <string>

#include "../gameplay/PlayWorld.h"
#include "enemy/EnemyAI.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/Animator.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/services/audio/AudioEvents.h"
#include "platform/services/audio/RecordingAudio.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

class FigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gameplay_testing::PrepareContentWorld(world, loader);
    auto backend = std::make_unique<engine::RecordingAudio>();
    audio = backend.get();
    engine::AudioEvents::Install(world, std::move(backend))
        .LoadBanks(engine::ContentLoader::DefaultRoot() / "audio" / "Banks.json");
    scientist = loader.InstantiateTemplate("gameplay/Scientist");
    dog = loader.InstantiateTemplate("gameplay/Dog");
    ASSERT_NE(scientist, nullptr);
    ASSERT_NE(dog, nullptr);
    // Only the figures: no level for his behaviour or their agents to act in.
    if (auto* ai = scientist->GetComponent<EnemyAI>()) ai->SetEnabled(false);
    for (engine::GameObject* o : {scientist, dog})
      if (auto* agent = o->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
    animator = scientist->GetComponent<engine::Animator>();
    dogAnimator = dog->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(dogAnimator, nullptr);
    Tick(1);
  }

  void Tick(int frames) { gameplay_testing::TickFrames(world, frames, kFrame); }
  void Run(double seconds) { Tick(static_cast<int>(seconds / kFrame + 0.5)); }

  engine::Vec3 At(const char* path) const {
    const engine::Transform* t = scientist->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->position() : engine::Vec3(0);
  }
  engine::Vec3 Hand(char side) const {
    return At((std::string("Model/Hips/Spine/Shoulder") + side + "/Elbow" + side + "/Hand").c_str());
  }
  engine::Vec3 Head() const { return At("Model/Hips/Spine/Neck/Head/Skull"); }

  engine::World world;
  engine::ContentLoader loader{world};
  engine::RecordingAudio* audio = nullptr;
  engine::GameObject* scientist = nullptr;
  engine::GameObject* dog = nullptr;
  engine::Animator* animator = nullptr;
  engine::Animator* dogAnimator = nullptr;
};

// Every state his behaviour plays by name has a clip of that name (the wait after it is its length).
TEST_F(FigureTest, EveryStateTheBehaviourPlaysHasItsClip) {
  for (const char* state : {"ENEMY_ALERT", "Sleep", "Idea", "HandTest", "RotatingKnob", "ChinItching", "PlayingPiano",
                            "EnemyAlert", "PointingOut", "GettingTired", "ENEMY_CATCH", "GettingAngry", "HeadHitFall",
                            "SleepFreeze"}) {
    SCOPED_TRACE(state);
    EXPECT_GT(animator->GetClipLength(state), 0.5);
    EXPECT_TRUE(animator->Play(state));
    Tick(2);
    EXPECT_EQ(animator->GetCurrentStateName(), state);
  }
  EXPECT_TRUE(animator->HasParameter("Velocity"));
  EXPECT_TRUE(animator->HasParameter("CancelActivity"));
}

TEST_F(FigureTest, SpeedWalksAndRunsHimAndCancellingAnActivityReturnsToIdle) {
  struct Step {
    float velocity;
    const char* state;
  };
  for (const Step s : {Step{0, "Idle"}, Step{2, "Walk"}, Step{5.5f, "Run"}, Step{3, "Walk"}, Step{0, "Idle"}}) {
    animator->SetFloat("Velocity", s.velocity);
    Tick(2);
    EXPECT_EQ(animator->GetCurrentStateName(), s.state) << s.velocity;
  }
  animator->Play("ChinItching");
  Tick(30);
  EXPECT_EQ(animator->GetCurrentStateName(), "ChinItching") << "an activity holds until cancelled";
  animator->SetTrigger("CancelActivity");
  Tick(1);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  // Cancelled while walking he walks on; the trigger is used up either way.
  animator->SetFloat("Velocity", 2);
  Tick(2);
  animator->SetTrigger("CancelActivity");
  Tick(1);
  EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
  animator->SetFloat("Velocity", 0);
  Tick(2);
  animator->Play("Idea");
  Tick(5);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idea") << "no cancel left over for the next activity";
  // Pointing ends by itself: the chase then runs on the speed.
  animator->Play("PointingOut");
  Run(animator->GetClipLength("PointingOut") + 0.1);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

// The poses say what he does: the walk moves his feet, pointing raises his arm at the player in
// front of him, the catch holds the player up to his face, asleep he sits on the floor.
TEST_F(FigureTest, PosesShowWhatHeDoes) {
  const engine::Vec3 restHand = Hand('R');
  const float restHead = Head().y;
  EXPECT_GT(restHead, 1.7f) << "a tall man";
  EXPECT_LT(restHand.y, 1.1f) << "arms down at rest";

  animator->SetFloat("Velocity", 2);
  float minGap = 1e9f, maxGap = -1e9f;
  for (int i = 0; i < 60; ++i) {
    Tick(1);
    const float gap = At("Model/Hips/LegL/KneeL/Shoe").z - At("Model/Hips/LegR/KneeR/Shoe").z;
    minGap = std::min(minGap, gap);
    maxGap = std::max(maxGap, gap);
  }
  EXPECT_GT(maxGap - minGap, 0.4f) << "each foot passes the other while walking";
  animator->SetFloat("Velocity", 0);

  animator->Play("PointingOut");
  Run(0.4);
  const engine::Vec3 pointing = Hand('R');
  EXPECT_LT(pointing.z, -0.5f) << "the arm points ahead (-Z)";
  EXPECT_GT(pointing.y, 1.4f) << "at shoulder height";

  animator->Play("ENEMY_CATCH");
  Run(2.0);  // the catch camera's second pose: the player is held at the hand target
  const engine::Vec3 held = At("HandTarget") + engine::Vec3(0, 0.6f, 0);  // the player's chest
  for (char side : {'L', 'R'}) EXPECT_LT(glm::length(Hand(side) - held), 0.3f) << side;

  animator->Play("Sleep");
  Run(animator->GetClipLength("Sleep"));
  EXPECT_LT(Head().y, 1.2f) << "he sits on the floor";
  EXPECT_TRUE(scientist->transform()->Find("Model/Hips/Spine/Neck/Head/Zzz")->gameObject()->activeSelf());
  animator->SetTrigger("CancelActivity");
  Tick(2);
  EXPECT_FALSE(scientist->transform()->Find("Model/Hips/Spine/Neck/Head/Zzz")->gameObject()->activeSelf())
      << "the next state hides what the last one showed";
  EXPECT_NEAR(Head().y, restHead, 0.05f);
}

TEST_F(FigureTest, BlendShapeZeroClosesHisEyes) {
  engine::Transform* head = scientist->transform()->Find("Model/Hips/Spine/Neck/Head");
  auto* face = head->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(face, nullptr);
  engine::Transform* eye = head->Find("EyeL");
  const float open = eye->localScale().y;
  face->SetBlendShapeWeight(0, 100);
  Tick(30);  // his clips leave the eyes alone
  EXPECT_LT(eye->localScale().y, open * 0.2f);
  face->SetBlendShapeWeight(0, 0);
  EXPECT_FLOAT_EQ(eye->localScale().y, open);
}

TEST_F(FigureTest, TheDogWalksRunsAndBarksAtTheCatch) {
  for (const auto& [velocity, state] : {std::pair{2.0f, "Walk"}, {5.5f, "Run"}, {0.0f, "Idle"}}) {
    dogAnimator->SetFloat("Velocity", velocity);
    Tick(3);
    EXPECT_EQ(dogAnimator->GetCurrentStateName(), state);
  }
  audio->Clear();
  dogAnimator->SetTrigger("Catch");
  Run(2.0);
  EXPECT_EQ(dogAnimator->GetCurrentStateName(), "Bark");
  EXPECT_GE(audio->StartsOf("event:/Gameplay/Dog_Bark"), 4u) << "two woofs a pass, for as long as the catch lasts";
}

}  // namespace
}  // namespace game
