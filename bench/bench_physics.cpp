// Ray casts through a level-sized scene of static boxes, and the fixed step of that scene.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using engine::Vec3;

constexpr int kBoxes = 2000;
constexpr int kRays = 1000;
constexpr float kRayLength = 20;

float Uniform(engine::Random& random, float lo, float hi) { return random.Range(lo, hi); }

// 2,000 boxes of 0.2 m to 3 m, turned about Y, in a 60 m x 8 m x 60 m block: a house and yard.
void BuildBoxes(engine::World& world) {
  engine::World::Batch batch(world);
  engine::Random& random = world.random();
  for (int i = 0; i < kBoxes; ++i) {
    engine::GameObject* o = world.CreateGameObject("Box" + std::to_string(i));
    // Braces evaluate their values from left to right, so the draws happen in the order x, y, z.
    // Together with the fixed seed this gives the same boxes on each run, which plain function
    // arguments would not guarantee.
    o->transform()->SetPosition({Uniform(random, -30, 30), Uniform(random, 0, 8), Uniform(random, -30, 30)});
    o->transform()->SetEulerAngles({0, Uniform(random, 0, 360), 0});
    o->AddComponent<engine::BoxCollider>()->SetSize(
        {Uniform(random, 0.2f, 3), Uniform(random, 0.2f, 3), Uniform(random, 0.2f, 3)});
  }
}

struct Ray {
  Vec3 origin, direction;
};

std::vector<Ray> MakeRays(engine::Random& random) {
  std::vector<Ray> rays;
  for (int i = 0; i < kRays; ++i) {
    // Y comes from a narrower range than X and Z, which favours flat rays.
    Vec3 d{Uniform(random, -1, 1), Uniform(random, -0.3f, 0.3f), Uniform(random, -1, 1)};
    // Normalizing a vector of almost no length would divide by nearly zero, so such a draw is
    // replaced by the X axis.
    if (glm::length(d) < 1e-3f) d = {1, 0, 0};
    rays.push_back({{Uniform(random, -30, 30), Uniform(random, 0.5f, 7.5f), Uniform(random, -30, 30)}, glm::normalize(d)});
  }
  return rays;
}

void BM_Raycast1000(benchmark::State& state) {
  engine::World world;
  // The seed must be set before the boxes are built. The rays draw from the same generator
  // afterwards, so changing the number of draws per box changes the rays too.
  world.random().Seed(20240611);
  BuildBoxes(world);
  world.Tick(0.02);
  const std::vector<Ray> rays = MakeRays(world.random());
  engine::PhysicsSystem& physics = engine::PhysicsSystem::Get(world);
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& r : rays)
      if (physics.Raycast(r.origin, r.direction, kRayLength)) ++hits;
    benchmark::DoNotOptimize(hits);
  }
  // Hits add up over all iterations, so they are divided by all rays cast: 3 iterations with 600
  // hits each give 1800 / 3000 = 0.6.
  state.counters["hit_fraction"] = double(hits) / double(state.iterations() * kRays);
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

// One fixed step of the same scene with ten balls bouncing on a floor.
void BM_PhysicsStepStaticScene(benchmark::State& state) {
  engine::World world;
  world.random().Seed(20240611);
  BuildBoxes(world);
  engine::GameObject* floor = world.CreateGameObject("Floor");
  // The floor is 1 thick and centred at -0.5, so its top lies at height 0. At x = 100 it is well
  // away from the boxes, whose centres stay within 30 of the origin.
  floor->transform()->SetPosition({100, -0.5f, 0});
  floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* ball = world.CreateGameObject("Ball" + std::to_string(i));
    // The balls stand at x = 95 to 104, one apart with a radius of 0.3, so they start without
    // touching. Their heights run from 1 to 5.5, so they land at different times.
    ball->transform()->SetPosition({100 + float(i) - 5, 1 + float(i) * 0.5f, 0});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    ball->AddComponent<engine::Rigidbody>();
  }
  world.Tick(0.02);
  engine::PhysicsSystem& physics = engine::PhysicsSystem::Get(world);
  // Calls the physics step directly, which leaves the rest of a frame out of the time. The balls
  // keep their motion from one iteration to the next.
  for (auto _ : state) physics.FixedStep(0.02);
}
BENCHMARK(BM_PhysicsStepStaticScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
