/*
 * Poses a small head, eye and lid hierarchy through blend shape weights and compares the child
 * transforms with values worked out by hand. A shape lists parts by their path under the
 * renderer's object, each with a position offset and a scale factor, and the weight from 0 to 100
 * blends from the rest pose to that target. The fixture covers weights set at run time, unknown
 * names and cloning, while the last test covers weights stored before the object wakes. All of
 * them rest on one rule: the rest pose is kept apart from the current transforms, so weight 0 can
 * bring it back.
 */
#include "platform/graphics/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace engine {
namespace {

// Blended poses are float arithmetic, so they are compared by distance and not bit for bit.
bool Near(const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-5f; }

/// A head whose one blend shape drops the eyelid over the eye and flattens the eye.
class SkinnedMeshRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    head = world.CreateGameObject("Head");
    eye = world.CreateGameObject("Eye", head->transform())->transform();
    eye->SetLocalPosition({0, 0.2f, -0.1f});
    eye->SetLocalScale({0.06f, 0.05f, 0.03f});
    lid = world.CreateGameObject("Lid", eye)->transform();
    lid->SetLocalPosition({0, 0.5f, 0});
    renderer = head->AddComponent<SkinnedMeshRenderer>();
    // The offset is added to the rest position and the factor multiplies the rest scale. "Smile"
    // names a part that is not in the hierarchy, for the test of skipped parts.
    renderer->blendShapes = {{"EyesClosed", {{"Eye", {0, 0, 0}, {1, 0.1f, 1}}, {"Eye/Lid", {0, -0.5f, 0}, {1, 1, 1}}}},
                             {"Smile", {{"Missing"}}}};
  }
  World world;
  GameObject* head = nullptr;
  Transform* eye = nullptr;
  Transform* lid = nullptr;
  SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinnedMeshRendererTest, WeightMovesThePartsFromRestToTheTargetPose) {
  struct Case {
    float weight, stored, eyeScaleY, lidY;
  };
  // At weight 50 the eye's factor is halfway from 1 to 0.1, so 0.05 * 0.55 = 0.0275, and the lid
  // sits at 0.5 - 0.5 * 0.5 = 0.25. The cases run on one renderer in turn, so each pose must come
  // from the rest pose and not from the one before.
  for (const Case c : {Case{100, 100, 0.005f, 0}, Case{50, 50, 0.0275f, 0.25f}, Case{0, 0, 0.05f, 0.5f},
                       Case{150, 100, 0.005f, 0}, Case{-20, 0, 0.05f, 0.5f}}) {
    SCOPED_TRACE(c.weight);
    renderer->SetBlendShapeWeight(0, c.weight);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), c.stored);
    EXPECT_TRUE(Near(eye->localScale(), {0.06f, c.eyeScaleY, 0.03f}));
    EXPECT_TRUE(Near(eye->localPosition(), {0, 0.2f, -0.1f})) << "a shape without an offset keeps the position";
    EXPECT_TRUE(Near(lid->localPosition(), {0, c.lidY, 0}));
  }
}

TEST_F(SkinnedMeshRendererTest, UnknownShapesAndPartsAreSkipped) {
  EXPECT_EQ(renderer->GetBlendShapeIndex("EyesClosed"), 0);
  EXPECT_EQ(renderer->GetBlendShapeIndex("Frown"), -1);
  renderer->SetBlendShapeWeight(5, 100);  // no shape: the weight is kept, nothing moves
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(5), 100);
  // Storing a weight at index 5 leaves the indices below it that were not set at 0.
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(4), 0);
  renderer->SetBlendShapeWeight(1, 100);  // its part does not exist
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 100);
  EXPECT_TRUE(Near(eye->localScale(), {0.06f, 0.05f, 0.03f}));
}

TEST_F(SkinnedMeshRendererTest, ACopyPosesItsOwnPartsWithTheWeightItWasCopiedWith) {
  renderer->SetBlendShapeWeight(0, 100);
  // The clone's eye already has the closed scale 0.005. Taking that as its rest pose would leave
  // the copy unable to open its eyes.
  GameObject* copy = world.Instantiate(*head);
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->GetBlendShapeWeight(0), 100);
  copied->SetBlendShapeWeight(0, 0);
  Transform* copiedEye = copy->transform()->Find("Eye");
  ASSERT_NE(copiedEye, nullptr);
  // The copy was cloned with closed eyes; opening them restores the rest pose, on the copy only.
  EXPECT_TRUE(Near(copiedEye->localScale(), {0.06f, 0.05f, 0.03f}));
  EXPECT_TRUE(Near(copy->transform()->Find("Eye/Lid")->localPosition(), {0, 0.5f, 0}));
  EXPECT_TRUE(Near(eye->localScale(), {0.06f, 0.005f, 0.03f}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Weights given before the object wakes (as content gives them) pose the parts when it wakes.
TEST(SkinnedMeshRendererWakeTest, GivenWeightsApplyWhenTheObjectWakes) {
  World world;
  GameObject* root = world.CreateGameObject("Root");
  // An inactive parent keeps the head asleep, so shapes and weights can be filled in before the
  // renderer wakes.
  root->SetActive(false);
  GameObject* head = world.CreateGameObject("Head", root->transform());
  Transform* eye = world.CreateGameObject("Eye", head->transform())->transform();
  auto* renderer = head->AddComponent<SkinnedMeshRenderer>();
  renderer->blendShapes = {{"EyesClosed", {{"Eye", {0, 0, 0}, {1, 0.5f, 1}}}}};
  renderer->blendShapeWeights = {250};
  EXPECT_FLOAT_EQ(eye->localScale().y, 1) << "asleep until it wakes";
  root->SetActive(true);
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 100) << "clamped";
  EXPECT_FLOAT_EQ(eye->localScale().y, 0.5f);
  renderer->SetBlendShapeWeight(0, 0);
  EXPECT_FLOAT_EQ(eye->localScale().y, 1) << "the rest pose was taken before the given weight applied";
}

}  // namespace
}  // namespace engine
