/*
 * Loads broken scene fixtures and checks the exact errors they give and what still gets built
 * around them. One table feeds two parameterised tests: the tolerant run compares the error lines,
 * their warnings and a surviving neighbour object, while the strict run expects the load to fail
 * with the same number of errors. The separate tests measure how far one failure spreads, from a
 * single field to a subtree, and show that the loader's error list grows over several loads. Each
 * test makes its own ContentWorld, so errors do not leak from one to the next.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ContentTestTypes.h"
#include "platform/content/ContentLoader.h"

namespace engine {
namespace {

struct BadFixture {
  const char* scene;
  std::vector<std::string> lines;  // every error the file gives, in order
  // False for the file that cannot be parsed at all: no object is known then, so there is nothing
  // left to build.
  bool restLoads = true;
};

// Lines read "file: object path: field: message", and a part that does not apply stays empty, as
// in Malformed's ": : :". They are compared whole, so rewording a loader message or adding a field
// to the probe (see UnknownField's list) means editing this table. TemplateCycle gives two lines:
// the template's own error comes first, then that of the object using it.
const BadFixture kBadFixtures[] = {
    {"UnknownType", {"scenes/bad/UnknownType.json: Thing: components: unknown component type \"Nope\""}},
    {"UnknownKey", {"scenes/bad/UnknownKey.json: Thing: colour: unknown key"}},
    {"BadField", {"scenes/bad/BadField.json: Thing/Inner: Probe.speed: expected a number, got string"}},
    {"UnknownField",
     {"scenes/bad/UnknownField.json: Thing: Probe.sped: unknown field (Probe has speed, count, flag, label, "
      "offset, tint, mood, weights, route, target, anchor, partner, group)"}},
    {"MissingTemplate",
     {"scenes/bad/MissingTemplate.json: Thing: template: no template \"props/Nope\" (templates/props/Nope.json)"}},
    {"BadLayer", {"scenes/bad/BadLayer.json: Thing: layer: \"Playr\" is not a layer name"}},
    {"LayerOutOfRange", {"scenes/bad/LayerOutOfRange.json: Thing: layer: layer 32 is not a whole number 0..31"}},
    {"BadRef",
     {"scenes/bad/BadRef.json: Thing: Probe.target: nothing at \"House/Nowhere\": no root object named \"House\""}},
    {"WrongRefType", {"scenes/bad/WrongRefType.json: Thing: Probe.partner: \"Survivor\" has no ContentPartner"}},
    {"BadEnum",
     {"scenes/bad/BadEnum.json: Thing: Probe.mood: \"Furious\" is not a ContentMood (one of Calm, Angry, Sleepy)"}},
    {"NotAComponent", {"scenes/bad/NotAComponent.json: Thing: components: \"Stop\" is not a component type"}},
    {"OverridesWithoutTemplate",
     {"scenes/bad/OverridesWithoutTemplate.json: Thing: overrides: overrides apply to a template instance; this "
      "object has no \"template\""}},
    {"MissingOverrideTarget",
     {"scenes/bad/MissingOverrideTarget.json: Thing: overrides: the instance has no object \"Frame/Nope\""}},
    {"ChildrenInOverride", {"scenes/bad/ChildrenInOverride.json: Thing/Frame: children: not allowed in an override"}},
    {"BadPosition", {"scenes/bad/BadPosition.json: Thing: position: expected a list of 3 numbers, got 2"}},
    {"BadListItem", {"scenes/bad/BadListItem.json: Thing: Probe.weights: [1]: expected a number, got string"}},
    {"BadNestedRef",
     {"scenes/bad/BadNestedRef.json: Thing: Probe.route: [0]: marker: nothing at \"./Gone\": \"Thing\" has no "
      "child \"Gone\""}},
    {"TemplateCycle",
     {"templates/cycle/Self.json: Self: template: template cycle: cycle/Self -> cycle/Self",
      "scenes/bad/TemplateCycle.json: Thing: template: template \"cycle/Self\" failed to load (see the errors of "
      "templates/cycle/Self.json)"}},
    {"Malformed",
     {"scenes/bad/Malformed.json: : : parse error at line 4, column 27: syntax error while parsing object - "
      "unexpected string literal; expected '}'"},
     /*restLoads=*/false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadFixture's namespace;
// failures then print the scene name instead of raw bytes.
void PrintTo(const BadFixture& bad, std::ostream* out) { *out << bad.scene; }

class ContentErrorTest : public ::testing::TestWithParam<BadFixture> {};

TEST_P(ContentErrorTest, NamesFileObjectAndFieldAndLoadsTheRest) {
  const BadFixture& bad = GetParam();
  ContentWorld content;
  Log::Capture log;
  EXPECT_EQ(content.world.scenes().LoadScene(std::string("bad/") + bad.scene), bad.restLoads);

  std::vector<std::string> found;
  for (const ContentError& e : content.loader.errors()) found.push_back(e.ToString());
  // Comparing the whole list also catches an extra error or a changed order.
  EXPECT_EQ(found, bad.lines);
  for (const std::string& line : bad.lines)
    EXPECT_EQ(log.Count("[warning] [content] " + line), 1u) << "one warning line for " << line;

  const ContentProbe* survivor = content.ProbeAt("Survivor");
  if (bad.restLoads) {
    ASSERT_NE(survivor, nullptr);
    EXPECT_FLOAT_EQ(survivor->speed, 5);
    EXPECT_EQ(survivor->awakeCount, 1);
  } else {
    EXPECT_EQ(content.At("Survivor"), nullptr) << "a file that does not parse loads nothing";
  }
}

TEST_P(ContentErrorTest, StrictModeFailsTheLoadAfterReportingEveryError) {
  const BadFixture& bad = GetParam();
  ContentWorld content(/*strict=*/true);
  Log::Capture log;
  EXPECT_FALSE(content.world.scenes().LoadScene(std::string("bad/") + bad.scene));
  // Strict mode must not stop at the first error: TemplateCycle still has to give 2.
  EXPECT_EQ(content.loader.errors().size(), bad.lines.size());
  EXPECT_TRUE(log.Contains("failed to build")) << "the scene manager says the build failed";
}

// The scene becomes part of the test name, which GoogleTest limits to letters, digits and
// underscores and wants unique. That is why the table leaves out the "bad/" folder and the tests
// add it.
INSTANTIATE_TEST_SUITE_P(BadFixtures, ContentErrorTest, ::testing::ValuesIn(kBadFixtures),
                         [](const ::testing::TestParamInfo<BadFixture>& p) { return p.param.scene; });

TEST(ContentFieldErrorTest, AFieldThatFailsLeavesTheOthersOfItsComponent) {
  ContentWorld content;
  ASSERT_TRUE(content.world.scenes().LoadScene("bad/BadField"));
  const ContentProbe* inner = content.ProbeAt("Thing/Inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_FLOAT_EQ(inner->speed, 1) << "keeps its default";
  EXPECT_EQ(inner->count, 4);
}

TEST(ContentFieldErrorTest, ASkippedObjectTakesItsSubtreeButNotItsSiblings) {
  ContentWorld content;
  ASSERT_TRUE(content.world.scenes().LoadScene("bad/MissingTemplate"));
  EXPECT_EQ(content.At("Thing"), nullptr);
  // The one root left is Survivor; Thing is dropped whole instead of staying behind as an empty
  // object.
  EXPECT_EQ(content.world.scenes().GetSceneByName("bad/MissingTemplate")->rootCount(), 1);
}

TEST(ContentFieldErrorTest, ErrorsAccumulateAcrossLoads) {
  ContentWorld content;
  content.world.scenes().LoadScene("bad/UnknownKey");
  content.world.scenes().LoadScene("bad/BadLayer");
  // One error from each load, appended in load order, so index 1 belongs to BadLayer.
  ASSERT_EQ(content.loader.errors().size(), 2u);
  const ContentError& e = content.loader.errors()[1];
  EXPECT_EQ(e.file, "scenes/bad/BadLayer.json");
  EXPECT_EQ(e.objectPath, "Thing");
  EXPECT_EQ(e.field, "layer");
  EXPECT_EQ(e.message, "\"Playr\" is not a layer name");
}

}  // namespace
}  // namespace engine
