/*
 * Gives physics tests a world, short builders for boxes and balls, and a text log of contact
 * events. Record attaches a ContactRecorder to an object and points it at the fixture's log; Steps
 * advances the world, and the recorders add a line per hook as contacts change. Tests then compare
 * the log directly, or through Only and Count.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace engine::testing {

/// Writes every contact hook it receives as "<own object>.<hook>(<other object>)".
class ContactRecorder : public Component {
 public:
  // Not owned. While it is null no lines are written, though collisions still fills up.
  std::vector<std::string>* log = nullptr;
  std::vector<Collision> collisions;

  void OnTriggerEnter(Collider& other) override { Write("TriggerEnter", other.name()); }
  void OnTriggerStay(Collider& other) override { Write("TriggerStay", other.name()); }
  void OnTriggerExit(Collider& other) override { Write("TriggerExit", other.name()); }
  void OnCollisionEnter(const Collision& c) override {
    collisions.push_back(c);
    Write("CollisionEnter", c.gameObject ? c.gameObject->name() : "?");
  }
  void OnCollisionExit(const Collision& c) override { Write("CollisionExit", c.gameObject ? c.gameObject->name() : "?"); }

 private:
  void Write(const char* hook, const std::string& other) {
    if (log) log->push_back(name() + "." + hook + "(" + other + ")");
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsSystem& physics() { return PhysicsSystem::Get(world); }

  // Has no Rigidbody, so it is static until the test adds one. Size is the full edge length: 2
  // around x = 0 spans -1 to 1.
  GameObject* Box(const std::string& name, const Vec3& position, const Vec3& size, bool trigger = false) {
    GameObject* o = world.CreateGameObject(name);
    o->transform()->SetPosition(position);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return o;
  }
  GameObject* Ball(const std::string& name, const Vec3& position, float radius, float mass = 1) {
    GameObject* o = world.CreateGameObject(name);
    o->transform()->SetPosition(position);
    o->AddComponent<SphereCollider>()->SetRadius(radius);
    o->AddComponent<Rigidbody>()->SetMass(mass);
    return o;
  }
  // Call it before the contact of interest, as earlier events aren't logged. Lines from different
  // objects share one log, which keeps their relative order.
  ContactRecorder* Record(GameObject* o) {
    auto* r = o->AddComponent<ContactRecorder>();
    r->log = &log;
    return r;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Tick(0.02);
  }
  /// Log lines of one hook kind, in order.
  std::vector<std::string> Only(const std::string& hook) const {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line.find("." + hook + "(") != std::string::npos) out.push_back(line);
    return out;
  }
  // Matches whole lines, so the object names and the hook must be exact.
  size_t Count(const std::string& line) const { return size_t(std::count(log.begin(), log.end(), line)); }

  // The log outlives the world: contacts end, and are reported, while the world ends.
  std::vector<std::string> log;
  // Declared last because members are destroyed in reverse order: the world ends first, while
  // recorders can still write to log.
  World world;
};

}  // namespace engine::testing
