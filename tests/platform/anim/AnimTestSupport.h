#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipLibrary.h"

namespace engine::testing {

/// The one clip of a library text holding `clipJson` alone (ClipLibrary.h format).
inline std::shared_ptr<const AnimationClip> ClipFromJson(std::string_view clipJson) {
  auto library = ClipLibrary::Parse("{\"clips\": [" + std::string(clipJson) + "]}", "test");
  EXPECT_EQ(library->clips().size(), 1u) << clipJson;
  return library->clips().empty() ? nullptr : library->clips().front();
}

/// Rotations are equal when they turn the same way (q and -q are one rotation).
inline ::testing::AssertionResult SameRotation(const Quat& a, const Quat& b, float tolerance = 1e-5f) {
  const float d = std::abs(glm::dot(a, b));
  if (d > 1 - tolerance) return ::testing::AssertionSuccess();
  const Vec3 ea = EulerFromQuat(a), eb = EulerFromQuat(b);
  return ::testing::AssertionFailure() << "euler (" << ea.x << ", " << ea.y << ", " << ea.z << ") vs (" << eb.x << ", "
                                       << eb.y << ", " << eb.z << ")";
}

}  // namespace engine::testing
