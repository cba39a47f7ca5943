#include "desktop/ui/UiDrawListBuilder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../../platform/ui/UiTestScene.h"
#include "FixedWidthMeasure.h"
#include "platform/Transform.h"
#include "platform/indicators/CameraView.h"
#include "platform/indicators/IndicatorSystem.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/input/TouchButton.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine {
namespace {

using Kind = UiDrawCommand::Kind;

// The UI test scene: an 800 x 600 screen, one canvas at one pixel per unit, panels placed by
// their bottom-left corner.
class UiDrawListTest : public ::testing::Test {
 protected:
  // Returns a new list on each call while the builder is reused, so a test can change the scene
  // and build again without results from the earlier call.
  std::vector<UiDrawCommand> Build() {
    std::vector<UiDrawCommand> out;
    builder.Build(ui.world, {800, 600}, out);
    return out;
  }
  // Returns the first match only, or null when the object drew nothing. The pointer points into
  // the given vector, so that vector must outlive every use of it.
  static const UiDrawCommand* Find(const std::vector<UiDrawCommand>& commands, const GameObject* source) {
    for (const UiDrawCommand& c : commands)
      if (c.source == source) return &c;
    return nullptr;
  }
  // Gives the names in drawing order, back to front. A command without a source object, as the
  // target markers have, appears as "-".
  static std::vector<std::string> Sources(const std::vector<UiDrawCommand>& commands) {
    std::vector<std::string> names;
    for (const UiDrawCommand& c : commands) names.push_back(c.source ? c.source->name() : "-");
    return names;
  }

  test::UiTestScene ui;
  test::FixedWidthMeasure measure;
  // Must stay below measure: members are initialised in the order they are declared, and the
  // builder is constructed from it.
  UiDrawListBuilder builder{measure};
};

// The tolerance absorbs the rounding of tints and alphas that have been multiplied together.
void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// A thousandth of a pixel is allowed because turned and scaled corners do not come out exact.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

TEST_F(UiDrawListTest, ImageDrawsItsRectWithItsColourAndSprite) {
  GameObject* panel = ui.Panel("Panel", {100, 100}, {200, 50});
  Image* image = panel->GetComponent<Image>();
  image->color = {1, 0, 0, 0.5f};
  image->sprite = "ui/panel.png";
  const auto commands = Build();
  // A fatal check, so that a wrong count ends the test before commands[0] can read past the end of
  // the list.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, Kind::Shape);
  ExpectRect(commands[0].Bounds(), {{100, 100}, {300, 150}});
  ExpectColor(commands[0].color, {1, 0, 0, 0.5f});
  EXPECT_EQ(commands[0].sprite, "ui/panel.png");
  // Without a mask above it, an image is clipped to the whole screen.
  ExpectRect(commands[0].clip, {{0, 0}, {800, 600}});
}

// An enabled outline draws the shape four times behind the image, shifted to the diagonals.
TEST_F(UiDrawListTest, AnEnabledOutlineDrawsBehindTheImageAndADisabledOneNothing) {
  GameObject* crosshair = ui.Panel("Crosshair", {100, 100}, {20, 20});
  Outline* outline = crosshair->AddComponent<Outline>();
  outline->effectColor = {0, 0, 0, 0.75f};
  // The distance is (right, up), so -2 moves a copy down. The first copy is shifted by (2, -2),
  // from (100, 100) to (102, 98), and the fourth by the opposite (-2, 2) to (98, 102).
  outline->effectDistance = {2, -2};
  auto commands = Build();
  ASSERT_EQ(commands.size(), 5u);
  ExpectRect(commands[0].Bounds(), {{102, 98}, {122, 118}});
  ExpectRect(commands[3].Bounds(), {{98, 102}, {118, 122}});
  for (int i = 0; i < 4; ++i) ExpectColor(commands[i].color, {0, 0, 0, 0.75f});
  // The image comes last, in its own colour, so it covers the middle of the four copies.
  ExpectColor(commands[4].color, crosshair->GetComponent<Image>()->color);
  ExpectRect(commands[4].Bounds(), {{100, 100}, {120, 120}});

  outline->SetEnabled(false);
  commands = Build();
  ASSERT_EQ(commands.size(), 1u);
  ExpectRect(commands[0].Bounds(), {{100, 100}, {120, 120}});
}

TEST_F(UiDrawListTest, FilledImageDrawsOnlyItsFill) {
  Image* bar = ui.Panel("Energy", {100, 100}, {200, 50})->GetComponent<Image>();
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  // A quarter of the 200 px width is 50 px, so the fill runs from x = 100 to 150 at full height.
  bar->SetFillAmount(0.25f);
  auto commands = Build();
  ASSERT_EQ(commands.size(), 1u);
  ExpectRect(commands[0].Bounds(), {{100, 100}, {150, 150}});

  // Nothing filled means no command at all, not a shape of zero width.
  bar->SetFillAmount(0);
  EXPECT_TRUE(Build().empty());
  bar->type = Image::Type::Simple;  // only a filled image cuts
  ASSERT_EQ(Build().size(), 1u);
  ExpectRect(Build()[0].Bounds(), {{100, 100}, {300, 150}});
}

TEST_F(UiDrawListTest, CanvasesBySortOrderThenEachTreeParentsFirst) {
  GameObject* back = ui.Panel("Back", {0, 0}, {100, 100});
  // Comes before Second in the expected order: a panel's children are drawn right after it and
  // before its next sibling.
  ui.Panel("BackChild", {0, 0}, {10, 10}, back);
  ui.Panel("Second", {200, 0}, {100, 100});
  GameObject* hudObject = ui.world.CreateGameObject("Hud");
  Canvas* hud = hudObject->AddComponent<Canvas>();
  hud->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  hud->sortOrder = 5;
  ui.Panel("HudPanel", {0, 0}, {50, 50}, hudObject);
  // With orders 1 and 5 the HUD is drawn last. Lowering it to 0 below moves it to the front of the
  // list although its canvas was created later, so the sort order decides and not the order of
  // creation.
  ui.canvas->sortOrder = 1;
  EXPECT_EQ(Sources(Build()), (std::vector<std::string>{"Back", "BackChild", "Second", "HudPanel"}));
  hud->sortOrder = 0;
  EXPECT_EQ(Sources(Build()), (std::vector<std::string>{"HudPanel", "Back", "BackChild", "Second"}));
}

TEST_F(UiDrawListTest, InactiveObjectsAreSkippedWithTheirTreesDisabledGraphicsAlone) {
  GameObject* hidden = ui.Panel("Hidden", {0, 0}, {100, 100});
  ui.Panel("UnderHidden", {0, 0}, {10, 10}, hidden);
  GameObject* frame = ui.Panel("Frame", {200, 0}, {100, 100});
  ui.Panel("UnderFrame", {0, 0}, {10, 10}, frame);
  // Deactivating an object takes its whole tree out of the list. Disabling just the Image of Frame
  // removes that one graphic, and UnderFrame is still drawn.
  hidden->SetActive(false);
  frame->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(Sources(Build()), (std::vector<std::string>{"UnderFrame"}));
}

TEST_F(UiDrawListTest, NothingWithoutCanvases) {
  World empty;
  // Starts with a leftover command, to show that Build empties the list it is given even when the
  // world has nothing to draw.
  std::vector<UiDrawCommand> out{UiDrawCommand{}};
  builder.Build(empty, {800, 600}, out);
  EXPECT_TRUE(out.empty());
}

// --- Canvas groups --------------------------------------------------------------------------

struct AlphaCase {
  const char* name;
  float parentAlpha;
  bool parentEnabled;
  // Goes, like childIgnoresParents, on the group of the middle object between parent and child.
  // The child itself has no group, only the image colour's alpha.
  float childAlpha;
  bool childIgnoresParents;
  float colourAlpha;
  float expected;  // negative: not drawn
};
// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the bytes of the struct.
void PrintTo(const AlphaCase& c, std::ostream* os) { *os << c.name; }

class UiDrawListAlpha : public UiDrawListTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(UiDrawListAlpha, GroupAlphasMultiplyDownTheTree) {
  const AlphaCase& c = GetParam();
  // The last argument leaves out the image, so Parent and Middle carry groups but draw nothing,
  // and the child is the one object that can appear.
  GameObject* parent = ui.Panel("Parent", {0, 0}, {400, 400}, nullptr, false);
  CanvasGroup* outer = parent->AddComponent<CanvasGroup>();
  outer->alpha = c.parentAlpha;
  // The disabled group keeps its alpha of 0.5, which shows that the enabled flag, not the value,
  // takes it out of the product.
  outer->SetEnabled(c.parentEnabled);
  GameObject* middle = ui.Panel("Middle", {0, 0}, {400, 400}, parent, false);
  GameObject* child = ui.Panel("Child", {10, 10}, {100, 100}, middle);
  CanvasGroup* inner = middle->AddComponent<CanvasGroup>();
  inner->alpha = c.childAlpha;
  inner->ignoreParentGroups = c.childIgnoresParents;
  child->GetComponent<Image>()->color.a = c.colourAlpha;

  const auto commands = Build();
  const UiDrawCommand* drawn = Find(commands, child);
  // An alpha of zero is expected as a missing command, not as an invisible one.
  if (c.expected < 0) {
    EXPECT_EQ(drawn, nullptr);
  } else {
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->color.a, c.expected, 1e-5f);
  }
}

// The first case multiplies to 0.5 x 0.5 x 0.8 = 0.2. When the inner group ignores its parents the
// outer factor drops out, giving 0.5 x 1 = 0.5. That also holds below a parent of alpha 0, where
// the child still shows at 0.75, so the builder may not skip a tree merely because a group in it
// is fully transparent.
INSTANTIATE_TEST_SUITE_P(Cases, UiDrawListAlpha,
                         ::testing::Values(AlphaCase{"Multiplied", 0.5f, true, 0.5f, false, 0.8f, 0.2f},
                                           AlphaCase{"IgnoringParents", 0.5f, true, 0.5f, true, 1, 0.5f},
                                           AlphaCase{"DisabledGroupHasNoEffect", 0.5f, false, 1, false, 1, 1},
                                           AlphaCase{"ZeroHides", 0, true, 1, false, 1, -1},
                                           AlphaCase{"IgnoringAHiddenParent", 0, true, 0.75f, true, 1, 0.75f},
                                           AlphaCase{"TransparentColourHides", 1, true, 1, false, 0, -1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// --- Masks ----------------------------------------------------------------------------------

TEST_F(UiDrawListTest, MaskClipsItsChildrenAndDropsThoseOutside) {
  GameObject* view = ui.Panel("Viewport", {100, 100}, {200, 200});
  view->AddComponent<Mask>();
  // Panel positions are relative to the parent: (50, 50) inside the viewport is (150, 150) on the
  // screen. The row is 300 px wide and sticks out past the viewport's right edge at 300.
  GameObject* row = ui.Panel("Row", {50, 50}, {300, 20}, view);
  // Lands at (100, 350) to (150, 400), wholly above the viewport's top edge at 300, so it gets no
  // command.
  GameObject* below = ui.Panel("FarRow", {0, 250}, {50, 50}, view);
  // A grandchild of the mask, to show that the clip is handed down through the row and does not
  // stop at direct children.
  GameObject* label = ui.Panel("Label", {0, 0}, {200, 40}, row, false);
  label->AddComponent<Text>()->text = "Item";

  const auto commands = Build();
  EXPECT_EQ(Sources(commands), (std::vector<std::string>{"Viewport", "Row", "Label"}));
  // A mask limits what lies under it. Its own image keeps the clip it was given from above, here
  // the screen.
  ExpectRect(Find(commands, view)->clip, {{0, 0}, {800, 600}});
  ExpectRect(Find(commands, row)->clip, {{100, 100}, {300, 300}});
  ExpectRect(Find(commands, row)->Bounds(), {{150, 150}, {450, 170}});  // clipped when drawn, not cut
  ExpectRect(Find(commands, label)->clip, {{100, 100}, {300, 300}});
  EXPECT_EQ(Find(commands, below), nullptr);
}

TEST_F(UiDrawListTest, NestedMasksClipToTheirOverlap) {
  GameObject* outer = ui.Panel("Outer", {0, 0}, {200, 200});
  outer->AddComponent<Mask>();
  // Covers (100, 100) to (300, 300) on the screen. Its overlap with the outer mask's (0, 0) to
  // (200, 200) is (100, 100) to (200, 200), the clip expected for the content.
  GameObject* inner = ui.Panel("Inner", {100, 100}, {200, 200}, outer);
  inner->AddComponent<Mask>();
  GameObject* content = ui.Panel("Content", {0, 0}, {50, 50}, inner);
  // The list is a temporary that lives until the end of the full statement, so the pointer from
  // Find may be used inside it but not stored.
  ExpectRect(Find(Build(), content)->clip, {{100, 100}, {200, 200}});
}

TEST_F(UiDrawListTest, HiddenMaskGraphicAndDisabledMask) {
  GameObject* view = ui.Panel("Viewport", {100, 100}, {200, 200});
  Mask* mask = view->AddComponent<Mask>();
  // Takes the mask's own image out of the list while its child is still drawn.
  mask->showMaskGraphic = false;
  GameObject* row = ui.Panel("Row", {0, 0}, {50, 50}, view);
  EXPECT_EQ(Sources(Build()), (std::vector<std::string>{"Row"}));

  // A disabled mask has no effect in either way: its image is drawn again although showMaskGraphic
  // is still false, and the row's clip goes back to the whole screen.
  mask->SetEnabled(false);
  const auto commands = Build();
  EXPECT_EQ(Sources(commands), (std::vector<std::string>{"Viewport", "Row"}));
  ExpectRect(Find(commands, row)->clip, {{0, 0}, {800, 600}});
}

// --- Buttons and toggles ----------------------------------------------------------------------

struct TintCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything. It runs after
  // the button is built and before the list is.
  void (*set)(test::UiTestScene& ui, Button& button);
  Color expected;  // for an image coloured (0.5, 1, 1, 1)
};
void PrintTo(const TintCase& c, std::ostream* os) { *os << c.name; }

class UiDrawListTint : public UiDrawListTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(UiDrawListTint, ButtonImageTakesTheTintOfItsState) {
  // Covers the screen without drawing, and gives the button a parent on which a case can put a
  // CanvasGroup.
  GameObject* group = ui.Panel("Group", {0, 0}, {800, 600}, nullptr, false);
  Button* button = ui.AddButton("Play", {100, 100}, {200, 50}, group);
  button->GetComponent<Image>()->color = {0.5f, 1, 1, 1};
  GetParam().set(ui, *button);
  const auto commands = Build();
  ASSERT_NE(Find(commands, button->gameObject()), nullptr);
  ExpectColor(Find(commands, button->gameObject())->color, GetParam().expected);
}

// The tint multiplies the image's colour channel by channel. Pressed is a grey of 0.78, so (0.5,
// 1, 1, 1) becomes (0.39, 0.78, 0.78, 1). Disabled has the same grey with an alpha of 0.5. The
// pointer at (150, 120) lies inside the button's rect of (100, 100) to (300, 150), and a full tap
// ends in the normal colour again.
INSTANTIATE_TEST_SUITE_P(
    States, UiDrawListTint,
    ::testing::Values(TintCase{"Normal", [](test::UiTestScene&, Button&) {}, {0.5f, 1, 1, 1}},
                      TintCase{"Pressed", [](test::UiTestScene& ui, Button&) { ui.events.PointerDown(0, {150, 120}); },
                               {0.39f, 0.78f, 0.78f, 1}},
                      TintCase{"Released", [](test::UiTestScene& ui, Button&) { ui.Tap({150, 120}); }, {0.5f, 1, 1, 1}},
                      TintCase{"Disabled", [](test::UiTestScene&, Button& b) { b.interactable = false; },
                               {0.39f, 0.78f, 0.78f, 0.5f}},
                      TintCase{"InANonInteractableGroup",
                               [](test::UiTestScene&, Button& b) {
                                 // The button's own interactable flag stays true here, so the grey
                                 // comes from the group above it.
                                 b.gameObject()->parent()->AddComponent<CanvasGroup>()->interactable = false;
                               },
                               {0.39f, 0.78f, 0.78f, 0.5f}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UiDrawListTest, AnActionButtonThatTakesNoPressIsGreyedOut) {
  GameObject* object = ui.Panel("Reveal", {100, 100}, {100, 100});
  object->GetComponent<Image>()->color = {0.5f, 1, 1, 1};
  // Needs neither a Button nor a target graphic to be named: the image on the same object takes
  // the tint.
  TouchButton* button = object->AddComponent<TouchButton>();
  ExpectColor(Find(Build(), object)->color, {0.5f, 1, 1, 1});
  // For this component being disabled is the state that takes no press, and it shows the same
  // colour as a Button that is not interactable.
  button->SetEnabled(false);
  ExpectColor(Find(Build(), object)->color, {0.39f, 0.78f, 0.78f, 0.5f});
  button->SetEnabled(true);
  // The button has to be enabled again first. The alpha of 1 tells the pressed colour from the
  // greyed one, whose other channels are equal.
  ui.events.PointerDown(0, {150, 150});
  ExpectColor(Find(Build(), object)->color, {0.39f, 0.78f, 0.78f, 1});
}

TEST_F(UiDrawListTest, TintGoesToTheTargetGraphicWhereverItIs) {
  Button* button = ui.AddButton("Buy", {100, 100}, {200, 50});
  GameObject* icon = ui.Panel("Icon", {0, 0}, {50, 50}, button->gameObject());
  // Moves the tint from the button's own image to that of its child.
  button->targetGraphic = icon->GetComponent<Image>();
  // This point lies over the icon as well as the button. The press still reaches the button, whose
  // own image stays white while the white icon shows exactly the pressed colour.
  ui.events.PointerDown(0, {110, 110});
  const auto commands = Build();
  ExpectColor(Find(commands, button->gameObject())->color, {1, 1, 1, 1});
  ExpectColor(Find(commands, icon)->color, button->pressedColor);
}

TEST_F(UiDrawListTest, ToggleShowsItsCheckMarkOnlyWhileOn) {
  GameObject* box = ui.Panel("Sound", {100, 100}, {40, 40});
  GameObject* check = ui.Panel("Check", {5, 5}, {30, 30}, box);
  Toggle* toggle = box->AddComponent<Toggle>();
  toggle->graphic = check->GetComponent<Image>();
  // Sets the starting state outright, so the tap below is certain to turn the toggle off.
  toggle->SetIsOn(true);
  EXPECT_NE(Find(Build(), check), nullptr);
  ui.Tap({120, 120});
  // Confirms that the tap arrived before the missing check mark is put down to the toggle's state.
  ASSERT_FALSE(toggle->isOn());
  EXPECT_EQ(Find(Build(), check), nullptr);
  EXPECT_NE(Find(Build(), box), nullptr);
}

// --- Text -------------------------------------------------------------------------------------

TEST_F(UiDrawListTest, TextIsPlacedByItsAlignmentInItsRect) {
  Text* label = ui.Panel("Label", {100, 100}, {200, 50}, nullptr, false)->AddComponent<Text>();
  label->text = "Quit";
  label->fontSize = 20;
  label->alignment = Text::Alignment::MiddleCenter;
  label->color = {0, 0, 1, 1};
  const auto commands = Build();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, Kind::Text);
  EXPECT_EQ(commands[0].text, "Quit");
  EXPECT_EQ(commands[0].position, Vec2(180, 135));  // 40 px wide, 20 px high, centred on (200, 125)
  EXPECT_EQ(commands[0].fontSize, 20);
  ExpectColor(commands[0].color, {0, 0, 1, 1});

  label->alignment = Text::Alignment::LowerRight;
  // The position is the top left corner of the line. The right edge at 300 less 40 px gives x =
  // 260, and the bottom edge at 100 plus 20 px gives y = 120.
  EXPECT_EQ(Build()[0].position, Vec2(260, 120));
}

TEST_F(UiDrawListTest, TextSizeFollowsTheCanvasScaleAndWrapsInTheRect) {
  ui.canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
  ui.canvas->referenceResolution = {1600, 1200};  // half a pixel per unit on 800 x 600
  Text* label = ui.Panel("Label", {0, 0}, {200, 400}, nullptr, false)->AddComponent<Text>();
  label->text = "Press to start";
  label->fontSize = 40;
  // At half a pixel per unit the font size 40 becomes 20 px and the rect becomes 100 x 200 px. All
  // 14 characters would need 140 px, so the last word moves to a second line. The lines start at
  // the top edge, 200, and follow 20 px apart.
  const auto commands = Build();
  ASSERT_EQ(commands.size(), 2u);  // 100 px wide: "Press to" is 80 px at 20 px
  EXPECT_EQ(commands[0].fontSize, 20);
  EXPECT_EQ(commands[0].text, "Press to");
  EXPECT_EQ(commands[1].text, "start");
  EXPECT_EQ(commands[0].position, Vec2(0, 200));
  EXPECT_EQ(commands[1].position, Vec2(0, 180));
}

// --- Turns --------------------------------------------------------------------------------------

TEST_F(UiDrawListTest, TurnedRectTurnsItsTreeAboutItsPivot) {
  GameObject* wheel = ui.Panel("Wheel", {100, 100}, {200, 50});
  GameObject* slice = ui.Panel("Slice", {0, 0}, {20, 10}, wheel);
  // A quarter turn counter-clockwise about the bottom left corner takes an offset (x, y) to (-y,
  // x). The wheel's 200 x 50 then spans 50 px left and 200 px up from (100, 100). The slice turns
  // with it, and its 20 x 10 spans 10 px left and 20 px up.
  wheel->transform()->SetLocalEulerAngles({0, 0, 90});
  const auto commands = Build();
  ExpectRect(Find(commands, wheel)->Bounds(), {{50, 100}, {100, 300}});
  ExpectRect(Find(commands, slice)->Bounds(), {{90, 100}, {100, 120}});
  // The corner at the pivot stays put; the bottom right corner swings up.
  EXPECT_NEAR(Find(commands, wheel)->vertices[1].position.x, 100, 1e-3f);
  EXPECT_NEAR(Find(commands, wheel)->vertices[1].position.y, 300, 1e-3f);
}

// --- Target indicators --------------------------------------------------------------------------

class UiDrawListIndicators : public UiDrawListTest {
 protected:
  // Places a target in world space and returns its component, so a test can change it further, for
  // instance give it an icon.
  TargetIndicator* Target(const Vec3& at) {
    GameObject* o = ui.world.CreateGameObject("Target");
    o->transform()->SetPosition(at);
    auto* indicator = o->AddComponent<TargetIndicator>();
    indicator->color = {1, 1, 0, 1};
    return indicator;
  }
  // Has to run after the targets are placed and before Build, which draws the markers from what
  // the system worked out here.
  void Project() {
    IndicatorSystem& system = IndicatorSystem::Get(ui.world);
    // The default view sits at the origin and looks along negative z: a target at (0, 0, -10)
    // falls on the middle of the screen, and one at (0, 0, 10) is behind.
    CameraView view;
    view.screenSize = {800, 600};
    system.SetCamera(view);
    system.Refresh();
  }
};

TEST_F(UiDrawListIndicators, OnScreenTargetGetsARing) {
  Target({0, 0, -10});
  Project();
  const auto commands = Build();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, Kind::Ring);
  EXPECT_EQ(commands[0].position, Vec2(400, 300));
  // MarkerSize is the full width of a marker, so the ring's radius is half of it.
  EXPECT_FLOAT_EQ(commands[0].radius, UiDrawListBuilder::MarkerSize({800, 600}) / 2);
  ExpectColor(commands[0].color, {1, 1, 0, 1});
}

TEST_F(UiDrawListIndicators, MarkersDrawAboveTheHudAndUnderHigherCanvases) {
  ui.Panel("Hud", {0, 0}, {10, 10});
  GameObject* menuObject = ui.world.CreateGameObject("Menu");
  Canvas* menu = menuObject->AddComponent<Canvas>();
  menu->sortOrder = 10;
  ui.Panel("Dialog", {0, 0}, {10, 10}, menuObject);
  Target({0, 0, -10});
  Project();
  EXPECT_EQ(Sources(Build()), (std::vector<std::string>{"Hud", "-", "Dialog"}));
  // On a tie with the menu's order of 10 the markers go on top of that canvas. With -1 they go
  // beneath both canvases.
  builder.indicatorSortOrder = 10;
  EXPECT_EQ(Sources(Build()), (std::vector<std::string>{"Hud", "Dialog", "-"}));
  builder.indicatorSortOrder = -1;
  EXPECT_EQ(Sources(Build()), (std::vector<std::string>{"-", "Hud", "Dialog"}));
}

TEST_F(UiDrawListIndicators, OnScreenTargetWithAnIconShowsTheIcon) {
  // The icon takes the place of the ring: there is still one command, now a sprite shape centred
  // on the projected point.
  Target({0, 0, -10})->icon = "icons/goal.png";
  Project();
  const auto commands = Build();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, Kind::Shape);
  EXPECT_EQ(commands[0].sprite, "icons/goal.png");
  EXPECT_EQ(commands[0].Bounds().center(), Vec2(400, 300));
}

TEST_F(UiDrawListIndicators, OffScreenTargetGetsAnArrowPointingAtIt) {
  Target({10, 0, -1});  // far to the right
  Target({0, 0, 10});   // straight behind: the arrow points down
  Project();
  const auto commands = Build();
  ASSERT_EQ(commands.size(), 2u);
  // The arrow's middle is held 40 px inside the screen edge, and its tip reaches half a marker
  // further out. The tips are therefore expected at x = 760 + half on the right and y = 40 - half
  // at the bottom.
  const float half = UiDrawListBuilder::MarkerSize({800, 600}) / 2;
  for (const UiDrawCommand& c : commands) ASSERT_EQ(c.vertices.size(), 3u);
  // The first vertex is the tip. The commands follow the order in which the targets were created,
  // so the right-hand target comes first.
  const Vec2 rightTip = commands[0].vertices[0].position;
  EXPECT_NEAR(rightTip.x, 760 + half, 1e-3f);
  EXPECT_NEAR(rightTip.y, 300, 1e-3f);
  EXPECT_LT(commands[0].vertices[1].position.x, rightTip.x);
  const Vec2 downTip = commands[1].vertices[0].position;
  EXPECT_NEAR(downTip.x, 400, 1e-3f);
  EXPECT_NEAR(downTip.y, 40 - half, 1e-3f);
}

}  // namespace
}  // namespace engine
