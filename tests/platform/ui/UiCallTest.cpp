/*
 * Checks calls that are described by data, a target object, a component name and an operation
 * name, and carried out by looking the operation up at the moment of the call. The first test
 * reads such a call from content into a button and taps it, the second invokes calls directly to
 * see how failures are reported, and the third copies an object tree whose button points back at
 * its own root. A small component with a counter stands at the receiving end in all of them.
 */
#include "platform/ui/UiCall.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ContentValue.h"
#include "platform/Log.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/UiTypes.h"

namespace engine {
namespace {

class Purchases : public Component {
 public:
  int bought = 0;
  void Buy() { ++bought; }
  // The operation's registered name differs from the method's, so a call has to say
  // UserClickedOnPurchase and not Buy.
  static void Describe(TypeBuilder<Purchases>& t) { t.Operation("UserClickedOnPurchase", &Purchases::Buy); }
};

// Finds targets by a path lookup in the given world. A miss returns null and fills in the error
// text, and the world must outlive the resolver because only a reference is held.
class FindResolver : public RefResolver {
 public:
  explicit FindResolver(World& w) : world(w) {}
  GameObject* Resolve(std::string_view path, std::string& error) override {
    GameObject* o = world.Find(path);
    if (!o) error = "no object";
    return o;
  }
  World& world;
};

ContentValue Str(const char* s) { return ContentValue{std::string(s)}; }

TEST(UiCall, ContentBoundClickCallsTheOperationByName) {
  TypeRegistry registry;
  RegisterUiTypes(registry);
  registry.Register<Purchases>("Purchases");
  test::UiTestScene ui;
  Purchases* store = ui.world.CreateGameObject("Store")->AddComponent<Purchases>();
  Button* entry = ui.AddButton("Entry", {0, 0}, {100, 100});

  const TypeInfo* button = registry.Find("Button");
  ASSERT_NE(button, nullptr);
  // The field holds a list of calls, so even a single one is wrapped in an array. Its target is a
  // path, which the resolver below turns into the Store object.
  const ContentValue calls{ContentValue::Array{ContentValue{ContentValue::Members{
      {"target", Str("Store")}, {"component", Str("Purchases")}, {"operation", Str("UserClickedOnPurchase")}}}}};
  FindResolver resolver(ui.world);
  std::string error;
  ASSERT_TRUE(button->FindField("onClick")->read(entry, calls, &resolver, error)) << error;

  ui.Tap({50, 50});
  EXPECT_EQ(store->bought, 1);
  EXPECT_EQ(ui.clicks, 1);  // code subscribers still run
}

TEST(UiCall, MissingTargetOrOperationIsLoggedAndSkipped) {
  test::UiTestScene ui;
  Purchases* store = ui.world.CreateGameObject("Store")->AddComponent<Purchases>();
  Log::Capture log;
  // The failures are a null target, an operation that the component does not offer and a component
  // that the object does not have. Each returns false and logs under the caller's name, and the
  // count of purchases stays untouched until the valid call.
  EXPECT_FALSE((UiCall{nullptr, "", "UserClickedOnPurchase"}.Invoke("Entry")));
  EXPECT_FALSE((UiCall{store->gameObject(), "", "Sell"}.Invoke("Entry")));
  EXPECT_FALSE((UiCall{store->gameObject(), "Inventory", "UserClickedOnPurchase"}.Invoke("Entry")));
  EXPECT_TRUE((UiCall{store->gameObject(), "", "UserClickedOnPurchase"}.Invoke("Entry")));
  EXPECT_EQ(log.Count("Entry:"), 3u);
  EXPECT_TRUE(log.Contains("Sell"));
  EXPECT_EQ(store->bought, 1);
}

TEST(UiCall, CopiedTreeCallsItsOwnCopy) {
  test::UiTestScene ui;
  std::unique_ptr<GameObject> tile = ui.world.CreateTemplate("Tile");
  Purchases* original = tile->AddComponent<Purchases>();
  GameObject* buttonObject = ui.world.CreateGameObject("Buy", tile->transform());
  Button* templateButton = buttonObject->AddComponent<Button>();
  // The target is the template's own root. Instantiating has to redirect it to the copy's root, or
  // the click below would be counted on the original.
  templateButton->onClickCalls.push_back({tile.get(), "", "UserClickedOnPurchase"});

  GameObject* copy = ui.world.Instantiate(*tile);
  Button* copiedButton = copy->transform()->Find("Buy")->gameObject()->GetComponent<Button>();
  copiedButton->Click();
  EXPECT_EQ(copy->GetComponent<Purchases>()->bought, 1);
  EXPECT_EQ(original->bought, 0);
}

}  // namespace
}  // namespace engine
