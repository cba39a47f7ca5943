/*
 * Checks that a template instance is an independent copy whose inner references point into the
 * copy itself. The fixture tests load the Street scene and compare its instances, nested ones
 * included, with the originals that LoadTemplate returns. The later tests work without a scene:
 * they instantiate at runtime, release and reload the cached asset, and feed the loader cycles and
 * bad names. Throughout, the order that matters is copy, apply overrides, remap references, then
 * Awake, which the probe makes visible by recording its target when it wakes.
 */
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/TemplateAsset.h"

namespace engine {
namespace {

bool Near(const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-4f; }

// Accepts a null object and gives null for it or for a path that leads nowhere, so lookups can be
// chained without a check.
const GameObject* Child(const GameObject* o, std::string_view path) {
  const Transform* t = o ? o->transform()->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

/// The Street scene: two instances of props/Door, a nested template and a template of a template.
class ContentInstanceTest : public ::testing::Test {
 protected:
  // The world is strict, so one content error anywhere in Street or its templates fails the load,
  // and the fatal assert keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(content.world.scenes().LoadScene("Street")); }
  ContentWorld content{/*strict=*/true};
};

TEST_F(ContentInstanceTest, InstanceKeysOverrideTheCopysRoot) {
  GameObject* door = content.At("Street/FrontDoor");
  ASSERT_NE(door, nullptr);
  EXPECT_FALSE(door->isTemplate());
  EXPECT_EQ(door->tag(), "MissionObject") << "kept from the template";
  EXPECT_EQ(door->layer(), 4) << "set through the \"\" override";
  EXPECT_TRUE(Near(door->transform()->localPosition(), {0, 0, 5}));
  EXPECT_EQ(door->children().size(), 2u) << "Frame from the template, Sign from the instance";
  EXPECT_NE(Child(door, "Sign"), nullptr);

  // A component entry of a type the copy has changes that component; another type is added.
  ASSERT_EQ(door->GetComponents<ContentProbe>().size(), 1u);
  // The merge is per field: speed goes from the template's 4 to 9, while label, which the instance
  // does not set, stays "door".
  const ContentProbe* probe = door->GetComponent<ContentProbe>();
  EXPECT_FLOAT_EQ(probe->speed, 9);
  EXPECT_EQ(probe->label, "door");
  ASSERT_NE(door->GetComponent<ContentPartner>(), nullptr);
  EXPECT_FLOAT_EQ(door->GetComponent<ContentPartner>()->value, 3);

  // An instance without a name keeps the template root's.
  EXPECT_NE(content.At("Street/Door"), nullptr);
}

TEST_F(ContentInstanceTest, OverridesReachDescendantsByPath) {
  GameObject* hinge = content.At("Street/FrontDoor/Frame/Hinge");
  ASSERT_NE(hinge, nullptr);
  EXPECT_EQ(hinge->tag(), "Hinge");
  const ContentProbe* probe = hinge->GetComponent<ContentProbe>();
  EXPECT_EQ(probe->label, "oiled");
  EXPECT_EQ(probe->target.Get(), content.At("Street/Lamp")) << "an override's reference is read in the scene";
  EXPECT_EQ(content.At("Street/Door/Frame/Hinge")->tag(), "Untagged") << "the other instance is untouched";
}

TEST_F(ContentInstanceTest, ReferencesInsideTheTemplatePointAtTheCopy) {
  const GameObject* original = content.loader.LoadTemplate("props/Door");
  ASSERT_NE(original, nullptr);
  // Two instances are needed here: a remap that sent both to the same copy would pass with one.
  for (const char* name : {"Street/FrontDoor", "Street/Door"}) {
    SCOPED_TRACE(name);
    GameObject* door = content.At(name);
    const ContentProbe* probe = door->GetComponent<ContentProbe>();
    EXPECT_EQ(probe->target.Get(), Child(door, "Frame/Hinge"));
    EXPECT_EQ(probe->anchor.Get(), Child(door, "Frame")->transform());
    EXPECT_NE(probe->target.Get(), Child(original, "Frame/Hinge"));
    EXPECT_EQ(probe->targetAtAwake, Child(door, "Frame/Hinge")) << "remapped before Awake";
    EXPECT_EQ(probe->awakeCount, 1);
  }
  // The reverse link, from hinge to door root. It is checked on Street/Door because FrontDoor's
  // hinge has its target overridden to the Lamp.
  EXPECT_EQ(content.At("Street/Door/Frame/Hinge")->GetComponent<ContentProbe>()->target.Get(),
            content.At("Street/Door"));
}

TEST_F(ContentInstanceTest, SceneReferencesReachIntoInstances) {
  // Lamp names objects that exist only once the templates have been copied, so scene references
  // have to be resolved after the instances are built.
  const ContentProbe* lamp = content.ProbeAt("Street/Lamp");
  EXPECT_EQ(lamp->target.Get(), content.At("Street/FrontDoor/Frame/Hinge"));
  EXPECT_EQ(lamp->anchor.Get(), content.At("Street/Door/Frame")->transform());
}

TEST_F(ContentInstanceTest, InstancesLeaveTheTemplateAsItWas) {
  // SetUp has already built FrontDoor, which changes speed to 9, adds a partner and a Sign and
  // retags the hinge. The values below would show any of that written to the shared original.
  const GameObject* original = content.loader.LoadTemplate("props/Door");
  EXPECT_TRUE(original->isTemplate());
  EXPECT_EQ(original->name(), "Door");
  EXPECT_EQ(original->children().size(), 1u);
  EXPECT_EQ(original->GetComponent<ContentPartner>(), nullptr);
  const ContentProbe* probe = original->GetComponent<ContentProbe>();
  EXPECT_FLOAT_EQ(probe->speed, 4);
  EXPECT_EQ(probe->awakeCount, 0) << "templates never wake";
  EXPECT_EQ(probe->target.Get(), Child(original, "Frame/Hinge"));
  EXPECT_EQ(Child(original, "Frame/Hinge")->tag(), "Untagged");
}

TEST_F(ContentInstanceTest, NestedTemplatesAreCopiedWithTheirOwnReferences) {
  GameObject* gate = content.At("Gate");
  ASSERT_NE(gate, nullptr);
  GameObject* left = content.At("Gate/Left");
  GameObject* right = content.At("Gate/Right");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(Near(left->transform()->localPosition(), {-1, 0, 0}));
  EXPECT_TRUE(Near(right->transform()->localPosition(), {1, 0, 0}));
  EXPECT_EQ(left->tag(), "MissionObject");

  const ContentProbe* onGate = gate->GetComponent<ContentProbe>();
  // This reference starts in the outer template and ends inside a nested one, so it has to follow
  // both levels of copying.
  EXPECT_EQ(onGate->target.Get(), content.At("Gate/Left/Frame/Hinge"));
  ASSERT_EQ(onGate->group.size(), 2u);
  EXPECT_EQ(onGate->group[0].Get(), left);
  EXPECT_EQ(onGate->group[1].Get(), right);
  // Each inner door points into itself, and the override inside the outer template holds.
  EXPECT_EQ(left->GetComponent<ContentProbe>()->target.Get(), content.At("Gate/Left/Frame/Hinge"));
  EXPECT_EQ(right->GetComponent<ContentProbe>()->target.Get(), content.At("Gate/Right/Frame/Hinge"));
  // Right's hinge points across at Left because of the override. Left's hinge gets there without
  // one, since a plain door's hinge targets its own root, as on Street/Door.
  EXPECT_EQ(content.ProbeAt("Gate/Right/Frame/Hinge")->target.Get(), left);
  EXPECT_EQ(content.ProbeAt("Gate/Left/Frame/Hinge")->target.Get(), left);
}

TEST_F(ContentInstanceTest, ANestedTemplateIsBuiltInsideTheOuterTemplatesTree) {
  const GameObject* doubleDoor = content.loader.LoadTemplate("props/DoubleDoor");
  ASSERT_NE(doubleDoor, nullptr);
  const GameObject* left = Child(doubleDoor, "Left");
  ASSERT_NE(left, nullptr);
  // The nested door belongs to the outer template, so it counts as template content too and is not
  // a live instance.
  EXPECT_TRUE(left->isTemplate());
  EXPECT_EQ(left->GetComponent<ContentProbe>()->target.Get(), Child(doubleDoor, "Left/Frame/Hinge"));
  EXPECT_EQ(Child(doubleDoor, "Right/Frame/Hinge")->GetComponent<ContentProbe>()->target.Get(), left);
}

TEST_F(ContentInstanceTest, ATemplateMayBeAnInstanceOfAnother) {
  GameObject* red = content.At("RedDoor");
  ASSERT_NE(red, nullptr);
  EXPECT_TRUE(Near(red->transform()->localPosition(), {3, 0, 0}));
  EXPECT_EQ(red->tag(), "MissionObject");
  // props/Door itself has no ContentPartner, so this one was added further down the chain and had
  // to survive the next copy.
  ASSERT_NE(red->GetComponent<ContentPartner>(), nullptr);
  EXPECT_FLOAT_EQ(red->GetComponent<ContentPartner>()->value, 1);
  EXPECT_TRUE(Near(content.At("RedDoor/Frame")->transform()->localScale(), {1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(red->GetComponent<ContentProbe>()->target.Get(), content.At("RedDoor/Frame/Hinge"));
  EXPECT_EQ(content.ProbeAt("RedDoor/Frame/Hinge")->target.Get(), red);
}

TEST(ContentTemplateTest, InstantiateTemplateCopiesAndWakesAtRuntime) {
  ContentWorld content(/*strict=*/true);
  GameObject* parent = content.world.CreateGameObject("Holder");
  GameObject* door = content.loader.InstantiateTemplate("props/Door", parent->transform());
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->parent(), parent);
  EXPECT_FALSE(door->isTemplate());
  const ContentProbe* probe = door->GetComponent<ContentProbe>();
  // No tick has run yet: the copy wakes within the InstantiateTemplate call.
  EXPECT_EQ(probe->awakeCount, 1);
  EXPECT_EQ(probe->target.Get(), Child(door, "Frame/Hinge"));
  EXPECT_EQ(probe->targetAtAwake, Child(door, "Frame/Hinge"));

  GameObject* second = content.loader.InstantiateTemplate("props/Door");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->parent(), nullptr);
  EXPECT_NE(second->GetComponent<ContentProbe>()->target.Get(), probe->target.Get());
  EXPECT_EQ(content.loader.InstantiateTemplate("props/Missing"), nullptr);
}

TEST(ContentTemplateTest, TemplatesAreLoadedOnceAndCachedUntilReleased) {
  ContentWorld content(/*strict=*/true);
  const GameObject* first = content.loader.LoadTemplate("props/Door");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(content.loader.LoadTemplate("props/Door"), first);
  // The asset cache is keyed by the file path under the content root, unlike LoadTemplate, which
  // takes the bare name.
  auto asset = content.world.assets().Find<TemplateAsset>("templates/props/Door.json");
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->root.get(), first);

  // This handle has to go first, or the asset would still be in use and ReleaseUnused would keep
  // it. Afterwards the pointer in first is dangling and must not be used again.
  asset.reset();
  EXPECT_EQ(content.world.assets().ReleaseUnused(), 1u);
  EXPECT_EQ(content.world.assets().Find<TemplateAsset>("templates/props/Door.json"), nullptr);
  const GameObject* again = content.loader.LoadTemplate("props/Door");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetComponent<ContentProbe>()->target.Get(), Child(again, "Frame/Hinge"));
}

TEST(ContentTemplateTest, CyclesAreContentErrorsNotCrashes) {
  ContentWorld content;
  Log::Capture log;
  const GameObject* a = content.loader.LoadTemplate("cycle/A");
  // In tolerant mode the cycle costs just the object that closes it: A loads, its child B loads,
  // and the A inside B is left out.
  ASSERT_NE(a, nullptr);
  const GameObject* b = Child(a, "B");
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->children().empty()) << "the copy of A inside B is left out";
  EXPECT_EQ(log.Count("[warning] [content] templates/cycle/B.json: B/A: template: template cycle: "
                      "cycle/A -> cycle/B -> cycle/A"),
            1u);

  // Here the template's root is itself the instance that closes the cycle, so nothing remains to
  // return.
  EXPECT_EQ(content.loader.LoadTemplate("cycle/Self"), nullptr);
  EXPECT_EQ(log.Count("[warning] [content] templates/cycle/Self.json: Self: template: template cycle: "
                      "cycle/Self -> cycle/Self"),
            1u);
  // The same capture is still running, so a count of 1 after this second request means the failure
  // was remembered and not reported again.
  EXPECT_EQ(content.loader.LoadTemplate("cycle/Self"), nullptr);
  EXPECT_EQ(log.Count("template cycle: cycle/Self"), 1u) << "a failed template reports its errors once";
}

TEST(ContentTemplateTest, StrictModeRefusesATemplateWithAnyError) {
  ContentWorld content(/*strict=*/true);
  EXPECT_EQ(content.loader.LoadTemplate("cycle/A"), nullptr);
  EXPECT_EQ(content.loader.LoadTemplate("cycle/B"), nullptr);
  EXPECT_FALSE(content.loader.errors().empty());
  // Errors already in the list do not block a later template that has none of its own.
  EXPECT_EQ(content.loader.LoadTemplate("props/DoubleDoor")->name(), "DoubleDoor");
}

TEST(ContentTemplateTest, MissingAndMisnamedTemplatesAreReported) {
  ContentWorld content;
  // The last two names are refused as names, while the first is well formed and fails because its
  // file is missing, hence the different messages.
  struct Case {
    const char* name;
    const char* line;
  } cases[] = {
      {"props/Nope", "templates/props/Nope.json: : : no template \"props/Nope\" (templates/props/Nope.json)"},
      {"../props/Door", "templates/../props/Door.json: : : \"../props/Door\" is not a valid template name"},
      {"", "templates/.json: : : \"\" is not a valid template name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Capture log;
    EXPECT_EQ(content.loader.LoadTemplate(c.name), nullptr);
    EXPECT_EQ(log.Count(std::string("[warning] [content] ") + c.line), 1u);
    // The loader is shared by the three cases and keeps its earlier errors, so the current one is
    // at the back.
    EXPECT_EQ(content.loader.errors().back().ToString(), c.line);
  }
}

}  // namespace
}  // namespace engine
