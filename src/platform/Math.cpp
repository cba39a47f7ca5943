/*
 * Converts between Euler angles and quaternions, builds look rotations and takes bounded steps
 * between values. Callers pass and receive degrees; radians stay inside. QuatFromEuler and
 * EulerFromQuat depend on the same yaw * pitch * roll order, so a change to one must be matched in
 * the other.
 */
#include "platform/Math.h"

#include <cmath>

namespace engine {

namespace {
// fmod keeps the sign of its input: -90 stays -90 and becomes 270 with the added turn, while 450
// gives 90.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // Values a hair below 360 come from rounding of 0; report them as 0.
  if (d > 359.9995f) d = 0;
  return d;
}
}  // namespace

Quat QuatFromEuler(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat yaw = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat pitch = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat roll = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return yaw * pitch * roll;
}

Vec3 EulerFromQuat(const Quat& qIn) {
  const Quat q = glm::normalize(qIn);
  // Rotation matrix of yaw * pitch * roll (Y X Z); read the angles back from its entries.
  const glm::mat3 m = glm::mat3_cast(q);
  // m[col][row]
  const float sinPitch = -m[2][1];
  float pitch, yaw, roll;
  // Near ±90 degrees of pitch, yaw and roll turn about the same axis and cannot be told apart, so
  // roll is set to 0 and yaw takes the whole turn.
  if (std::fabs(sinPitch) > 0.99999f) {
    pitch = std::copysign(glm::half_pi<float>(), sinPitch);
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0;
  } else {
    pitch = std::asin(sinPitch);
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  }
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

Quat LookRotation(const Vec3& direction, const Vec3& up) {
  const float len = glm::length(direction);
  if (len < 1e-6f) return Quat(1, 0, 0, 0);
  const Vec3 back = -direction / len;  // our local +Z points backwards
  Vec3 right = glm::cross(up, back);
  // When up is parallel to the direction the cross product vanishes. Looking straight up with the
  // default up, back is (0, -1, 0) and this gives right = (1, 0, 0).
  if (glm::length(right) < 1e-6f) right = glm::cross(Vec3(0, 0, 1), back);
  right = glm::normalize(right);
  const Vec3 realUp = glm::cross(back, right);
  return glm::quat_cast(glm::mat3(right, realUp, back));
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-9f || lb < 1e-9f) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
  const float c = glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
  return glm::degrees(std::acos(c));
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 d = target - current;
  const float dist = glm::length(d);
  // Returning target itself ends the motion exactly on it: from 0 to 10 by 3 goes 3, 6, 9, 10. The
  // second test keeps the division below away from zero.
  if (dist <= maxDelta || dist < 1e-9f) return target;
  return current + d / dist * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace engine
