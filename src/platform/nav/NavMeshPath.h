#pragma once
#include <vector>

#include "platform/Enum.h"
#include "platform/Math.h"

namespace engine {

#define ENGINE_NAV_MESH_PATH_STATUS(X) X(PathComplete, 0) X(PathPartial, 1) X(PathInvalid, 2)
ENGINE_ENUM(NavMeshPathStatus, int, ENGINE_NAV_MESH_PATH_STATUS)

/// A path over the navmesh: its corners from the start to the end, and whether it reaches the
/// goal (partial: it ends at the reachable point nearest to the goal).
struct NavMeshPath {
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  std::vector<Vec3> corners;

  /// Sum of the segment lengths.
  float Length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
  }
};

}  // namespace engine
