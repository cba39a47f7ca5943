/*
 * Loads the real gameplay scene into a fresh world for each test and checks that the content meets
 * what the game code expects of it: names, hierarchy, clips, tags, routes, textures and furniture
 * placement. SetUp loads the scene, runs one frame and indexes the objects by name. The tests then
 * look objects up with Named, probe floors with Below, or let a walker move through the house for
 * a number of frames. TearDown turns the loader's collected errors into failures, so a content
 * error fails a test whose own checks pass.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "enemy/EnvironmentManager.h"
#include "enemy/EnemyTypes.h"
#include "platform/EngineTypes.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/content/ContentLoader.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/walker/CharacterWalker.h"

namespace game {
namespace {

// Seconds per tick. Fifty ticks make one second, which is how the loop counts in the walking and
// falling tests are worked out.
constexpr double kFrame = 0.02;
// World positions at floor level, since the floor test accepts a surface at most 0.25 m above or
// below them.
const engine::Vec3 kElevatorExit{-98.089645f, 3.6524067f, -240.02779f};
const engine::Vec3 kBasementLanding{-93.590004f, -19.800913f, -239.9411f};

/// The gameplay scene as the game loads it: the real loader, strict, every registered type.
class HouseContentTest : public ::testing::Test {
 protected:
  // Types are registered and the scene provider installed before LoadScene, because the load
  // depends on both. If the load fails, the fatal assertion keeps the test body from running, but
  // TearDown still reports the loader's errors. The index is taken after one tick and not
  // refreshed, so an object that a test creates later is not found by Named.
  void SetUp() override {
    engine::RegisterEngineTypes(world.types());
    RegisterGameTypes(world.types());
    RegisterEnemyTypes(world.types());
    loader.SetStrict(true);
    loader.InstallSceneProvider();
    ASSERT_TRUE(world.scenes().LoadScene("GamePlayScene"));
    world.Tick(kFrame);
    world.Walk(true, [&](engine::GameObject& o) {
      // Names are not unique in the scene, so a name maps to a list in the order of the walk. The
      // callback returns false to let the walk continue to the end.
      byName[o.name()].push_back(&o);
      return false;
    });
  }
  void TearDown() override {
    for (const auto& e : loader.errors()) ADD_FAILURE() << e.file << " " << e.objectPath << " " << e.field << ": " << e.message;
  }

  const std::vector<engine::GameObject*>& Named(const std::string& name) {
    // An unknown name gives a reference to this shared empty list, which stays valid after the
    // return. Callers check for empty before they use front().
    static const std::vector<engine::GameObject*> none;
    auto it = byName.find(name);
    return it == byName.end() ? none : it->second;
  }
  // Direct children in sibling order. The lock test depends on that order, and deeper levels need
  // a further call.
  static std::vector<engine::Transform*> Children(const engine::Transform* t) {
    std::vector<engine::Transform*> out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i));
    return out;
  }
  static bool HasChildNamed(const engine::GameObject& o, const std::string& name) {
    for (const engine::Transform* c : Children(o.transform()))
      if (c->gameObject()->name() == name) return true;
    return false;
  }
  /// The surface straight below a point (within 1 m), or null.
  const engine::RaycastHit* Below(const engine::Vec3& p) {
    // The ray starts 0.5 m above the point and is 1.5 m long, so for a point at y 3.6 it covers
    // 4.1 down to 2.6. The start above lets it meet a floor slightly higher than the point. The
    // returned pointer refers to the member, and the next call overwrites what it points at.
    hit = engine::PhysicsSystem::Get(world).Raycast(p + engine::Vec3(0, 0.5f, 0), {0, -1, 0}, 1.5f);
    return hit ? &*hit : nullptr;
  }

  engine::World world;
  // Declared after the world because it is built from it; members are destroyed in reverse, so the
  // loader goes before the world does.
  engine::ContentLoader loader{world};
  std::map<std::string, std::vector<engine::GameObject*>> byName;
  std::optional<engine::RaycastHit> hit;
};

// Where several objects share a name, the children are looked for under the first one.
TEST_F(HouseContentTest, EveryFixtureTheMissionsNameExistsWithTheChildrenTheyUse) {
  struct Case {
    std::string name;
    std::vector<std::string> children;  // children the missions switch or use by name
  };
  const std::vector<Case> cases = {
      {"DoorBell", {}}, {"MainGateDoor", {}}, {"Plank", {}}, {"BoardFormula", {}}, {"Car", {}},
      {"StoveOven", {"StoneSlab", "StoneSlabRed", "Fire"}}, {"SofaSeat", {}},
      {"Bathtub_WaterPlain", {"GameObject"}}, {"BathtabHot", {}}, {"GeyserHot", {}}, {"MainValve", {}},
      {"BiometricMachine", {}}, {"MonitorsPanel", {}}, {"Robot", {}}, {"Controller", {}}, {"CircuitOff", {}},
      {"Circuit", {}}, {"Chimney", {}}, {"PipeCap", {}}, {"Coat", {}}, {"SlipperyStair", {}},
      {"Screen_turn_on", {}}, {"Screen_turn_off", {}}, {"CodeRead", {}}, {"CodeChange", {}},
      {"BookRack", {"GameObject"}}, {"BookPlacement", {}}, {"Book", {}},
      {"Beaker", {"RedBeaker", "GreenBeaker", "SerumX", "WaterBottle", "H2SO4", "Oil"}}, {"TableCloth", {}},
      {"CoffeeCup", {}}, {"SoupBowlParent", {}}, {"LiftBell", {}}, {"PianoMusic", {}}, {"CarEngineSoundOn", {}},
      {"VendingMachine", {}}, {"VendingMachineButton", {}}, {"LockElevator", {}}};
  for (const Case& c : cases) {
    const auto& found = Named(c.name);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(found.empty()) << c.name;
    for (const std::string& child : c.children) EXPECT_TRUE(HasChildNamed(*found.front(), child)) << c.name << "/" << child;
  }
  // Checks that compare the target's parent: a usable child must hang under these.
  for (const char* parent : {"BiometricMachine", "MainValve", "SoupBowlParent"}) {
    const auto& found = Named(parent);
    ASSERT_FALSE(found.empty()) << parent;
    // An aiming ray can hit only something with a collider, so one direct child with a collider is
    // required.
    bool hasCollidingChild = false;
    for (const engine::Transform* c : Children(found.front()->transform()))
      hasCollidingChild = hasCollidingChild || c->gameObject()->GetComponent<engine::Collider>() != nullptr;
    EXPECT_TRUE(hasCollidingChild) << parent << " has no child to aim at";
  }
}

TEST_F(HouseContentTest, EachWireSetHasOneWireUnderARedABlueAndAGreenParent) {
  // The wire checks read the parent's name for the colour and the grandparent for the animator.
  std::map<const engine::GameObject*, std::set<std::string>> colourBySet;
  // Each wire files its parent's colour under its grandparent. A wire below a "Red" parent in one
  // set adds "Red" to that set's entry, and a complete set ends with three colours. Two wires
  // below the same colour count once, so a missing colour is not hidden by a double. A parent
  // named after no colour adds nothing and leaves its set short.
  for (int i = 1; i <= 3; ++i)
    for (engine::GameObject* wire : Named("Wire_" + std::to_string(i))) {
      engine::Transform* parent = wire->transform()->parent();
      ASSERT_NE(parent, nullptr);
      ASSERT_NE(parent->parent(), nullptr);
      const std::string& pname = parent->gameObject()->name();
      for (const char* colour : {"Red", "Blue", "Green"})
        if (pname.find(colour) != std::string::npos) colourBySet[parent->parent()->gameObject()].insert(colour);
    }
  ASSERT_EQ(colourBySet.size(), 3u) << "the Christmas tree, the noise machine and the car engine";
  for (const auto& [set, colours] : colourBySet) EXPECT_EQ(colours.size(), 3u) << set->name();
}

TEST_F(HouseContentTest, EveryOperableObjectStartsInAStateItsClipPlayerCanPlay) {
  // The object the player aims at is named after the state it starts in; the clip of that name
  // must exist in the clip player of that object or of its operable ancestor.
  int operable = 0;
  for (const auto& [name, objects] : byName)
    for (engine::GameObject* o : objects) {
      const auto* player = o->GetComponent<engine::ClipPlayer>();
      // Clip players with another library are outside this rule, and so are the lock models.
      if (!player || player->library != "house/fixtures/House" || name == "Lock") continue;
      ++operable;
      // The object's own name is tried first, then its descendants through an explicit stack. The
      // first descendant that has both a collider and a clip of its name ends the search. For
      // FrontDoor it passes through Hinge and reaches SingleDoor_OpenInside, which is also the
      // name of a clip.
      bool found = player->clip(name) != nullptr;
      std::vector<engine::Transform*> stack = Children(o->transform());
      while (!found && !stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        // The collider is part of the condition because an object without one cannot be aimed at,
        // whatever its name.
        found = t->gameObject()->GetComponent<engine::Collider>() && player->clip(t->gameObject()->name());
        for (engine::Transform* c : Children(t)) stack.push_back(c);
      }
      // Clip players the mission checks play named clips on ("BlueCard", "InkPouring", …).
      static const std::set<std::string, std::less<>> kMissionPlayers = {
          "BiometricMachine", "SoupBowlParent", "MainValve", "BathtubBody", "VendingMachine", "GiftBoxPivot",
          "CoffeeCup",        "CoffeeCupDecoy", "RobotBody", "Stairs",      "ControlRoom",
          "LivingRoom",       "Chimney",        "Car",         "Plank"};
      // These are counted as operable, but their names are not held to the rule, since their clips
      // are chosen by name elsewhere.
      if (kMissionPlayers.contains(name)) continue;
      EXPECT_TRUE(found) << name << " is named after no clip it can play";
    }
  // A lower bound, so that the test cannot pass by matching no objects, for example after a rename
  // of the library.
  EXPECT_GT(operable, 60);
}

TEST_F(HouseContentTest, LockableDoorsCarryTheFourLockModelsFirstAndHidden) {
  int lockable = 0;
  ASSERT_FALSE(Named("Doors").empty());
  for (const engine::Transform* door : Children(Named("Doors").front()->transform())) {
    const auto kids = Children(door);
    // A first child named Lock is what marks a door as lockable here; other doors are skipped.
    if (kids.empty() || kids.front()->gameObject()->name() != "Lock") continue;
    ++lockable;
    // Four locks and at least one more child. It is fatal because the loop below indexes the first
    // four.
    ASSERT_GE(kids.size(), 5u) << door->gameObject()->name();
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(kids[i]->gameObject()->name(), "Lock") << door->gameObject()->name() << " child " << i;
      // activeSelf reads the lock's own flag, so a hidden parent does not make a visible lock
      // pass.
      EXPECT_FALSE(kids[i]->gameObject()->activeSelf()) << door->gameObject()->name() << " child " << i;
    }
  }
  // Keeps the test from passing when the skip above has passed over the doors.
  EXPECT_GE(lockable, 8);
}

TEST_F(HouseContentTest, FloorsCarryTheSurfaceTagsAndHoldTheBasementTransitionPoints) {
  struct Case {
    const char* what;
    engine::Vec3 point;
    std::string tagPart;
  };
  // The tag parts have to match the scene's tags letter for letter, unusual spellings included.
  const std::vector<Case> cases = {
      {"elevator exit", kElevatorExit, "Ground_Indoor"},
      {"basement landing", kBasementLanding, "Basement"},
      {"garden", {-110, 3.6f, -215}, "Ground_Grass"},
      {"path to the door", {-97, 3.6f, -215}, "Concerete"},
      {"yard behind", {-98, 3.6f, -255}, "Ground_Outdoor"},
      {"hall stairs", {-94.2f, 5.25f, -235.85f}, "Stairs"},
      {"first floor", {-97, 6.9f, -244}, "Ground_Indoor"},
  };
  for (const Case& c : cases) {
    const engine::RaycastHit* h = Below(c.point);
    ASSERT_NE(h, nullptr) << c.what;
    // A substring is enough, so a tag may carry more text around the part. The height check that
    // follows accepts 3.35 to 3.85 for a point at 3.6, which rules out a hit on furniture or on
    // another storey.
    EXPECT_NE(h->gameObject->tag().find(c.tagPart), std::string::npos) << c.what << ": " << h->gameObject->tag();
    EXPECT_NEAR(h->point.y, c.point.y, 0.25f) << c.what;
  }
}

TEST_F(HouseContentTest, RoamDataHasSearchPointsWithSubPointsOnEachFloorAndTheBellFirst) {
  const auto* env = world.FindObjectOfType<EnvironmentManager>();
  ASSERT_NE(env, nullptr);
  const auto& e = env->environments;
  struct Floor {
    const std::vector<engine::Ref<engine::Transform>>* points;
    float y;
  };
  // The height is that of the storey's floor, and the search points have to lie within a
  // centimetre of it.
  for (const Floor& f : {Floor{&e.GroundFloorSearch, 3.6f}, Floor{&e.FirstFloorSearch, 6.9f}}) {
    ASSERT_GE(f.points->size(), 4u);
    for (const auto& p : *f.points) {
      ASSERT_TRUE(p);
      EXPECT_GT(p->childCount(), 0) << p->gameObject()->name() << " has no sub-points";
      EXPECT_NEAR(p->position().y, f.y, 0.01f) << p->gameObject()->name();
      // The point itself and its direct sub-points are all probed, so a sub-point placed outside
      // the house or over a gap is found.
      std::vector<engine::Vec3> spots{p->position()};
      for (const engine::Transform* s : Children(p.Get())) spots.push_back(s->position());
      for (const engine::Vec3& s : spots) EXPECT_NE(Below(s), nullptr) << p->gameObject()->name() << " over no floor";
    }
  }
  ASSERT_GE(e.activities.size(), 3u);
  // The bell has to be at index 0: the navmesh test below takes its starting position from there.
  EXPECT_EQ(e.activities[0].activityName, EnemyActivity::DoorBell);
  ASSERT_TRUE(e.activities[0].activityTransform);
  ASSERT_FALSE(Named("DoorBell").empty());
  EXPECT_LT(glm::distance(e.activities[0].activityTransform->position(), Named("DoorBell").front()->transform()->position()),
            3.0f);
  bool piano = false;
  // Starts at 1 because the bell was checked above. The piano may be at any later index.
  for (size_t i = 1; i < e.activities.size(); ++i) {
    ASSERT_TRUE(e.activities[i].activityTransform) << i;
    piano = piano || e.activities[i].activityAnimations == ActivityAnimation::PlayingPiano;
  }
  EXPECT_TRUE(piano);
}

TEST_F(HouseContentTest, TheNavmeshJoinsTheGardenTheGroundFloorAndTheFirstFloor) {
  auto& nav = engine::NavMeshSystem::Get(world);
  ASSERT_TRUE(nav.hasNavMesh());
  const auto* env = world.FindObjectOfType<EnvironmentManager>();
  ASSERT_NE(env, nullptr);
  const engine::Vec3 bell = env->environments.activities[0].activityTransform->position();
  std::vector<engine::Vec3> goals;
  for (const auto& p : env->environments.FirstFloorSearch) goals.push_back(p->position());
  for (const auto& p : env->environments.GroundFloorSearch) goals.push_back(p->position());
  // All routes start at the bell, so if each is complete, the bell and all the search points lie
  // on one connected mesh. The status is checked as well as the return value, because a path can
  // be found that stops short of its goal.
  for (const engine::Vec3& goal : goals) {
    engine::NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath(bell, goal, path));
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << goal.x << " " << goal.y << " " << goal.z;
  }
}

TEST_F(HouseContentTest, APlayerWalksUpTheHallStairsToTheFirstFloor) {
  engine::GameObject* player = world.CreateGameObject("Player");
  player->transform()->SetPosition({-94.2f, 3.65f, -232.6f});
  auto* walker = player->AddComponent<engine::CharacterWalker>();
  walker->SetHeight(1.3f);
  walker->SetRadius(0.3f);
  // Half the height of 1.3, which puts the bottom of the walker at the object's origin. Its
  // position can then be read as the position of its feet.
  walker->SetCenter({0, 0.65f, 0});
  // Forward input without any rotation moves along negative z, which is the direction of the
  // stairs from this start.
  walker->SetMoveInput({0, 1});
  for (int i = 0; i < 75; ++i) world.Tick(kFrame);  // 1.5 s at 6 m/s: up the flight and onto the landing
  EXPECT_NEAR(player->transform()->position().y, 6.9f, 0.1f);
  // Started at z -232.6, the player has covered at least 5.9 m. Together with the height this
  // shows that he is past the flight and not stuck on a step.
  EXPECT_LT(player->transform()->position().z, -238.5f);
}

TEST_F(HouseContentTest, OpeningTheFountainDropsThePlayerDownTheShaftOntoTheBasementFloor) {
  engine::GameObject* player = world.CreateGameObject("Player");
  auto* walker = player->AddComponent<engine::CharacterWalker>();
  walker->SetHeight(1.3f);
  walker->SetRadius(0.3f);
  walker->SetCenter({0, 0.65f, 0});
  const auto& fountain = Named("OpenBasement");
  ASSERT_FALSE(fountain.empty());
  const engine::Vec3 hatch = fountain.front()->transform()->position();

  // Set 1 m above the hatch and given one second to come to rest, so the first check is about the
  // closed fountain and not about the starting height.
  player->transform()->SetPosition(hatch + engine::Vec3(0, 1.0f, 0));
  for (int i = 0; i < 50; ++i) world.Tick(kFrame);
  EXPECT_GT(player->transform()->position().y, 3.5f) << "the closed fountain holds the player up";

  auto* clips = fountain.front()->GetComponent<engine::ClipPlayer>();
  ASSERT_NE(clips, nullptr);
  ASSERT_TRUE(clips->Play("OpenBasement"));
  // 250 ticks are 5 s. Sliding and falling take 4.2 s, and the rest lets the player settle. A fall
  // from about 3.5 to -19.85 is a little over 23 m, which takes about 2.2 s in free fall.
  for (int i = 0; i < 250; ++i) world.Tick(kFrame);  // 2 s the basin slides aside, 2.2 s the fall
  EXPECT_NEAR(player->transform()->position().y, -19.85f, 0.1f);
  const engine::RaycastHit* floor = Below(player->transform()->position());
  ASSERT_NE(floor, nullptr);
  // The height alone could match a ledge in the shaft; the tag shows that it is the basement
  // floor.
  EXPECT_EQ(floor->gameObject->tag(), "Basement");
}

/// Width and height from a PNG's header; {0, 0} for a file that is not one.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A PNG begins with an 8-byte signature, then the length and type of the header chunk, 4 bytes
  // each. The width therefore starts at byte 16 and the height at byte 20, and 24 bytes are
  // enough. A shorter file fails the read and gives {0, 0}.
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[1] != 'P' || head[2] != 'N' || head[3] != 'G')
    return {0, 0};
  auto word = [&](int at) {
    // PNG stores numbers with the highest byte first: 00 00 01 00 is 256. The bytes are widened
    // before the shift so that a high top byte does not run into the sign of an int.
    return uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 | uint32_t{head[at + 2]} << 8 | head[at + 3];
  };
  return {word(16), word(20)};
}

TEST_F(HouseContentTest, EveryTextureTheHouseNamesIsASmallTileAndAllFitTheTextureBudget) {
  std::set<std::string> textures;
  int tiled = 0;
  world.Walk(true, [&](engine::GameObject& o) {
    if (auto* r = o.GetComponent<engine::MeshRenderer>(); r && !r->material.texture.empty()) {
      // A set, so a texture shared by many renderers is measured and counted once. The tiling
      // counter beside it counts renderers instead.
      textures.insert(r->material.texture);
      if (r->material.tiling > 0) ++tiled;
    }
    return false;
  });
  EXPECT_GT(tiled, 100) << "walls and floors carry world-scaled textures";
  const std::filesystem::path root = engine::ClipLibrary::ContentRoot() / "textures";
  double bytes = 0;
  for (const std::string& name : textures) {
    SCOPED_TRACE(name);
    const auto [w, h] = PngSize(root / name);
    // Zero has to be caught here, because 0 & (0 - 1) is 0 and would pass as a power of two below.
    ASSERT_GT(w, 0u) << "not a PNG in content/textures";
    // Tiles repeat and are mip-mapped: sides of a power of two, small enough for git.
    EXPECT_EQ(w & (w - 1), 0u);
    // A power of two has a single bit set, so 256 & 255 is 0, while 192 & 191 leaves 128.
    EXPECT_EQ(h & (h - 1), 0u);
    EXPECT_LE(std::max(w, h), 256u);
    // A full mip chain adds a third to the base level. A 256 by 256 tile comes to about 349,525
    // bytes, so the budget of 64 MiB holds 192 of them. The leading 4.0 keeps the whole product in
    // floating point.
    bytes += 4.0 * w * h * 4 / 3;  // RGBA with its mip chain
  }
  EXPECT_LE(bytes, 64.0 * 1024 * 1024);
}

// An axis-aligned box that grows with the points added. It starts inside out, so the first point
// sets both corners. For the overlap, spans 0 to 2 and 1.5 to 4 give 0.5, while 0 to 2 and 2.1 to
// 4 give -0.1, a gap.
struct Bounds {
  engine::Vec3 min{1e9f}, max{-1e9f};
  void Add(const engine::Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  /// How far the two overlap along each axis (negative: the gap between them).
  engine::Vec3 Overlap(const Bounds& o) const { return glm::min(max, o.max) - glm::max(min, o.min); }
};

/// The boxes a merged static collider was built from: eight corners each.
std::vector<Bounds> MergedBoxes(const engine::GameObject& o) {
  std::vector<Bounds> boxes;
  const auto* mesh = o.GetComponent<engine::MeshCollider>();
  if (!mesh) return boxes;
  // Relies on the merged mesh keeping the eight corners of a box next to each other. An incomplete
  // group at the end is left out, and a rotated box is represented by the larger upright box
  // around it.
  for (size_t i = 0; i + 8 <= mesh->vertices().size(); i += 8) {
    Bounds b;
    for (size_t k = i; k < i + 8; ++k) b.Add(mesh->vertices()[k]);
    boxes.push_back(b);
  }
  return boxes;
}

TEST_F(HouseContentTest, EverySolidPropRestsOnOrHangsFromASurfaceAndNoTwoOverlap) {
  // Three centimetres, used both as the largest gap that still counts as contact and as the depth
  // that an overlap must exceed to count.
  constexpr float kTolerance = 0.03f;
  ASSERT_EQ(Named("Structure_Furniture").size(), 1u);
  ASSERT_EQ(Named("Structure_Walls").size(), 1u);
  const std::vector<Bounds> props = MergedBoxes(*Named("Structure_Furniture")[0]);
  std::vector<Bounds> surfaces = MergedBoxes(*Named("Structure_Walls")[0]);
  // Guards against an empty collider, with which the loops below would check nothing.
  ASSERT_GT(props.size(), 30u);
  // The floors: every slab collider of the surface groups, in the world.
  world.Walk(true, [&](engine::GameObject& o) {
    const auto* box = o.GetComponent<engine::BoxCollider>();
    const engine::Transform* parent = o.transform()->parent();
    // rfind with position 0 tests for a prefix. Triggers are left out because they hold nothing
    // up.
    if (!box || box->isTrigger() || !parent || parent->gameObject()->name().rfind("Surface_", 0) != 0) return false;
    Bounds b;
    const engine::Mat4& m = o.transform()->localToWorldMatrix();
    // The eight corners lie half a size from the centre along each axis. They go through the
    // object's matrix, so its scale, rotation and position are all part of the bounds.
    for (float x : {-0.5f, 0.5f})
      for (float y : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f}) b.Add(engine::Vec3(m * engine::Vec4(box->center() + box->size() * engine::Vec3(x, y, z), 1)));
    surfaces.push_back(b);
    return false;
  });
  auto describe = [](const Bounds& b) {
    return "box from (" + std::to_string(b.min.x) + ", " + std::to_string(b.min.y) + ", " + std::to_string(b.min.z) +
           ") to (" + std::to_string(b.max.x) + ", " + std::to_string(b.max.y) + ", " + std::to_string(b.max.z) + ")";
  };
  for (size_t i = 0; i < props.size(); ++i) {
    const Bounds& p = props[i];
    bool held = false;
    // Tells whether s supports the prop p. A prop with its bottom at 3.61 over a top at 3.60
    // stands on it, provided the two overlap by more than the tolerance in both x and z.
    auto holds = [&](const Bounds& s) {
      const engine::Vec3 o = p.Overlap(s);
      // Standing on its top, or against its side (hung on a wall, set into a corner).
      const bool onTop = std::abs(p.min.y - s.max.y) <= kTolerance && o.x > kTolerance && o.z > kTolerance;
      // Contact from the side means nearly touching on one horizontal axis and a real overlap on
      // the other two. A prop 0.01 m from a wall has an x overlap of -0.01, which lies within the
      // tolerance.
      const bool beside = o.y > kTolerance && ((o.x > -kTolerance && o.x <= kTolerance && o.z > kTolerance) ||
                                               (o.z > -kTolerance && o.z <= kTolerance && o.x > kTolerance));
      return onTop || beside;
    };
    for (const Bounds& s : surfaces) held = held || holds(s);
    // A prop may also be supported by another prop, such as something placed on a table. It is
    // skipped as its own support.
    for (size_t j = 0; j < props.size() && !held; ++j) held = j != i && holds(props[j]);
    EXPECT_TRUE(held) << "a prop floats: " << describe(p);
    // Starts at i + 1, so a pair is compared once. A fault needs depth on all three axes: a cup on
    // a table shares x and z with it, but its y overlap is near zero.
    for (size_t j = i + 1; j < props.size(); ++j) {
      const engine::Vec3 o = p.Overlap(props[j]);
      EXPECT_FALSE(o.x > kTolerance && o.y > kTolerance && o.z > kTolerance)
          << "two props overlap: " << describe(p) << " and " << describe(props[j]);
    }
  }
}

TEST_F(HouseContentTest, TheBakedNavmeshIsTheOneTheHouseBuildsToday) {
  const auto* surface = world.FindObjectOfType<engine::NavMeshSurface>();
  ASSERT_NE(surface, nullptr);
  ASSERT_FALSE(surface->bakedFile.empty());
  engine::NavMeshData baked;
  ASSERT_EQ(engine::NavMeshData::Load(loader.root() / surface->bakedFile, baked), engine::NavMeshFileStatus::Ok);

  engine::NavMeshBuildSettings settings;
  // The build uses the parameters stored on the surface, so a change to them without a new bake is
  // noticed as well.
  settings.agentRadius = surface->agentRadius;
  settings.agentHeight = surface->agentHeight;
  settings.agentMaxClimb = surface->agentMaxClimb;
  settings.agentMaxSlope = surface->agentMaxSlope;
  settings.cellSize = surface->cellSize;
  engine::NavMeshBuilder builder(settings);
  // Fatal when no geometry was collected, since a build from nothing would say nothing about the
  // bake.
  ASSERT_GT(builder.CollectScene(world), 0);
  const std::optional<engine::NavMeshData> fresh = builder.Build();
  ASSERT_TRUE(fresh.has_value());
  // The tiles are compared for equality without a tolerance, so the builder has to give the same
  // result for the same scene and settings. Moving a collider that shapes the mesh calls for a new
  // bake.
  EXPECT_TRUE(fresh->tile() == baked.tile()) << "the bake is stale: run tools/house/bake_navmesh";
}

}  // namespace
}  // namespace game
