#pragma once
// Small component types with one field of every kind content can set, shared by the content tests.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"

namespace engine {

#define CONTENT_MOOD_VALUES(X) X(Calm, 0) X(Angry, 1) X(Sleepy, 2)
ENGINE_ENUM(ContentMood, int, CONTENT_MOOD_VALUES)

/// A described struct nested in a list field.
struct ContentStop {
  float wait = 0;
  Vec3 point{0, 0, 0};
  Ref<Transform> marker;

  static void Describe(TypeBuilder<ContentStop>& t) {
    t.Field("wait", &ContentStop::wait).Field("point", &ContentStop::point).Field("marker", &ContentStop::marker);
  }
};

class ContentPartner : public Component {
 public:
  float value = 0;

  static void Describe(TypeBuilder<ContentPartner>& t) { t.Field("value", &ContentPartner::value); }
};

class ContentProbe : public Component {
 public:
  float speed = 1;
  int count = 0;
  bool flag = false;
  std::string label;
  Vec3 offset{0, 0, 0};
  Color tint;
  ContentMood mood = ContentMood::Calm;
  std::vector<float> weights;
  std::vector<ContentStop> route;
  Ref<GameObject> target;
  Ref<Transform> anchor;
  Ref<ContentPartner> partner;
  std::vector<Ref<GameObject>> group;

  // What Awake saw.
  int awakeCount = 0;
  float speedAtAwake = -1;
  GameObject* targetAtAwake = nullptr;
  ContentPartner* partnerAtAwake = nullptr;

  void Awake() override {
    ++awakeCount;
    speedAtAwake = speed;
    targetAtAwake = target.Get();
    partnerAtAwake = partner.Get();
  }

  static void Describe(TypeBuilder<ContentProbe>& t) {
    t.Field("speed", &ContentProbe::speed)
        .Field("count", &ContentProbe::count)
        .Field("flag", &ContentProbe::flag)
        .Field("label", &ContentProbe::label)
        .Field("offset", &ContentProbe::offset)
        .Field("tint", &ContentProbe::tint)
        .Field("mood", &ContentProbe::mood)
        .Field("weights", &ContentProbe::weights)
        .Field("route", &ContentProbe::route)
        .Field("target", &ContentProbe::target)
        .Field("anchor", &ContentProbe::anchor)
        .Field("partner", &ContentProbe::partner)
        .Field("group", &ContentProbe::group);
  }
};

inline void RegisterContentTestTypes(TypeRegistry& types) {
  types.Register<ContentProbe>("Probe");
  types.Register<ContentPartner>("Partner");
  types.Register<ContentStop>("Stop");
}

inline std::filesystem::path ContentFixtures() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }

/// A world with the test types registered and a loader over the fixture files. Content warnings
/// are expected in these tests: they stay off stderr (captures still see them).
struct ContentWorld {
  explicit ContentWorld(bool strict = false) {
    Log::SetStderr(false);
    RegisterContentTestTypes(world.types());
    loader.SetStrict(strict);
    loader.InstallSceneProvider();
  }
  ~ContentWorld() { Log::SetStderr(true); }

  /// Any object of the loaded scenes by path, active or not.
  GameObject* At(std::string_view path) {
    for (Scene* scene : world.scenes().loadedScenes())
      if (GameObject* o = scene->Find(path)) return o;
    return nullptr;
  }
  ContentProbe* ProbeAt(std::string_view path) {
    GameObject* o = At(path);
    return o ? o->GetComponent<ContentProbe>() : nullptr;
  }

  World world;
  ContentLoader loader{world, ContentFixtures()};
};

}  // namespace engine
