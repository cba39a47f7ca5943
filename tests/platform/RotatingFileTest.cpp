/*
 * Checks how RotatingFile splits lines over a current file and a limited number of older ones.
 * Each test writes lines of known length into a temporary folder, then reads the current file and
 * the paths given by RotatingFile::Rotated to see where every line ended up.
 */
#include "platform/RotatingFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../helpers/TempFolder.h"

namespace engine {
namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counting from 1000 keeps every number at four digits, so file sizes can be worked out from line
// counts.
std::string Numbered(int i) { return "line " + std::to_string(1000 + i); }  // 9 bytes + newline

TEST(RotatingFileTest, RotatesBySizeKeepingTheNewestLinesWholeAndInOrder) {
  test::TempFolder folder;
  const auto file = folder / "game.log";
  RotatingFile out(/*limitBytes=*/100, /*keptFiles=*/2);
  ASSERT_TRUE(out.Open(file));
  for (int i = 0; i < 55; ++i) ASSERT_TRUE(out.WriteLine(Numbered(i)));

  // Ten lines of ten bytes fill a file; 55 lines are five full files and a half, of which the
  // current one and two older ones are kept.
  EXPECT_FALSE(std::filesystem::exists(RotatingFile::Rotated(file, 3)));
  std::vector<std::string> kept;
  // Goes from the oldest part to the current file, so the collected lines should be in writing
  // order.
  for (const auto& part : {RotatingFile::Rotated(file, 2), RotatingFile::Rotated(file, 1), file}) {
    // The limit is inclusive: ten lines make exactly 100 bytes and still fit.
    EXPECT_LE(std::filesystem::file_size(part), 100u) << part;
    for (const std::string& line : Lines(part)) kept.push_back(line);
  }
  ASSERT_EQ(kept.size(), 25u);
  // Of 55 lines the last 25 remain, so the first one kept has index 30.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(kept[i], Numbered(30 + i));
}

TEST(RotatingFileTest, ReopeningCountsWhatTheFileAlreadyHolds) {
  test::TempFolder folder;
  const auto file = folder / "events.jsonl";
  {
    RotatingFile out(100, 1);
    ASSERT_TRUE(out.Open(file));
    // Nine lines make 90 bytes; the end of the scope closes the file with room for one more.
    for (int i = 0; i < 9; ++i) out.WriteLine(Numbered(i));
  }
  RotatingFile out(100, 1);
  ASSERT_TRUE(out.Open(file));
  // This line fills the file to exactly 100 bytes and the next would make 110, so it rotates. If
  // the 90 bytes already there were not counted, both would stay in the current file.
  out.WriteLine(Numbered(9));
  out.WriteLine(Numbered(10));
  EXPECT_EQ(Lines(RotatingFile::Rotated(file, 1)).size(), 10u);
  EXPECT_EQ(Lines(file), std::vector<std::string>{Numbered(10)});
}

TEST(RotatingFileTest, ALineLongerThanTheLimitIsWrittenWhole) {
  test::TempFolder folder;
  const auto file = folder / "big.log";
  RotatingFile out(16, 1);
  ASSERT_TRUE(out.Open(file));
  const std::string longLine(40, 'x');
  EXPECT_TRUE(out.WriteLine("short"));
  // 41 bytes with the newline exceed the limit of 16 even in an empty file. The short line is
  // rotated away first, then the long one is written without being split.
  EXPECT_TRUE(out.WriteLine(longLine));
  EXPECT_EQ(Lines(file), std::vector<std::string>{longLine});
  EXPECT_EQ(Lines(RotatingFile::Rotated(file, 1)), std::vector<std::string>{"short"});
}

}  // namespace
}  // namespace engine
