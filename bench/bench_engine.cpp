// One frame of a scene with 5,000 objects, of which 500 have Update and 100 have FixedUpdate.
#include <benchmark/benchmark.h>

#include "platform/World.h"

namespace {

using engine::Component;
using engine::World;

struct Spinner : Component {
  float angle = 0;
  void Update() override {
    angle += static_cast<float>(world().time().deltaTime()) * 90.0f;
    benchmark::DoNotOptimize(angle);
  }
};

struct Stepper : Component {
  int steps = 0;
  void FixedUpdate() override { benchmark::DoNotOptimize(++steps); }
};

struct Inert : Component {};

void BuildScene(World& world) {
  World::Batch batch(world);
  engine::GameObject* room = nullptr;
  for (int i = 0; i < 5000; ++i) {
    // Rooms of ten objects: one root holding nine props.
    engine::GameObject* o =
        world.CreateGameObject("Object" + std::to_string(i), i % 10 == 0 ? nullptr : room->transform());
    if (i % 10 == 0) room = o;
    o->transform()->SetLocalPosition({static_cast<float>(i % 50), 0, static_cast<float>(i / 50)});
    if (i % 10 == 1) o->AddComponent<Spinner>();
    if (i % 50 == 2) o->AddComponent<Stepper>();
    if (i % 7 == 3) o->AddComponent<Inert>();
  }
}

void BM_EngineFrame(benchmark::State& state) {
  World world;
  BuildScene(world);
  world.Tick(0.02);  // Start runs here, outside the measured frames
  for (auto _ : state) world.Tick(0.02);
  state.counters["objects"] = 5000;
}
BENCHMARK(BM_EngineFrame);

}  // namespace

BENCHMARK_MAIN();
