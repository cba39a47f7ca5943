#pragma once
// Vector and rotation types of the engine. Right-handed, Y up; an object's forward is -Z,
// its right +X. Euler angles are in degrees and applied roll (Z), then pitch (X), then yaw (Y).
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Vec3 kForward{0, 0, -1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

/// Rotation from Euler angles in degrees (x = pitch, y = yaw, z = roll).
Quat QuatFromEuler(const Vec3& degrees);
/// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 EulerFromQuat(const Quat& q);
/// Rotation turning `forward` onto the given direction with the given up.
Quat LookRotation(const Vec3& direction, const Vec3& up = kUp);
/// Angle in degrees between two directions.
float AngleBetween(const Vec3& a, const Vec3& b);
/// Moves `current` toward `target` by at most `maxDelta`.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);

}  // namespace engine
