/*
 * Builds a small world, hashes it with HashState, applies one change and hashes it again, to pin
 * which part of the StateDigest each kind of change may touch. Both directions count: the expected
 * part must differ and the others must stay equal. A second test builds two separate worlds the
 * same way and expects equal digests.
 */
#include "app/StateHash.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/RectTransform.h"

namespace app {
namespace {

// A small world: a character, a prop under it, and an interface widget.
struct Fixture {
  // The member order matters: the objects below are created from world in their initialisers, and
  // prop needs character's transform, so world comes first and character before prop.
  engine::World world;
  engine::GameObject* character = world.CreateGameObject("Scientist");
  engine::GameObject* prop = world.CreateGameObject("Cup", character->transform());
  engine::GameObject* widget = world.CreateGameObject("HintLabel");
  Fixture() {
    widget->AddComponent<engine::RectTransform>();
    world.Tick(1.0 / 60.0);
  }
};

TEST(StateHash, EachChangeShowsInItsPart) {
  struct Case {
    const char* change;
    std::function<void(Fixture&)> apply;
    bool time, random, objects;
  };
  const Case cases[] = {
      {"a frame", [](Fixture& f) { f.world.Tick(1.0 / 60.0); }, true, false, false},
      {"a random draw", [](Fixture& f) { f.world.random().Range(0, 10); }, false, true, false},
      {"a move", [](Fixture& f) { f.character->transform()->SetLocalPosition({0, 0, 0.001f}); }, false, false, true},
      {"a child's turn",
       [](Fixture& f) { f.prop->transform()->SetLocalRotation(engine::Quat(0.999f, 0, 0.0447f, 0)); }, false, false,
       true},
      {"an object hidden", [](Fixture& f) { f.prop->SetActive(false); }, false, false, true},
      {"a renamed object", [](Fixture& f) { f.prop->SetName("Mug"); }, false, false, true},
      {"the time scale", [](Fixture& f) { f.world.time().SetTimeScale(0.5); }, true, false, false},
      // Interface widgets follow the window's size: their places are not game state.
      {"a widget moved", [](Fixture& f) { f.widget->transform()->SetLocalPosition({40, 0, 0}); }, false, false, false},
  };
  for (const Case& c : cases) {
    // A fresh fixture for each case keeps one change from leaking into the next digest.
    Fixture f;
    const StateDigest before = HashState(f.world, nullptr);
    EXPECT_EQ(HashState(f.world, nullptr), before) << c.change;  // hashing changes nothing
    c.apply(f);
    const StateDigest after = HashState(f.world, nullptr);
    // Comparing the inequality with the flag checks both outcomes: for "a frame", time must differ
    // while random and objects must not.
    EXPECT_EQ(after.time != before.time, c.time) << c.change;
    EXPECT_EQ(after.random != before.random, c.random) << c.change;
    EXPECT_EQ(after.objects != before.objects, c.objects) << c.change;
    EXPECT_EQ(after.game, before.game) << c.change;
  }
}

TEST(StateHash, TwoWorldsBuiltAlikeHashAlike) {
  Fixture a, b;
  a.world.random().Seed(5);
  b.world.random().Seed(5);
  EXPECT_EQ(HashState(a.world, nullptr), HashState(b.world, nullptr));
}

}  // namespace
}  // namespace app
