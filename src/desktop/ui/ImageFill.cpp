#include "desktop/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

using Method = Image::FillMethod;

// Points in the unit square of the rect (0..1 across, 0..1 up) to vertices of the rect.
UiVertex At(const UiRect& rect, const Vec2& q) {
  return {rect.min + q * rect.size(), {q.x, 1 - q.y}};
}

int Wrapped(int origin, int count) { return ((origin % count) + count) % count; }

Vec2 Direction(float degrees) {
  const float r = glm::radians(degrees);
  return {std::cos(r), std::sin(r)};
}

// Where a ray from a point inside (or on the edge of) the unit square leaves it.
Vec2 RayExit(const Vec2& from, float degrees) {
  const Vec2 d = Direction(degrees);
  float t = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 2; ++axis) {
    if (std::fabs(d[axis]) < 1e-7f) continue;
    const float bound = d[axis] > 0 ? 1.0f : 0.0f;
    t = std::min(t, (bound - from[axis]) / d[axis]);
  }
  if (!std::isfinite(t)) t = 0;
  return glm::clamp(from + d * t, Vec2(0, 0), Vec2(1, 1));
}

// The part of the unit square swept from `start` by `sweep` degrees (negative: clockwise) about
// `pivot`, as a fan: the pivot, the start ray's exit, the corners passed, the end ray's exit.
std::vector<Vec2> Sector(const Vec2& pivot, float start, float sweep) {
  std::vector<Vec2> fan{pivot, RayExit(pivot, start)};
  const float sign = sweep < 0 ? -1.0f : 1.0f;
  const float span = std::fabs(sweep);
  std::vector<std::pair<float, Vec2>> corners;
  for (const Vec2 c : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 d = c - pivot;
    if (glm::dot(d, d) < 1e-10f) continue;
    const float angle = glm::degrees(std::atan2(d.y, d.x));
    const float along = std::fmod((angle - start) * sign + 720.0f, 360.0f);
    if (along > 1e-3f && along < span - 1e-3f) corners.emplace_back(along, c);
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [along, c] : corners) fan.push_back(c);
  fan.push_back(RayExit(pivot, start + sweep));
  return fan;
}

}  // namespace

std::vector<UiVertex> ImageFill::Quad(const UiRect& rect) {
  return {At(rect, {0, 0}), At(rect, {1, 0}), At(rect, {1, 1}), At(rect, {0, 1})};
}

std::vector<UiVertex> ImageFill::Filled(const UiRect& rect, Image::FillMethod method, int origin, bool clockwise,
                                        float amount) {
  if (!(amount > 0)) return {};
  if (amount >= 1) return Quad(rect);

  std::vector<Vec2> unit;
  switch (method) {
    case Method::Horizontal:
    case Method::Vertical: {
      const int axis = method == Method::Horizontal ? 0 : 1;
      Vec2 low{0, 0}, high{1, 1};
      if (Wrapped(origin, 2) == 0)
        high[axis] = amount;
      else
        low[axis] = 1 - amount;
      unit = {low, {high.x, low.y}, high, {low.x, high.y}};
      break;
    }
    case Method::Radial90:
    case Method::Radial180: {
      const bool quarter = method == Method::Radial90;
      static constexpr Vec2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static constexpr Vec2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      // Where the range inside the square starts, counter-clockwise, for each origin (the same
      // for the corners and the edges as both are numbered from the bottom left going clockwise).
      static constexpr float kLow[4] = {0, 270, 180, 90};
      const int o = Wrapped(origin, 4);
      const float range = quarter ? 90.0f : 180.0f;
      const float low = kLow[o];
      const Vec2 pivot = quarter ? kCorners[o] : kEdges[o];
      unit = clockwise ? Sector(pivot, low + range, -range * amount) : Sector(pivot, low, range * amount);
      break;
    }
    case Method::Radial360: {
      static constexpr float kStart[4] = {270, 0, 90, 180};
      const float start = kStart[Wrapped(origin, 4)];
      unit = Sector({0.5f, 0.5f}, start, (clockwise ? -360.0f : 360.0f) * amount);
      break;
    }
  }
  std::vector<UiVertex> out;
  out.reserve(unit.size());
  for (const Vec2& q : unit) out.push_back(At(rect, q));
  return out;
}

}  // namespace engine
