// The clip libraries and controllers under content/clips, played on small stand-ins for the
// house's doors and drawers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "AnimTestSupport.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/anim/ClipPlayer.h"

namespace engine {
namespace {

using testing::SameRotation;

// Stands in for whatever a clip's events reach. No test calls OnOpened or OnClosed itself, so a
// count of 1 shows that playing a clip fired its event once, through the operations that Describe
// registers.
class DoorEvents final : public Component {
 public:
  int opened = 0;
  int closed = 0;
  void OnOpened() { ++opened; }
  void OnClosed() { ++closed; }
  static void Describe(TypeBuilder<DoorEvents>& t) {
    t.Operation("OnOpened", &DoorEvents::OnOpened);
    t.Operation("OnClosed", &DoorEvents::OnClosed);
  }
};

class HouseClipsTest : public ::testing::Test {
 protected:
  // An object with one child, and a clip player naming `library`, set up the way content does.
  ClipPlayer* Furniture(const char* name, const char* child, const char* library) {
    // The library name and DoorEvents go on after AddComponent, so the batch keeps the world from
    // starting a half-built object until the function returns. Inside a caller's batch, the outer
    // one decides when the object goes live.
    World::Batch batch(world);
    GameObject* object = world.CreateGameObject(name);
    world.CreateGameObject(child, object->transform());
    auto* player = object->AddComponent<ClipPlayer>();
    player->library = library;
    events = object->AddComponent<DoorEvents>();
    return player;
  }
  // Rounds to whole 0.02 s ticks: 0.52 gives 26 and 1.1 gives 55. Without the added 0.5 the cast
  // would cut a quotient such as 29.999 down to 29 and lose a tick.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / 0.02 + 0.5); ++i) world.Tick(0.02);
  }

  World world;
  DoorEvents* events = nullptr;
};

TEST_F(HouseClipsTest, DoorOpensOnItsHingeAndClosesAgain) {
  ClipPlayer* door = Furniture("Door", "Hinge", "house/Doors");
  Transform* hinge = door->transform()->Find("Hinge");
  ASSERT_TRUE(door->Play("DoorOpen"));
  // The run is 26 ticks, one more than half of a 1 s clip needs, which fits a player whose first
  // tick samples time 0. The expected -45 is half of the -90 at the end.
  Seconds(0.52);
  EXPECT_TRUE(SameRotation(hinge->localRotation(), QuatFromEuler({0, -45, 0}), 1e-3f)) << "halfway";
  // Brings the total to 56 ticks, past the 50 of a 1 s clip, so the clip has stopped by itself and
  // its end pose must stay on the hinge.
  Seconds(0.6);
  EXPECT_FALSE(door->IsPlaying());
  EXPECT_TRUE(SameRotation(hinge->localRotation(), QuatFromEuler({0, -90, 0})));
  EXPECT_EQ(door->transform()->localRotation(), Quat(1, 0, 0, 0)) << "only the hinge turns";
  EXPECT_EQ(events->opened, 1);

  ASSERT_TRUE(door->Play("DoorClose"));
  Seconds(1.1);
  EXPECT_TRUE(SameRotation(hinge->localRotation(), Quat(1, 0, 0, 0)));
  EXPECT_EQ(events->closed, 1);
}

TEST_F(HouseClipsTest, DrawerSlidesOutAndBack) {
  ClipPlayer* cabinet = Furniture("Cabinet", "Drawer", "house/Drawers");
  Transform* drawer = cabinet->transform()->Find("Drawer");
  ASSERT_TRUE(cabinet->Play("DrawerOpen"));
  Seconds(0.6);
  // Compared exactly: the last sample must land on the end value itself, not just close to it.
  EXPECT_EQ(drawer->localPosition(), Vec3(0, 0, 0.4f));
  EXPECT_EQ(events->opened, 1);
  ASSERT_TRUE(cabinet->Play("DrawerClose"));
  Seconds(0.6);
  EXPECT_EQ(drawer->localPosition(), Vec3(0, 0, 0));
}

TEST_F(HouseClipsTest, PlayAutomaticallyStartsTheDefaultClipAtStart) {
  ClipPlayer* door = nullptr;
  {
    World::Batch batch(world);
    // Furniture's own batch closes here while the outer one is still open, so defaultClip is set
    // before the door can start.
    door = Furniture("Door", "Hinge", "house/Doors");
    door->defaultClip = "DoorOpen";
  }
  EXPECT_FALSE(door->IsPlaying()) << "not before Start";
  world.Tick(0.02);
  EXPECT_TRUE(door->IsPlaying("DoorOpen"));
}

TEST_F(HouseClipsTest, DoorControllerOpensWhileItsBoolIsSet) {
  Animator* animator = nullptr;
  Transform* hinge = nullptr;
  {
    World::Batch batch(world);
    GameObject* door = world.CreateGameObject("Door");
    hinge = world.CreateGameObject("Hinge", door->transform())->transform();
    animator = door->AddComponent<Animator>();
    animator->controller = "house/Door";
  }
  Seconds(0.2);
  EXPECT_EQ(animator->GetCurrentStateName(), "Closed");
  animator->SetBool("Open", true);
  Seconds(1.1);
  // 1.1 s outlasts the 1.0 s clip, yet the state is still Opening: the controller holds the end
  // pose there until the bool changes.
  EXPECT_EQ(animator->GetCurrentStateName(), "Opening");
  EXPECT_TRUE(SameRotation(hinge->localRotation(), QuatFromEuler({0, -90, 0})));
  animator->SetBool("Open", false);
  Seconds(1.1);
  EXPECT_EQ(animator->GetCurrentStateName(), "Closing");
  EXPECT_TRUE(SameRotation(hinge->localRotation(), Quat(1, 0, 0, 0)));
  EXPECT_DOUBLE_EQ(animator->GetClipLength("DoorOpen"), 1.0);
}

TEST_F(HouseClipsTest, ContentConfiguresThePlayerThroughItsRegisteredFields) {
  TypeRegistry types;
  RegisterAnimationTypes(types);
  const TypeInfo* type = types.Find("ClipPlayer");
  ASSERT_NE(type, nullptr);
  ASSERT_NE(types.Find("Animator"), nullptr);
  ClipPlayer* player = nullptr;
  {
    World::Batch batch(world);
    GameObject* door = world.CreateGameObject("Door");
    world.CreateGameObject("Hinge", door->transform());
    player = static_cast<ClipPlayer*>(door->AddComponent(*type));
    ASSERT_NE(player, nullptr);
    // The first entry spells out its type because the element type of the list is deduced from it;
    // the braced entries after it convert to that pair.
    for (const auto& [field, value] : {std::pair<const char*, ContentValue>{"library", {std::string("house/Doors")}},
                                       {"defaultClip", {std::string("DoorClose")}},
                                       {"playAutomatically", {true}},
                                       {"speed", {2.0}}}) {
      std::string error;
      ASSERT_TRUE(type->FindField(field)->read(player, value, nullptr, error)) << field << ": " << error;
    }
  }
  world.Tick(0.02);
  EXPECT_TRUE(player->IsPlaying("DoorClose"));
  EXPECT_FLOAT_EQ(player->speed, 2.0f);
}

// Every file under content/clips loads without a single warning.
TEST(ContentClipsTest, EveryLibraryAndControllerReadsCleanly) {
  const std::filesystem::path root = ClipLibrary::ContentRoot() / "clips";
  ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
  World world;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string path = entry.path().string();
    // extension() gives the last suffix alone, so a name ending in .controller.json passes here
    // too and the full ending has to be tested below.
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    Log::Capture capture;
    const bool isController = path.ends_with(".controller.json");
    if (isController) {
      auto controller = AnimatorController::Parse(text.str(), path, &world);
      EXPECT_FALSE(controller->layers.empty()) << path;
    } else {
      auto library = ClipLibrary::Parse(text.str(), path);
      EXPECT_FALSE(library->clips().empty()) << path;
    }
    // The message is evaluated just when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(capture.Lines().empty()) << path << ": " << capture.Lines().front();
    ++files;
  }
  // Without a minimum, an empty folder would pass. The tests above already name three assets:
  // house/Doors, house/Drawers and the controller house/Door.
  EXPECT_GE(files, 3);
}

}  // namespace
}  // namespace engine
