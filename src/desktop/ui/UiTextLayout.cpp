/*
 * Breaks a label into lines and gives each its top left corner. Lay calls Wrap, which splits the
 * text at newlines and has WrapParagraph break each piece between words; Lay then stacks the lines
 * downward from a top edge set by the alignment. Widths and line height come from the measure
 * passed in.
 */
#include "desktop/ui/UiTextLayout.h"

#include <algorithm>

#include "desktop/ui/UiTextMeasure.h"

namespace engine {

namespace {

// Appends the lines of one paragraph (no newlines in it).
void WrapParagraph(std::string_view paragraph, float maxWidth, float pixelSize, bool bold,
                   const UiTextMeasure& measure, std::vector<std::string>& out) {
  // Without a width limit the paragraph stays as written, runs of spaces included.
  if (maxWidth <= 0) {
    out.emplace_back(paragraph);
    return;
  }
  std::string line;
  size_t pos = 0;
  while (pos <= paragraph.size()) {
    size_t end = paragraph.find(' ', pos);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;  // runs of spaces collapse
    // The first word is taken unmeasured, so a word that is too wide gets its own line with no
    // empty line before it.
    if (line.empty()) {
      line = word;
      continue;
    }
    std::string candidate = line + ' ';
    candidate += word;
    // A hair of tolerance keeps a line that fits exactly from breaking on rounding.
    if (measure.Width(candidate, pixelSize, bold) > maxWidth + 0.01f) {
      out.push_back(std::move(line));
      line = word;
    } else {
      line = std::move(candidate);
    }
  }
  // This runs for an empty paragraph too, so a blank line keeps its height.
  out.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> UiTextLayout::Wrap(std::string_view text, float maxWidth, float pixelSize, bool bold,
                                            const UiTextMeasure& measure) {
  std::vector<std::string> lines;
  size_t pos = 0;
  // "a\n\nb" gives "a", "" and "b", and a newline at the end adds a last empty line.
  while (true) {
    const size_t end = text.find('\n', pos);
    std::string_view paragraph = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    WrapParagraph(paragraph, maxWidth, pixelSize, bold, measure, lines);
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return lines;
}

std::vector<UiTextLine> UiTextLayout::Lay(std::string_view text, const UiRect& rect, float pixelSize, bool bold,
                                          Text::Alignment alignment, const UiTextMeasure& measure) {
  std::vector<UiTextLine> out;
  if (text.empty() || pixelSize <= 0) return out;
  const std::vector<std::string> lines = Wrap(text, rect.width(), pixelSize, bold, measure);
  const int a = static_cast<int>(alignment);
  // The arithmetic needs the enum to run row by row in threes: 5 gives row 1 and column 2, middle
  // right.
  const int row = std::clamp(a / 3, 0, 2);  // upper, middle, lower
  const int column = std::clamp(a % 3, 0, 2);  // left, centre, right
  const float lineHeight = measure.LineHeight(pixelSize);
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  // In a rect from y 0 to 100, three lines of 20 start at 100 for upper, 80 for middle and 60 for
  // lower.
  const float top = row == 0 ? rect.max.y : row == 1 ? rect.center().y + blockHeight / 2 : rect.min.y + blockHeight;
  out.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const float width = measure.Width(lines[i], pixelSize, bold);
    const float x = column == 0 ? rect.min.x : column == 1 ? rect.center().x - width / 2 : rect.max.x - width;
    out.push_back({lines[i], {x, top - lineHeight * static_cast<float>(i)}, width});
  }
  return out;
}

}  // namespace engine
