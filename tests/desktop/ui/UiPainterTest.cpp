/*
 * Checks how UiPainter turns draw commands into ImGui vertices, textures and clip rects, and how
 * UiFonts picks a face and measures text. The fixture opens an ImGui frame, a test paints commands
 * into its background draw list, and the results are read back from that list's buffers. Commands
 * count y up from the bottom and ImGui counts it down from the top, so an expected height is 600
 * less the UI's y. The cases for the nearest font size need no ImGui context.
 */
#include "desktop/ui/UiPainter.h"

#include <imgui.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/ui/ImageFill.h"
#include "desktop/ui/UiFonts.h"

namespace engine {
namespace {

// A CPU-only ImGui frame on an 800 x 600 screen with the interface fonts: no window, no GPU.
class UiPainterTest : public ::testing::Test {
 protected:
  // The order matters: the fonts are loaded first, the atlas is built from them and given its
  // texture, and only then may the frame begin, because NewFrame needs a built atlas. Skipping
  // returns before the context is made.
  void SetUp() override {
    if (!std::filesystem::exists(std::string(UiFonts::kRegularFile)))
      GTEST_SKIP() << "fonts-dejavu-core is not installed";
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from reading or writing a settings file during the tests.
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(800, 600);
    io.DeltaTime = 1.0f / 60;
    ASSERT_TRUE(fonts.Load(*io.Fonts));
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Called for its side effect of building the atlas. The pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.Fonts->SetTexID(kFontTexture);
    ImGui::NewFrame();
    list = ImGui::GetBackgroundDrawList();
    // Remembers where the test's own vertices will start, so that Vertices() returns only those.
    first = list->VtxBuffer.Size;
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when there is no frame to end and no context to
    // destroy.
    if (!context_) return;
    ImGui::EndFrame();
    ImGui::DestroyContext(context_);
  }

  void Paint(const std::vector<UiDrawCommand>& commands) {
    // Stands in for the texture store: it counts the calls and returns null for a name it does not
    // know. The 600 passed before it is the screen height used to flip y.
    painter.Paint(commands, 600, *list, [this](const std::string& sprite) -> void* {
      ++lookups;
      if (sprite == "panel.png") return kPanelTexture;
      if (sprite == "rt:Inset") return kInsetTexture;
      return nullptr;
    });
  }
  std::vector<ImDrawVert> Vertices() const { return {list->VtxBuffer.begin() + first, list->VtxBuffer.end()}; }
  // The draw commands holding triangles (ImGui keeps an empty one at the end).
  std::vector<ImDrawCmd> Batches() const {
    std::vector<ImDrawCmd> out;
    for (const ImDrawCmd& c : list->CmdBuffer)
      if (c.ElemCount > 0) out.push_back(c);
    return out;
  }

  static UiDrawCommand Shape(const UiRect& rect, std::string sprite = {}, UiRect clip = {{0, 0}, {800, 600}}) {
    UiDrawCommand c;
    c.vertices = ImageFill::Quad(rect);
    c.sprite = std::move(sprite);
    c.clip = clip;
    return c;
  }
  static UiDrawCommand Label(const std::string& text, float size, float angle = 0) {
    UiDrawCommand c;
    c.kind = UiDrawCommand::Kind::Text;
    c.text = text;
    c.fontSize = size;
    // The line's top left corner in UI coordinates, which is 100 px below the top of the screen.
    c.position = {100, 500};
    c.angle = angle;
    c.clip = {{0, 0}, {800, 600}};
    return c;
  }

  // Made-up, distinct, non-null values. They are only compared, to tell which texture a batch
  // uses.
  inline static void* const kFontTexture = reinterpret_cast<void*>(1);
  inline static void* const kPanelTexture = reinterpret_cast<void*>(7);
  inline static void* const kInsetTexture = reinterpret_cast<void*>(9);

  ImGuiContext* context_ = nullptr;
  UiFonts fonts;
  UiPainter painter{fonts};
  ImDrawList* list = nullptr;
  int first = 0;
  int lookups = 0;
};

TEST_F(UiPainterTest, ShapesAreFlippedToTopLeftPixels) {
  UiDrawCommand c = Shape({{100, 100}, {300, 150}});
  c.color = {1, 0, 0, 1};
  Paint({c});
  const auto v = Vertices();
  ASSERT_EQ(v.size(), 4u);
  // Vertex 0 is the bottom left corner and vertex 2 the top right, where UI y 150 becomes 600 -
  // 150 = 450.
  EXPECT_EQ(v[0].pos.x, 100);
  EXPECT_EQ(v[0].pos.y, 500);  // UI y 100 is 100 px above the bottom of a 600 px screen
  EXPECT_EQ(v[2].pos.x, 300);
  EXPECT_EQ(v[2].pos.y, 450);
  EXPECT_EQ(v[0].col, IM_COL32(255, 0, 0, 255));
  // Two triangles of three indices make up the rectangle.
  EXPECT_EQ(list->IdxBuffer.Size, 6);
}

TEST_F(UiPainterTest, SpritesUseTheirTextureAndMissingOnesDrawPlain) {
  Paint({Shape({{0, 0}, {10, 10}}, "panel.png"), Shape({{0, 0}, {10, 10}}, "missing.png"),
         Shape({{0, 0}, {10, 10}}, "panel.png")});
  const auto batches = Batches();
  // Each change of texture starts a new batch, so the plain shape in the middle splits the two
  // that share a sprite.
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].TextureId, kPanelTexture);
  EXPECT_EQ(batches[1].TextureId, kFontTexture);
  EXPECT_EQ(batches[2].TextureId, kPanelTexture);
  const auto v = Vertices();
  EXPECT_EQ(v[0].uv.x, 0);
  EXPECT_EQ(v[0].uv.y, 1);  // bottom left shows the picture's bottom left
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  // Each shape has four vertices, so v[4] is the first one of the second shape. A plain shape
  // samples the white pixel of the font texture, which leaves its colour unchanged.
  EXPECT_EQ(v[4].uv.x, white.x);
  EXPECT_EQ(v[4].uv.y, white.y);
  EXPECT_EQ(lookups, 2);  // once per sprite per frame
}

TEST_F(UiPainterTest, RenderTexturesAreShownTheRightWayUp) {
  // Differs from an ordinary sprite in its name, and the painter turns the vertical texture
  // coordinate round for it.
  Paint({Shape({{0, 0}, {10, 10}}, "rt:Inset")});
  const auto v = Vertices();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].uv.y, 0);  // a render texture's first row is its bottom
  EXPECT_EQ(v[2].uv.y, 1);
  EXPECT_EQ(Batches()[0].TextureId, kInsetTexture);
}

TEST_F(UiPainterTest, ClipRectsAreFlippedAndChangeOnlyWhenTheClipDoes) {
  const UiRect mask{{100, 100}, {300, 300}};
  Paint({Shape({{0, 0}, {10, 10}}), Shape({{120, 120}, {130, 130}}, {}, mask),
         Shape({{150, 150}, {160, 160}}, {}, mask)});
  const auto batches = Batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].ClipRect.x, 0);
  EXPECT_EQ(batches[0].ClipRect.w, 600);
  // ClipRect holds left, top, right and bottom. The mask's upper edge at UI y 300 becomes a top of
  // 600 - 300 = 300, and its lower edge at 100 becomes a bottom of 500.
  EXPECT_EQ(batches[1].ClipRect.x, 100);
  EXPECT_EQ(batches[1].ClipRect.y, 300);
  EXPECT_EQ(batches[1].ClipRect.z, 300);
  EXPECT_EQ(batches[1].ClipRect.w, 500);
  // Two rectangles of six indices each, drawn together because they share clip and texture.
  EXPECT_EQ(batches[1].ElemCount, 12u);
}

TEST_F(UiPainterTest, TextIsDrawnBelowItsTopLeftCorner) {
  Paint({Label("Play", 28)});
  const auto v = Vertices();
  ASSERT_EQ(v.size(), 16u);  // four glyph quads
  float top = 1e9f, left = 1e9f, bottom = -1e9f;
  for (const ImDrawVert& vert : v) {
    top = std::min(top, vert.pos.y);
    bottom = std::max(bottom, vert.pos.y);
    left = std::min(left, vert.pos.x);
  }
  EXPECT_GE(top, 100);  // UI y 500 is 100 px from the top
  EXPECT_LE(bottom, 100 + 28 + 1);
  // Leaves a few pixels for the blank space that a glyph may have on its left side.
  EXPECT_NEAR(left, 100, 4);
}

TEST_F(UiPainterTest, TurnedTextIsTurnedAboutItsCorner) {
  Paint({Label("Wheel of luck", 20, 90)});
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const ImDrawVert& vert : Vertices()) {
    minX = std::min(minX, vert.pos.x);
    maxX = std::max(maxX, vert.pos.x);
    minY = std::min(minY, vert.pos.y);
    maxY = std::max(maxY, vert.pos.y);
  }
  // A quarter turn counter-clockwise runs the line up the screen from its corner.
  EXPECT_GT(maxY - minY, 3 * (maxX - minX));
  // The corner is 100 px from the top and the line runs upwards from it, so nothing may lie lower,
  // apart from a pixel of rounding.
  EXPECT_LE(maxY, 100 + 1);
}

TEST_F(UiPainterTest, RingIsACircleAroundItsCentre) {
  UiDrawCommand ring;
  ring.kind = UiDrawCommand::Kind::Ring;
  ring.position = {400, 200};
  ring.radius = 20;
  ring.thickness = 3;
  ring.clip = {{0, 0}, {800, 600}};
  Paint({ring});
  const auto v = Vertices();
  ASSERT_FALSE(v.empty());
  float sumX = 0, sumY = 0;
  for (const ImDrawVert& vert : v) {
    sumX += vert.pos.x;
    sumY += vert.pos.y;
  }
  // The vertices are spread evenly round the ring, so their average is its centre. UI y 200 is
  // also 400 px from the top.
  EXPECT_NEAR(sumX / v.size(), 400, 1);
  EXPECT_NEAR(sumY / v.size(), 400, 1);
}

// --- Fonts --------------------------------------------------------------------------------------

TEST_F(UiPainterTest, TextPicksTheNearestFontAndMeasuresAtItsOwnSize) {
  EXPECT_EQ(fonts.Pick(27, false)->FontSize, 28);
  EXPECT_EQ(fonts.Pick(14, true)->FontSize, 20);  // the smallest bold face
  EXPECT_NE(fonts.Pick(28, true), fonts.Pick(28, false));
  const float small = fonts.Width("Coins", 20, false);
  EXPECT_GT(small, 20);
  // Twice the size must give twice the width, within a small tolerance for glyph advances.
  EXPECT_NEAR(fonts.Width("Coins", 40, false) / small, 2, 0.05);
  EXPECT_GT(fonts.Width("Coins", 20, true), small);
}

struct NearestCase {
  float wanted;
  // An index into the list of sizes, not a size.
  size_t expected;
};
void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.wanted; }

class UiFontsNearest : public ::testing::TestWithParam<NearestCase> {};

// Compares ratios rather than differences. A wanted 17 is 3 away from both 14 and 20, but 17 / 14
// is 1.21 and 20 / 17 is 1.18, so 20 at index 1 is chosen. Sizes beyond either end, and zero,
// still give a valid index.
TEST_P(UiFontsNearest, ByRatioWithTiesToTheLarger) {
  static constexpr float kSizes[] = {14, 20, 28, 40};
  EXPECT_EQ(UiFonts::NearestSize(kSizes, GetParam().wanted), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, UiFontsNearest,
                         ::testing::Values(NearestCase{1, 0}, NearestCase{14, 0}, NearestCase{16.5f, 0},
                                           NearestCase{17, 1}, NearestCase{20, 1}, NearestCase{24, 2},
                                           NearestCase{33, 2}, NearestCase{34, 3}, NearestCase{200, 3},
                                           NearestCase{0, 0}));

}  // namespace
}  // namespace engine
