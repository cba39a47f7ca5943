// Data files (tunables, cue tables) come from disk: reading their fields into a described struct
// must never crash or hang, and a key that fails leaves the value it had.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Log.h"
#include "platform/content/ContentData.h"
#include "platform/content/JsonContent.h"

namespace {

#define FUZZ_KIND_VALUES(X) X(On, 0) X(Off, 1) X(Set, 2)
ENGINE_ENUM(FuzzKind, int32_t, FUZZ_KIND_VALUES)

struct Step {
  FuzzKind kind = FuzzKind::On;
  std::string parameter;
  float value = 0;
  static void Describe(engine::TypeBuilder<Step>& t) {
    t.Field("kind", &Step::kind).Field("parameter", &Step::parameter).Field("value", &Step::value);
  }
};

struct Group {
  double seconds = 0;
  int count = 0;
  bool exact = false;
  engine::Vec3 position{0.0f};
  std::vector<Step> steps;
  std::vector<FuzzKind> kinds;
  static void Describe(engine::TypeBuilder<Group>& t) {
    t.Field("seconds", &Group::seconds)
        .Field("count", &Group::count)
        .Field("exact", &Group::exact)
        .Field("position", &Group::position)
        .Field("steps", &Group::steps)
        .Field("kinds", &Group::kinds);
  }
};

struct Data {
  Group group;
  std::string name = "unchanged";
  static void Describe(engine::TypeBuilder<Data>& t) { t.Field("group", &Data::group).Field("name", &Data::name); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetStderr(false);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto value = engine::ParseJsonContent(text, error);
  if (!value) return 0;
  Data read;
  const bool complete = engine::ReadContentFields(read, *value, "fuzz.json");
  // A file read completely has set only what it names; a name key that did not read is unchanged.
  const engine::ContentValue* name = value->Find("name");
  if (name && !name->AsString() && read.name != "unchanged") __builtin_trap();
  if (complete && !value->AsObject()) __builtin_trap();
  if (const engine::ContentValue* group = value->AsObject() ? value->Find("group") : nullptr) {
    Group alone;
    engine::ReadContentFields(alone, *group, "fuzz.json: group");
  }
  return 0;
}
