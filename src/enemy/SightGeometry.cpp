/*
 * Turns pairs of vectors into an angle and a front test, and distances into feedback bands,
 * keeping no state between calls.
 */
#include "enemy/SightGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace game::sight {

float AngleDegrees(const engine::Vec3& a, const engine::Vec3& b) {
  const double product = std::sqrt(double(glm::dot(a, a)) * double(glm::dot(b, b)));
  if (product < 1e-15) return 0;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  const double cosine = std::clamp(double(glm::dot(a, b)) / product, -1.0, 1.0);
  return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

bool IsInFront(const engine::Vec3& eyesForward, const engine::Vec3& playerToEyes) {
  const float angle = AngleDegrees(eyesForward, playerToEyes);
  return angle > 90 && angle < 270;
}

ThreatBand ThreatBandFor(float d) {
  if (d <= 5) return ThreatBand::Near;
  if (d <= 7) return ThreatBand::Middle;
  if (d >= 8 && d <= 10) return ThreatBand::Far;
  if (d >= 11) return ThreatBand::Outside;
  // Distances strictly between 7 and 8 or between 10 and 11 end here, such as 7.5.
  return ThreatBand::Between;
}

}  // namespace game::sight
