/*
 * Drives a toggle alone and inside a group by tapping points on a small test canvas. The fixture's
 * helper puts each toggle on its own 100 by 100 panel and appends the changes it reports to one
 * shared list, so a test can check the order of reports across toggles as well as their final
 * states. The last test builds its toggles by hand and lets the first tick settle them.
 */
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {
namespace {

class ToggleTest : public ::testing::Test {
 protected:
  Toggle* AddToggle(const char* name, Vec2 min, bool on) {
    GameObject* o = ui.Panel(name, min, {100, 100});
    Toggle* t = o->AddComponent<Toggle>();
    // The starting state is set silently and before the subscription, so it leaves no entry in the
    // list.
    t->SetIsOnWithoutNotify(on);
    t->onValueChanged.Subscribe([this, t](bool value) { events.push_back({t, value}); });
    return t;
  }

  test::UiTestScene ui;
  std::vector<std::pair<Toggle*, bool>> events;
};

TEST_F(ToggleTest, ClickFlipsItAndShowsTheCheckMark) {
  Toggle* music = AddToggle("Music", {0, 0}, false);
  Image* check = ui.Panel("Check", {10, 10}, {20, 20}, music->gameObject())->GetComponent<Image>();
  music->graphic = check;
  ui.Tap({50, 50});
  EXPECT_TRUE(music->isOn());
  EXPECT_TRUE(check->enabled());
  ui.Tap({50, 50});
  EXPECT_FALSE(music->isOn());
  EXPECT_FALSE(check->enabled());
  EXPECT_EQ(events, (std::vector<std::pair<Toggle*, bool>>{{music, true}, {music, false}}));
  // The silent set reports nothing, and setting the value it already has reports nothing either,
  // so the list keeps just the two taps.
  music->SetIsOnWithoutNotify(true);
  music->SetIsOn(true);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
  ToggleGroup* group = ui.canvasObject->AddComponent<ToggleGroup>();
  Toggle* high = AddToggle("High", {0, 0}, true);
  Toggle* low = AddToggle("Low", {200, 0}, false);
  high->SetGroup(group);
  low->SetGroup(group);

  ui.Tap({250, 50});
  EXPECT_TRUE(low->isOn());
  EXPECT_FALSE(high->isOn());
  // The toggle that gives way reports first, and the tapped one after it.
  EXPECT_EQ(events, (std::vector<std::pair<Toggle*, bool>>{{high, false}, {low, true}}));

  events.clear();
  ui.Tap({250, 50});  // the only one on stays on
  EXPECT_TRUE(low->isOn());
  EXPECT_TRUE(events.empty());

  group->allowSwitchOff = true;
  ui.Tap({250, 50});
  EXPECT_FALSE(low->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, GroupSettlesContentThatStartsWithSeveralOrNoneOn) {
  World& world = ui.world;
  GameObject* a;
  GameObject* b;
  {
    World::Batch batch(world);
    ToggleGroup* group = ui.canvasObject->AddComponent<ToggleGroup>();
    a = ui.Panel("A", {0, 0}, {10, 10});
    b = ui.Panel("B", {20, 0}, {10, 10});
    // Neither toggle is given a state here, so the group itself has to leave exactly one on, and
    // the first tick settles on A.
    for (GameObject* o : {a, b}) {
      Toggle* t = o->AddComponent<Toggle>();
      t->SetGroup(group);
    }
  }
  world.Tick(0.02);
  EXPECT_TRUE(a->GetComponent<Toggle>()->isOn());
  EXPECT_FALSE(b->GetComponent<Toggle>()->isOn());
}

}  // namespace
}  // namespace engine
