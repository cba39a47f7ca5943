#pragma once
#include "platform/Math.h"

namespace engine {

/// The sides of the unit box (as MakePrimitive builds it: +Z, -Z, +X, -X, +Y, -Y, bit i for side
/// i) that face `eye` once the box is placed by `model`. The eye in the box's own space lies
/// beyond the plane of each side it can see, which holds for any affine placement.
unsigned BoxSidesToward(const Mat4& model, const Vec3& eye);

/// Texture coordinates of a point on a side facing `normal`, scaled to the world: the point's
/// position across the two axes the side faces least, one repeat every `tiling` metres. Boxes
/// side by side continue one another's pattern, whatever their size.
Vec2 WorldUv(const Vec3& position, const Vec3& normal, float tiling);

}  // namespace engine
