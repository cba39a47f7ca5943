#pragma once
#include "platform/Math.h"

namespace game::sight {

/// Degrees between two vectors (0 to 180); 0 when either is too short to have a direction.
float AngleDegrees(const engine::Vec3& a, const engine::Vec3& b);

/// Whether the player is in the half-space before the eyes: the angle between the eyes' forward
/// direction and the vector from the player to the eyes is more than 90 degrees (exactly 90 is not).
bool IsInFront(const engine::Vec3& eyesForward, const engine::Vec3& playerToEyes);

/// The distance bands of the threat feedback; the gaps between them keep the last band's feedback.
enum class ThreatBand { Near, Middle, Far, Outside, Between };
ThreatBand ThreatBandFor(float distance);

}  // namespace game::sight
