#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/nav/NavMeshPath.h"

namespace engine {

class NavMeshSystem;

/// Walks its object over the navmesh to a destination, as a member of the world's crowd: it
/// steers around other agents, follows stairs and ramps between floors (its height follows the
/// surface), and turns toward where it is going. The NavMeshSystem moves it once a frame in
/// game time, so a time scale of 0 freezes it. Moving its transform from outside re-places it on
/// the nearest navmesh point (a warp that keeps the destination). An agent that makes no headway
/// for a second (two wedged in one doorway) walks through the others for a moment, unless one of
/// them stands on its goal.
class NavMeshAgent : public Component {
 public:
  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent&) = default;
  ~NavMeshAgent() override;

  /// Top speed, m/s.
  float speed = 3.5f;
  /// Largest change of velocity, m/s².
  float acceleration = 8;
  /// Turning rate toward the direction of travel, degrees per second.
  float angularSpeed = 120;
  /// The agent stops once the remaining distance is at most this.
  float stoppingDistance = 0;
  /// Slows down ahead of the stopping point instead of braking only when it is reached.
  bool autoBraking = true;
  /// Turns the transform toward the velocity.
  bool updateRotation = true;
  float radius = 0.4f;
  float height = 1.8f;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height);
  }

  /// Asks for a path to the navmesh point nearest `target`; it is planned over the next frames
  /// (pathPending). False, with a log line, when the agent or the target is off the navmesh.
  bool SetDestination(const Vec3& target);
  /// The navmesh point being walked to (the requested point before it is snapped, if none).
  Vec3 destination() const { return state_.destination; }
  /// Forgets the destination; the agent slows to a halt.
  void ResetPath();

  bool isStopped() const { return state_.stopped; }
  /// A stopped agent keeps its path but slows to a halt; resuming walks it on.
  void SetStopped(bool stopped) { state_.stopped = stopped; }
  void Stop() { SetStopped(true); }
  void Resume() { SetStopped(false); }

  /// Between SetDestination and the path being planned.
  bool pathPending() const;
  /// A planned path to the destination exists (also once arrived, until ResetPath).
  bool hasPath() const;
  NavMeshPathStatus pathStatus() const;
  /// Along the path from the agent through its corners to the destination; infinity while the
  /// path is pending, 0 without a destination.
  float remainingDistance() const;
  /// The next corner the agent is heading for (its position without a path).
  Vec3 steeringTarget() const;

  Vec3 velocity() const;
  /// The velocity the path asks for, before avoidance and acceleration limits.
  Vec3 desiredVelocity() const;

  /// Moves the agent to the navmesh point nearest `position` at once and clears its path.
  bool Warp(const Vec3& position);
  /// Placed on a navmesh and moving with the crowd.
  bool isOnNavMesh() const { return state_.crowdIndex >= 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMeshSystem;

  // What the crowd knows of the agent; a copy (Instantiate) starts without any.
  struct State {
    State() = default;
    State(const State&) {}
    State& operator=(const State&) { return *this; }

    NavMeshSystem* system = nullptr;
    int crowdIndex = -1;
    bool hasDestination = false;
    bool stopped = false;
    bool offMeshLogged = false;
    bool crowdRefused = false;  // the full crowd refused it (logged once)
    bool arrived = false;  // at the stopping point: held there until pushed away
    Vec3 destination{0, 0, 0};
    Vec3 lastPosition{0, 0, 0};  // where the system last put the transform
    float remaining = 0;
    float bestRemaining = 0;  // closest to the goal since the agent last made progress
    float stuckTime = 0;
    float ghostTime = 0;  // left of a spell of walking through other agents

    void ResetProgress(float remainingDistance) {
      arrived = false;
      remaining = bestRemaining = remainingDistance;
      stuckTime = ghostTime = 0;
    }
  };
  State state_;
};

}  // namespace engine
