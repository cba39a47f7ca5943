/*
 * Types a label out in a bare world, without booting the game, and compares its text after each
 * step with a table for different cursors.
 */
#include "menus/TextTypeWritingEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "platform/EngineTypes.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// The label after each 0.1 s step of typing "Hi!" with 0.2 s delay.
TEST(TextTypeWritingEffectTest, TypesTheLabelOutWithItsCursor) {
  const struct {
    const char* cursor;
    bool beforeDelay;
    std::vector<std::string> steps;  // at 0.05 s, then every 0.1 s
  } cases[] = {
      {"_", true, {"_", "_", "H_", "Hi_", "Hi!_", "Hi!", "Hi!"}},
      {"_", false, {"", "", "H_", "Hi_", "Hi!_", "Hi!", "Hi!"}},
      {"", false, {"", "", "H", "Hi", "Hi!", "Hi!", "Hi!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("cursor '") + c.cursor + (c.beforeDelay ? "' before the delay" : "'"));
    engine::World world;
    engine::RegisterEngineTypes(world.types());
    RegisterGameTypes(world.types());
    engine::GameObject* object = world.CreateGameObject("Tagline");
    // The object stays inactive until the text and all settings are in place, because the effect
    // starts when it is activated.
    object->SetActive(false);
    auto* label = object->AddComponent<engine::Text>();
    label->text = "Hi!";
    auto* effect = object->AddComponent<TextTypeWritingEffect>();
    effect->_text = label;
    effect->delayBeforeStart = 0.2f;
    effect->timeBtwChars = 0.1f;
    effect->leadingChar = c.cursor;
    effect->leadingCharBeforeDelay = c.beforeDelay;
    object->SetActive(true);
    world.Tick(0.05);
    std::vector<std::string> seen{label->text};
    world.Tick(0.1);
    // The samples fall at 0.05, 0.15, 0.25 s and so on, halfway between the typing steps. With the
    // delay ending at 0.2 s, the third sample is the first with a letter, "H_", and the cursor is
    // gone by the sixth.
    for (size_t step = 1; step < c.steps.size(); ++step) {
      seen.push_back(label->text);
      world.Tick(0.1);
    }
    EXPECT_EQ(effect->writer, "Hi!");
    EXPECT_EQ(seen, c.steps);
  }
}

}  // namespace
}  // namespace game
