/*
 * Drives an Animator through a World, one 0.02 s frame at a time, and checks its states,
 * parameters, poses and clip events against a two-layer controller. The AnimatorTest fixture
 * builds the object tree and attaches the controller; a test then sets parameters or calls Play,
 * ticks and reads the result. A parameter change moves the state on the next tick, while Play
 * moves it at once. The first frame of a state shows its starting time, and later frames advance
 * it. The last tests need no world: they parse faulty controller texts and check the log and what
 * is kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"

namespace engine {
namespace {

// Receiver for the Jump clip's event: the event's text "Ping" matches the operation registered in
// Describe, so pings counts how often the event fired on this object.
class Pinged final : public Component {
 public:
  int pings = 0;
  void Ping() { ++pings; }
  static void Describe(TypeBuilder<Pinged>& t) { t.Operation("Ping", &Pinged::Ping); }
};

// Base layer: Idle, a one-shot Jump on a trigger (back to Idle at its end), Run above a speed,
// Crouch on a bool, Emote on an int. Upper layer: Rest and Wave. Clips last 0.1 s unless said.
constexpr const char* kController = R"({
  "clips": [
    {"name": "Idle", "length": 0.1, "wrap": "Loop"},
    {"name": "Jump", "length": 0.1, "events": [[0.1, "Ping"]], "tracks": [
      {"property": "localPosition", "keys": [[0, [0, 0, 0]], [0.1, [0, 1, 0]]]},
      {"path": "Arm", "property": "localPosition", "keys": [[0, [0, 0, 0]], [0.1, [1, 0, 0]]]}]},
    {"name": "Run", "length": 0.2, "wrap": "Loop"},
    {"name": "Wave", "length": 0.1, "tracks": [
      {"path": "Arm", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.1, [3, 3, 3]]]}]}
  ],
  "parameters": [
    {"name": "Jump", "type": "trigger"},
    {"name": "Crouch", "type": "bool"},
    {"name": "Speed", "type": "float", "default": 0.25},
    {"name": "Mode", "type": "int"}
  ],
  "layers": [
    {"name": "Base", "default": "Idle",
     "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Jump", "clip": "Jump"}, {"name": "Run", "clip": "Run"},
                {"name": "Crouch"}, {"name": "Emote"}],
     "transitions": [
       {"from": "Any", "to": "Jump", "when": ["Jump"]},
       {"from": "Jump", "to": "Idle", "exitTime": 1},
       {"from": "Idle", "to": "Run", "when": [["Speed", ">", 0.5]]},
       {"from": "Run", "to": "Idle", "when": [["Speed", "<", 0.5]]},
       {"from": "Idle", "to": "Crouch", "when": [["Crouch", "true"]]},
       {"from": "Crouch", "to": "Idle", "when": [["Crouch", "false"]]},
       {"from": "Idle", "to": "Emote", "when": [["Mode", "==", 2]]}
     ]},
    {"name": "Upper", "default": "Rest", "states": [{"name": "Rest"}, {"name": "Wave", "clip": "Wave"}]}
  ]
})";

// Each test gets its own world, so parameters and triggers set in one do not reach another. The
// raw pointers refer to objects created in that world and must not be used beyond its life.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    body = world.CreateGameObject("Body");
    // Tracks without a path move body itself, and those with the path "Arm" move this child, so
    // its name has to match the controller text.
    arm = world.CreateGameObject("Arm", body->transform())->transform();
    animator = body->AddComponent<Animator>();
    pinged = body->AddComponent<Pinged>();
    animator->SetController(AnimatorController::Parse(kController, "test", &world));
  }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(0.02);
  }
  // The first letter of the base layer's state after each of `frames` frames.
  std::string Trace(int frames) {
    std::string out;
    for (int i = 0; i < frames; ++i) {
      Tick();
      // The base layer's state names start with different letters (I, J, R, C, E), so one
      // character identifies the state.
      out += animator->GetCurrentStateName(0).substr(0, 1);
    }
    return out;
  }

  World world;
  GameObject* body;
  Transform* arm;
  Animator* animator;
  Pinged* pinged;
};

TEST_F(AnimatorTest, StartsEveryLayerInItsDefaultState) {
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
  EXPECT_EQ(animator->GetCurrentStateName(1), "Rest");
  EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
  // Upper is index 1, so 7 is no layer and reads as an empty name.
  EXPECT_EQ(animator->GetCurrentStateName(7), "");
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.25f) << "parameters start at their defaults";
}

// Frame 1 takes the trigger with Jump at 0 s, frames 2 to 5 show 0.02 to 0.08 s, and frame 6
// reaches 0.1 s, where exit time 1 leads to Idle: five J, then I. That sixth frame still applies
// the clip's end, so the event at 0.1 s fires and the height is exactly 1.
TEST_F(AnimatorTest, TriggerFiresItsTransitionOnceAndIsConsumed) {
  animator->SetTrigger("Jump");
  EXPECT_TRUE(animator->GetBool("Jump"));
  // Jump shows from the frame the trigger is taken and returns to Idle at its end (0.1 s).
  EXPECT_EQ(Trace(10), "JJJJJIIIII");
  EXPECT_FALSE(animator->GetBool("Jump"));
  EXPECT_EQ(pinged->pings, 1) << "the clip's event ran once";
  EXPECT_EQ(body->transform()->localPosition(), Vec3(0, 1, 0)) << "Jump ended on its last frame";
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionCanTakeIt) {
  animator->SetTrigger("Jump");
  Tick(2);
  animator->SetTrigger("Jump");  // Jump does not go to itself: the trigger waits
  // Two frames of Jump have gone by, so three remain before the sixth reaches the end. The frame
  // that leaves Jump takes no second transition, so the waiting trigger starts Jump again one
  // frame later.
  EXPECT_EQ(Trace(4), "JJJI");
  EXPECT_EQ(Trace(1), "J") << "taken at the first chance";
  EXPECT_FALSE(animator->GetBool("Jump"));

  animator->ResetTrigger("Jump");
  // Six frames see the second Jump out, and with no trigger waiting the layer rests in Idle.
  Tick(6);
  animator->SetTrigger("Jump");
  animator->ResetTrigger("Jump");
  EXPECT_EQ(Trace(3), "III");
}

// A parameter change made while the base layer is in Idle, and the state expected one frame later.
struct ConditionCase {
  const char* what;
  std::function<void(Animator&)> set;
  const char* expected;
};

// AnimatorTest already supplies the ::testing::Test base, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, TakesTheTransitionWhoseConditionsHold) {
  GetParam().set(*animator);
  Tick();
  EXPECT_EQ(animator->GetCurrentStateName(0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, AnimatorConditionTest,
    ::testing::Values(ConditionCase{"FloatAbove", [](Animator& a) { a.SetFloat("Speed", 0.6f); }, "Run"},
                      ConditionCase{"FloatAtThresholdIsNotAbove", [](Animator& a) { a.SetFloat("Speed", 0.5f); },
                                    "Idle"},
                      ConditionCase{"BoolTrue", [](Animator& a) { a.SetBool("Crouch", true); }, "Crouch"},
                      ConditionCase{"IntEquals", [](Animator& a) { a.SetInteger("Mode", 2); }, "Emote"},
                      ConditionCase{"IntOther", [](Animator& a) { a.SetInteger("Mode", 3); }, "Idle"},
                      ConditionCase{"FirstInFileOrderWins",
                                    [](Animator& a) {
                                      // Idle to Run and Idle to Crouch could both be taken; Run's
                                      // stands earlier in the list.
                                      a.SetFloat("Speed", 1);
                                      a.SetBool("Crouch", true);
                                    },
                                    "Run"},
                      ConditionCase{"AnyGoesBeforeTheStatesOwn",
                                    [](Animator& a) {
                                      // Idle to Crouch holds as well, yet the transition from Any
                                      // is taken.
                                      a.SetBool("Crouch", true);
                                      a.SetTrigger("Jump");
                                    },
                                    "Jump"}),
    [](const ::testing::TestParamInfo<ConditionCase>& p) { return std::string(p.param.what); });

TEST_F(AnimatorTest, BoolAndFloatConditionsLeadBackAgain) {
  animator->SetFloat("Speed", 2);
  Tick();
  // Run is left when Speed is under 0.5. The low Speed is also what lets Crouch be reached below,
  // because Run's transition out of Idle comes first.
  animator->SetFloat("Speed", 0.1f);
  Tick();
  EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
  animator->SetBool("Crouch", true);
  Tick();
  EXPECT_EQ(animator->GetCurrentStateName(0), "Crouch");
  animator->SetBool("Crouch", false);
  Tick();
  EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
}

// Play sets the time and the next frame shows it without advancing, so the first tick still reads
// 0.5 and y is halfway to 1. The tick after it adds 0.02 / 0.1 = 0.2, giving 0.7.
TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalisedTime) {
  ASSERT_TRUE(animator->Play("Jump", 0, 0.5));
  EXPECT_EQ(animator->GetCurrentStateName(0), "Jump") << "at once";
  Tick();
  EXPECT_DOUBLE_EQ(animator->GetCurrentNormalizedTime(0), 0.5);
  EXPECT_EQ(body->transform()->localPosition(), Vec3(0, 0.5f, 0));
  Tick();
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(0), 0.7, 1e-9);

  // Time 1 is not wrapped to 0 for this state, which does not loop, so Arm gets the scale of the
  // last key.
  ASSERT_TRUE(animator->Play("Wave", 1, 1));
  Tick();
  EXPECT_EQ(arm->localScale(), Vec3(3, 3, 3)) << "normalised time 1 shows the end";
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(1);
  EXPECT_TRUE(info.IsName("Wave"));
  EXPECT_DOUBLE_EQ(info.length, 0.1);
  EXPECT_FALSE(info.loop);
}

TEST_F(AnimatorTest, PlayOnAnyLayerFindsTheFirstLayerWithTheState) {
  ASSERT_TRUE(animator->Play("Wave"));
  EXPECT_EQ(animator->GetCurrentStateName(1), "Wave");
  EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
  // Twenty frames are 0.38 s of a 0.1 s clip; the normalised time stops at 1 instead of reaching
  // 3.8. The layer has no transitions, so Wave stays current.
  Tick(20);
  EXPECT_DOUBLE_EQ(animator->GetCurrentNormalizedTime(1), 1.0) << "a state that does not loop holds its end";
  EXPECT_EQ(arm->localScale(), Vec3(3, 3, 3));
}

TEST_F(AnimatorTest, PlayOfAnUnknownStateOrLayerWarnsAndChangesNothing) {
  // The capture has to exist before the calls whose warnings it counts. The three calls fail in
  // different ways: a name on no layer, a name that exists on the other layer, and a layer index
  // past the last.
  Log::Capture capture;
  EXPECT_FALSE(animator->Play("Fly"));
  EXPECT_FALSE(animator->Play("Wave", 0));
  EXPECT_FALSE(animator->Play("Idle", 5));
  EXPECT_EQ(capture.Count("Animator on 'Body'"), 3u);
  EXPECT_TRUE(capture.Contains("no state 'Wave' on layer 0"));
  EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
}

TEST_F(AnimatorTest, DisabledAnimatorIsFrozen) {
  animator->SetFloat("Speed", 1);  // keeps Run from going back to Idle
  animator->Play("Run");
  Tick(2);
  // The second frame is at 0.02 / 0.2 = 0.1, so a frozen time can be told from one that was reset
  // to 0.
  const double at = animator->GetCurrentNormalizedTime(0);
  animator->SetEnabled(false);
  // A trigger can be set while the animator is disabled; it waits for the first enabled frame,
  // which takes the Any transition to Jump.
  animator->SetTrigger("Jump");
  Tick(10);
  EXPECT_EQ(animator->GetCurrentStateName(0), "Run");
  EXPECT_DOUBLE_EQ(animator->GetCurrentNormalizedTime(0), at);
  animator->SetEnabled(true);
  Tick();
  EXPECT_EQ(animator->GetCurrentStateName(0), "Jump");
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesItUnlessItRunsInUnscaledTime) {
  // Speed above 0.5 keeps Run from returning to Idle, which the default of 0.25 would cause.
  animator->SetFloat("Speed", 1);
  animator->Play("Run");
  Tick();
  world.time().SetTimeScale(0);
  Tick(5);
  EXPECT_DOUBLE_EQ(animator->GetCurrentNormalizedTime(0), 0);
  animator->unscaledTime = true;
  // A tick still brings 0.02 s of unscaled time at scale 0, so five frames add 0.1 s of Run's 0.2
  // s, which is 0.5.
  Tick(5);
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(0), 0.5, 1e-9);
}

TEST_F(AnimatorTest, RootMotionLeavesTheObjectsOwnPositionToWhateverMovesIt) {
  animator->applyRootMotion = true;
  body->transform()->SetLocalPosition({5, 0, 0});
  // Jump has one localPosition track for body and one for Arm. With root motion the first is not
  // applied, so (5, 0, 0) survives. Six frames bring the clip to its end, where Arm is at x = 1.
  animator->Play("Jump");
  Tick(6);
  EXPECT_EQ(body->transform()->localPosition(), Vec3(5, 0, 0));
  EXPECT_EQ(arm->localPosition(), Vec3(1, 0, 0)) << "children are animated as usual";
}

TEST_F(AnimatorTest, ClipLengthsByName) {
  EXPECT_DOUBLE_EQ(animator->GetClipLength("Run"), 0.2);
  Log::Capture capture;
  EXPECT_DOUBLE_EQ(animator->GetClipLength("Dance"), 0);
  EXPECT_TRUE(capture.Contains("no clip 'Dance'"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOnceAndAreIgnored) {
  Log::Capture capture;
  animator->SetFloat("Nope", 1);
  // Neither this second set nor the read after it adds a line: the warning comes once for the
  // name, across setter and getter.
  animator->SetFloat("Nope", 2);
  EXPECT_FLOAT_EQ(animator->GetFloat("Nope"), 0);
  EXPECT_EQ(capture.Count("no parameter 'Nope'"), 1u);

  // The type has to match: 1 is not converted to true. A trigger refuses SetBool too, although
  // GetBool reads it to tell whether it is still waiting.
  animator->SetFloat("Crouch", 1);
  EXPECT_TRUE(capture.Contains("parameter 'Crouch' is a bool, not a float"));
  EXPECT_FALSE(animator->GetBool("Crouch"));
  animator->SetBool("Jump", true);
  EXPECT_TRUE(capture.Contains("'Jump' is a trigger, not a bool"));
  EXPECT_FALSE(animator->GetBool("Jump"));
  EXPECT_TRUE(animator->HasParameter("Mode"));
  EXPECT_FALSE(animator->HasParameter("Nope"));
}

// One controller text with a faulty part and the warning it must give. The text is a std::string
// because some rows are joined at run time from raw literals and kTwoStates.
struct BadController {
  const char* what;
  std::string text;
  const char* warning;
  size_t transitions;  // kept on the first layer
};

class AnimatorControllerBadPartTest : public ::testing::TestWithParam<BadController> {};

TEST_P(AnimatorControllerBadPartTest, LogsAndLeavesTheBadPartOut) {
  const BadController& row = GetParam();
  Log::Capture capture;
  // Parse gives a controller even for faulty text; its second argument is the name that the log
  // lines quote.
  auto controller = AnimatorController::Parse(row.text, "player/Bad.controller.json");
  EXPECT_TRUE(capture.Contains(row.warning)) << (capture.Lines().empty() ? "no log line" : capture.Lines().front());
  EXPECT_TRUE(capture.Contains("player/Bad.controller.json"));
  // Some rows end with an empty layer list, which leaves no transitions to count.
  if (!controller->layers.empty()) {
    EXPECT_EQ(controller->layers[0].transitions.size(), row.transitions);
  }
}

// Spliced into a layer object after its opening brace. It defines A and B, so a row that names C
// refers to an unknown state.
constexpr const char* kTwoStates = R"("states": [{"name": "A"}, {"name": "B"}])";

// A faulty transition is dropped alone: in UnknownParameter the one waiting on Go is left out,
// while the second, with an exit time and no "from", stays and gives 1. The other rows with
// transitions hold just the faulty one and give 0.
INSTANTIATE_TEST_SUITE_P(
    Parts, AnimatorControllerBadPartTest,
    ::testing::Values(
        BadController{"NoLayers", R"({"parameters": []})", "no \"layers\" list", 0},
        BadController{"UnknownParameter",
                      (std::string(R"({"layers": [{)") + kTwoStates +
                       R"(, "transitions": [{"from": "A", "to": "B", "when": ["Go"]}, {"to": "A", "exitTime": 1}]}]})"),
                      "no parameter 'Go'", 1},
        BadController{"UnknownState",
                      (std::string(R"({"layers": [{)") + kTwoStates +
                       R"(, "transitions": [{"from": "A", "to": "C", "exitTime": 1}]}]})"),
                      "names no state ('C')", 0},
        BadController{"FloatTestedForEquality",
                      (std::string(R"({"parameters": [{"name": "S", "type": "float"}], "layers": [{)") + kTwoStates +
                       R"(, "transitions": [{"from": "A", "to": "B", "when": [["S", "==", 1]]}]}]})"),
                      "is tested with \">\" or \"<\"", 0},
        BadController{
            "NeitherConditionNorExitTime",
            (std::string(R"({"layers": [{)") + kTwoStates + R"(, "transitions": [{"from": "A", "to": "B"}]}]})"),
            "needs conditions or an exit time", 0},
        BadController{"UnknownParameterType", R"({"parameters": [{"name": "X", "type": "double"}], "layers": []})",
                      "\"type\": \"float\"", 0},
        BadController{"MissingClip", R"({"layers": [{"states": [{"name": "A", "clip": "Gone"}]}]})",
                      "state 'A': no clip 'Gone'", 0}),
    [](const ::testing::TestParamInfo<BadController>& p) { return std::string(p.param.what); });

// Layers are addressed by index, as in Play, so the number 7 standing where a layer belongs still
// takes index 1, as a layer with default state -1, and Face remains at 2.
TEST(AnimatorControllerTest, ABadLayerKeepsItsPlaceSoLaterLayersKeepTheirIndex) {
  Log::Capture quiet;
  auto controller = AnimatorController::Parse(
      R"({"layers": [{"name": "Base", "states": [{"name": "A"}]}, 7, {"name": "Face", "states": [{"name": "Smile"}]}]})",
      "test");
  ASSERT_EQ(controller->layers.size(), 3u);
  EXPECT_EQ(controller->layers[2].name, "Face");
  EXPECT_EQ(controller->layers[1].defaultState, -1);
}

}  // namespace
}  // namespace engine
