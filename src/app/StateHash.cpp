/*
 * Reduces the running game to four separate hashes: clocks, random generator, report and world
 * objects. Keeping them apart shows which part differs when two digests do not match. Each hash
 * depends on the order in which values are fed, so reordering the calls changes the digest.
 */
#include "app/StateHash.h"

#include <cstring>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/GameReport.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/RectTransform.h"

namespace app {

namespace {

/// FNV-1a, 64 bits.
class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      h_ ^= p[i];
      h_ *= 1099511628211ull;
    }
  }
  // The closing zero byte keeps neighbouring texts apart: without it "ab", "c" and "a", "bc" would
  // hash alike.
  void Text(std::string_view text) {
    Bytes(text.data(), text.size());
    Bytes("\0", 1);
  }
  // Hashes the raw bytes of the value, so T must be a plain type without padding or pointers.
  template <class T>
  void Value(const T& value) {
    Bytes(&value, sizeof value);
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 1469598103934665603ull;
};

}  // namespace

StateDigest HashState(engine::World& world, const GameReport* game) {
  StateDigest digest;
  const engine::Time& time = world.time();
  Hasher clocks;
  clocks.Value(time.frameCount());
  clocks.Value(time.time());
  clocks.Value(time.fixedTime());
  clocks.Value(time.timeScale());
  clocks.Value(time.realtimeSinceStartup());
  digest.time = clocks.value();

  Hasher random;
  random.Value(world.random().state());
  digest.random = random.value();

  Hasher report;
  // Without a report this hash keeps its starting value. The JSON library sorts object keys by
  // default, so the order in which fields are added does not matter.
  if (game) {
    nlohmann::json json;
    game->AddTo(json);
    report.Text(json.dump());
  }
  digest.game = report.value();

  // Interface objects move with the window's size, so only their names count.
  Hasher objects;
  world.Walk(false, [&](engine::GameObject& o) {
    objects.Text(o.name());
    if (o.GetComponent<engine::RectTransform>()) return false;
    const engine::Transform& t = *o.transform();
    const engine::Vec3 p = t.localPosition();
    const engine::Quat q = t.localRotation();
    // Local values are used, so moving a parent changes its own entry and not those of its
    // children. The bits are compared exactly: even 0.0 and -0.0 differ.
    const float values[] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
    objects.Bytes(values, sizeof values);
    return false;
  });
  digest.objects = objects.value();
  return digest;
}

}  // namespace app
