/*
 * Checks the vertex fans that ImageFill produces for whole and partly filled images. Expected
 * shapes are written as fractions of a 200 x 100 rect and turned into pixels by P, so a mix-up of
 * width and height shows. Positions strips the texture coordinates for the shape checks, FanArea
 * measures the covered area, and separate tests look at the coordinates.
 */
#include "desktop/ui/ImageFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

using Method = Image::FillMethod;

// A 200 x 100 rect from (100, 50).
const UiRect kRect{{100, 50}, {300, 150}};

// Rect points by their fraction across and up the rect.
Vec2 P(float across, float up) { return kRect.min + Vec2(across, up) * kRect.size(); }

std::vector<Vec2> Positions(const std::vector<UiVertex>& fan) {
  std::vector<Vec2> out;
  for (const UiVertex& v : fan) out.push_back(v.position);
  return out;
}

// Sums the triangles that share vertex 0, each half a cross product; fabs makes the winding
// irrelevant. The full quad gives two triangles of 10000, so 20000. Fewer than three vertices give
// 0.
float FanArea(const std::vector<UiVertex>& fan) {
  float area = 0;
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[i].position - fan[0].position, b = fan[i + 1].position - fan[0].position;
    area += std::fabs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

// The order counts, including which vertex comes first. The size check returns from this helper,
// not from the calling test, and keeps the loop from indexing past the shorter list.
void ExpectPoints(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "vertex " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "vertex " << i;
  }
}

TEST(ImageFill, QuadCoversTheRectWithThePictureTopAtTheTop) {
  const auto quad = ImageFill::Quad(kRect);
  ExpectPoints(Positions(quad), {P(0, 0), P(1, 0), P(1, 1), P(0, 1)});
  EXPECT_EQ(quad[0].uv, Vec2(0, 1));  // bottom left of the rect shows the picture's bottom left
  EXPECT_EQ(quad[2].uv, Vec2(1, 0));
}

TEST(ImageFill, NothingAtZeroAndEverythingAtFull) {
  for (Method m : {Method::Horizontal, Method::Vertical, Method::Radial90, Method::Radial180, Method::Radial360}) {
    EXPECT_TRUE(ImageFill::Filled(kRect, m, 0, true, 0).empty()) << EnumName(m);
    // A full fill has to equal the plain quad exactly, not a fan around the centre covering the
    // same area.
    EXPECT_EQ(ImageFill::Filled(kRect, m, 0, true, 1), ImageFill::Quad(kRect)) << EnumName(m);
  }
}

// Each fill cut at a point where its shape can be worked out by hand.
struct FillCase {
  const char* name;
  Method method;
  // The side or corner the fill starts from, depending on the method: 1 is the right edge for
  // Horizontal but the top for Vertical. For Radial360, 5 wraps round to 1 and starts at the
  // middle of the right edge.
  int origin;
  bool clockwise;
  float amount;
  std::vector<Vec2> fan;  // fractions across and up the rect
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class ImageFillShapes : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillShapes, CutsTheExpectedShape) {
  const FillCase& c = GetParam();
  std::vector<Vec2> expected;
  for (const Vec2& q : c.fan) expected.push_back(P(q.x, q.y));
  const auto fan = ImageFill::Filled(kRect, c.method, c.origin, c.clockwise, c.amount);
  ExpectPoints(Positions(fan), expected);
  // The area matches the amount only where the angle's share equals the area's share, as at
  // eighths of a full turn; a Radial360 amount of 0.3 would fail here.
  EXPECT_NEAR(FanArea(fan), c.amount * kRect.width() * kRect.height(), 1e-2f);
}

// Radial360ClockwiseSevenEighths traced: from the bottom middle, the corners pass at 1/8, 3/8 and
// 5/8, and the cut lands on the bottom right corner at 7/8. Angles are measured in a unit square,
// which is why half of Radial90 ends on the opposite corner though the rect is twice as wide as
// high.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFillShapes,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", Method::Horizontal, 0, true, 0.25f, {{0, 0}, {0.25f, 0}, {0.25f, 1}, {0, 1}}},
        FillCase{"HorizontalFromRight", Method::Horizontal, 1, true, 0.25f, {{0.75f, 0}, {1, 0}, {1, 1}, {0.75f, 1}}},
        FillCase{"VerticalFromBottom", Method::Vertical, 0, true, 0.3f, {{0, 0}, {1, 0}, {1, 0.3f}, {0, 0.3f}}},
        FillCase{"VerticalFromTop", Method::Vertical, 1, true, 0.3f, {{0, 0.7f}, {1, 0.7f}, {1, 1}, {0, 1}}},
        FillCase{"Radial360BottomClockwiseQuarter", Method::Radial360, 0, true, 0.25f,
                 {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}}},
        FillCase{"Radial360BottomCounterClockwiseQuarter", Method::Radial360, 0, false, 0.25f,
                 {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}, {1, 0.5f}}},
        FillCase{"Radial360TopClockwiseHalf", Method::Radial360, 2, true, 0.5f,
                 {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0.5f, 0}}},
        FillCase{"Radial360OriginsWrapAround", Method::Radial360, 5, true, 0.125f,
                 {{0.5f, 0.5f}, {1, 0.5f}, {1, 0}}},
        FillCase{"Radial360ClockwiseSevenEighths", Method::Radial360, 0, true, 0.875f,
                 {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        FillCase{"Radial90HalfEndsOnTheDiagonal", Method::Radial90, 0, true, 0.5f, {{0, 0}, {0, 1}, {1, 1}}},
        FillCase{"Radial90TopRightCounterClockwise", Method::Radial90, 2, false, 0.5f, {{1, 1}, {0, 1}, {0, 0}}},
        FillCase{"Radial180BottomClockwiseHalf", Method::Radial180, 0, true, 0.5f,
                 {{0.5f, 0}, {0, 0}, {0, 1}, {0.5f, 1}}},
        FillCase{"Radial180LeftCounterClockwiseHalf", Method::Radial180, 1, false, 0.5f,
                 {{0, 0.5f}, {0, 0}, {1, 0}, {1, 0.5f}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ImageFill, RadialFillEndsAtItsAngleMeasuredAcrossTheRect) {
  // 30% clockwise from the bottom: the cut lies 108 degrees round, at 162 degrees in the square.
  const auto fan = ImageFill::Filled(kRect, Method::Radial360, 0, true, 0.3f);
  ASSERT_GE(fan.size(), 3u);
  // The last vertex as a fraction of the rect, with the centre at zero. The start lies at -90
  // degrees, and 108 clockwise gives -198, the same as 162; the vertex is near (100, 116.2).
  const Vec2 q = (fan.back().position - kRect.min) / kRect.size() - Vec2(0.5f);
  EXPECT_NEAR(glm::degrees(std::atan2(q.y, q.x)), 162, 1e-2f);
  EXPECT_NEAR(q.x, -0.5f, 1e-4f);  // on the left edge
}

TEST(ImageFill, PictureCoordinatesFollowThePositions) {
  // The cut keeps the picture in place instead of squeezing it into the filled part; v runs
  // downwards while positions run upwards.
  for (const UiVertex& v : ImageFill::Filled(kRect, Method::Radial360, 1, false, 0.4f)) {
    const Vec2 q = (v.position - kRect.min) / kRect.size();
    EXPECT_NEAR(v.uv.x, q.x, 1e-5f);
    EXPECT_NEAR(v.uv.y, 1 - q.y, 1e-5f);
  }
}

}  // namespace
}  // namespace engine
