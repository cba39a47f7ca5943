// Reads arbitrary bytes as a navmesh bake file, and as a bare Detour tile. Whatever the checks
// let through must survive Detour's queries and a crowd frame without reading out of bounds.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/nav/NavMeshSystem.h"

namespace {

void Exercise(const engine::NavMeshData& data) {
  engine::World world;
  engine::NavMeshSystem& nav = engine::NavMeshSystem::Get(world);
  if (!nav.Load(data)) return;
  engine::NavMeshPath path;
  nav.CalculatePath({0, 0, 0}, {5, 0, 5}, path);
  engine::Vec3 hit;
  nav.SamplePosition({1, 1, 1}, 10, hit);
  engine::GameObject* o = world.CreateGameObject("Agent");
  auto* agent = o->AddComponent<engine::NavMeshAgent>();
  agent->SetDestination({5, 0, 5});
  for (int i = 0; i < 3; ++i) world.Tick(0.02);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetLevel(engine::LogLevel::Off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  engine::NavMeshData parsed;
  if (engine::NavMeshData::Parse(bytes, parsed) == engine::NavMeshFileStatus::Ok) Exercise(parsed);
  // The checksum stops random damage; the tile checks must also stop crafted tiles.
  Exercise(engine::NavMeshData({}, std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
  return 0;
}
