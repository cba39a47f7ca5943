/*
 * Physics code passes vectors, rotations and poses through these helpers by value; results coming
 * back are cast to float because btScalar can be double.
 */
#pragma once
// Conversions between the engine's glm types and Bullet's.
#include <LinearMath/btTransform.h>

#include "platform/Math.h"
#include "platform/Transform.h"

namespace engine {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 ToVec3(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat ToQuat(const btQuaternion& q) {
  // Filled by member name, since glm's constructor takes w first while Bullet's takes it last.
  Quat out;
  out.x = float(q.x());
  out.y = float(q.y());
  out.z = float(q.z());
  out.w = float(q.w());
  return out;
}
/// World pose of a transform, without scale.
inline btTransform PoseOf(const Transform& t) { return btTransform(ToBt(t.rotation()), ToBt(t.position())); }
inline btTransform Translation(const btVector3& v) { return btTransform(btQuaternion::getIdentity(), v); }
// Takes rotation and origin only, mirroring PoseOf, which leaves scale out.
inline void ApplyPose(Transform& t, const btTransform& pose) {
  t.SetPositionAndRotation(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()));
}

}  // namespace engine
