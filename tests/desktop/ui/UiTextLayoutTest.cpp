#include "desktop/ui/UiTextLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FixedWidthMeasure.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;
using Alignment = Text::Alignment;

const test::FixedWidthMeasure kMeasure;  // 10 px a character at 20 px

struct WrapCase {
  const char* name;
  const char* text;
  float width;
  Lines expected;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class UiTextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(UiTextWrap, BreaksBetweenWordsAndAtNewlines) {
  const WrapCase& c = GetParam();
  // At this size the width divided by 10 is the number of characters that fit.
  EXPECT_EQ(UiTextLayout::Wrap(c.text, c.width, 20, false, kMeasure), c.expected);
}

// "Tap to play" would take 110 px of the 100 allowed, so the break comes before "play", and "play
// again" then fits exactly. A word wider than the line is kept whole on a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiTextWrap,
    ::testing::Values(WrapCase{"FitsOnOneLine", "Play now", 80, {"Play now"}},
                      WrapCase{"BreaksBeforeTheWordThatOverflows", "Tap to play again", 100, {"Tap to", "play again"}},
                      WrapCase{"ExactFitStaysOnTheLine", "abc def", 70, {"abc def"}},
                      WrapCase{"LongWordStandsAlone", "a extraordinarily b", 50, {"a", "extraordinarily", "b"}},
                      WrapCase{"NewlinesAlwaysBreak", "one\ntwo three", 1000, {"one", "two three"}},
                      WrapCase{"BlankLinesAreKept", "a\n\nb", 1000, {"a", "", "b"}},
                      WrapCase{"CarriageReturnsDropped", "a\r\nb", 1000, {"a", "b"}},
                      WrapCase{"SpacesCollapse", "a    b", 1000, {"a b"}},
                      WrapCase{"NoWidthMeansNoWrapping", "a long label", 0, {"a long label"}},
                      WrapCase{"MultibyteCharactersCountOnce", "\xc3\xa9t\xc3\xa9 \xc3\xa9t\xc3\xa9", 40,
                               {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A 100 x 60 rect from (10, 20) and a four-character label 40 px wide, 20 px high.
struct AlignCase {
  Alignment alignment;
  Vec2 topLeft;
};

class UiTextAlign : public ::testing::TestWithParam<AlignCase> {};

TEST_P(UiTextAlign, PlacesTheLineInTheRect) {
  const UiRect rect{{10, 20}, {110, 80}};
  const std::vector<UiTextLine> lines = UiTextLayout::Lay("Quit", rect, 20, false, GetParam().alignment, kMeasure);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].topLeft, GetParam().topLeft);
  EXPECT_FLOAT_EQ(lines[0].width, 40);
}

// The rect's centre is (60, 50), so a centred 40 x 20 label starts at (60 - 20, 50 + 10) = (40,
// 60). At the lower right it starts at (110 - 40, 20 + 20) = (70, 40).
INSTANTIATE_TEST_SUITE_P(
    All, UiTextAlign,
    ::testing::Values(AlignCase{Alignment::UpperLeft, {10, 80}}, AlignCase{Alignment::UpperCenter, {40, 80}},
                      AlignCase{Alignment::UpperRight, {70, 80}}, AlignCase{Alignment::MiddleLeft, {10, 60}},
                      AlignCase{Alignment::MiddleCenter, {40, 60}}, AlignCase{Alignment::MiddleRight, {70, 60}},
                      AlignCase{Alignment::LowerLeft, {10, 40}}, AlignCase{Alignment::LowerCenter, {40, 40}},
                      AlignCase{Alignment::LowerRight, {70, 40}}));

TEST(UiTextLayout, EachWrappedLineIsAlignedOnItsOwnAndTheBlockIsCentred) {
  const UiRect rect{{0, 0}, {100, 100}};
  const std::vector<UiTextLine> lines =
      UiTextLayout::Lay("Level complete", rect, 20, false, Alignment::MiddleCenter, kMeasure);
  ASSERT_EQ(lines.size(), 2u);
  // Two lines make a block 40 px high, which centred on 50 starts at 70. "Level" is 50 px wide and
  // is indented by 25, while "complete" at 80 px is indented by 10.
  EXPECT_EQ(lines[0], (UiTextLine{"Level", {25, 70}, 50}));
  EXPECT_EQ(lines[1], (UiTextLine{"complete", {10, 50}, 80}));
}

TEST(UiTextLayout, LinesBeyondTheHeightOverflowAwayFromTheAlignment) {
  const UiRect rect{{0, 0}, {100, 20}};
  // Three lines need 60 px and the rect has 20. No line is dropped: the tops are at 20, 0 and -20.
  const auto upper = UiTextLayout::Lay("a\nb\nc", rect, 20, false, Alignment::UpperLeft, kMeasure);
  ASSERT_EQ(upper.size(), 3u);
  EXPECT_EQ(upper[2].topLeft.y, -20);  // runs down past the bottom
  const auto lower = UiTextLayout::Lay("a\nb\nc", rect, 20, false, Alignment::LowerLeft, kMeasure);
  EXPECT_EQ(lower[0].topLeft.y, 60);  // runs up past the top, the last line on the bottom edge
  EXPECT_EQ(lower[2].topLeft.y, 20);
}

TEST(UiTextLayout, BoldTextIsMeasuredBold) {
  const UiRect rect{{0, 0}, {100, 100}};
  const auto lines = UiTextLayout::Lay("abcd", rect, 20, true, Alignment::UpperRight, kMeasure);
  ASSERT_EQ(lines.size(), 1u);
  // Bold characters measure 12 px each, so four take 48 px and the line starts that far left of
  // the right edge.
  EXPECT_FLOAT_EQ(lines[0].topLeft.x, 100 - 48);
}

TEST(UiTextLayout, NothingForEmptyTextOrNoSize) {
  const UiRect rect{{0, 0}, {100, 100}};
  EXPECT_TRUE(UiTextLayout::Lay("", rect, 20, false, Alignment::UpperLeft, kMeasure).empty());
  // A font size of zero gives no lines even when there is text.
  EXPECT_TRUE(UiTextLayout::Lay("x", rect, 0, false, Alignment::UpperLeft, kMeasure).empty());
}

}  // namespace
}  // namespace engine
