#include "platform/FileReplace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../helpers/TempFolder.h"

namespace engine {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FileReplaceTest, WritesIntoNewFoldersAndReplacesTheWholeFile) {
  test::TempFolder folder;
  const auto file = folder.Path() / "settings" / "options.json";
  EXPECT_EQ(ReplaceFile(file, "a much longer first version\n"), "");
  EXPECT_EQ(ReplaceFile(file, "short\n"), "");
  EXPECT_EQ(Read(file), "short\n") << "nothing of the longer old text is left behind";
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings" / "options.json.tmp"));
}

// A save that cannot finish keeps the player's previous file whole instead of a cut-off one.
TEST(FileReplaceTest, AWriteThatCannotFinishLeavesTheOldFileWholeAndSaysWhy) {
  test::TempFolder folder;
  const auto file = folder.Path() / "input.json";
  ASSERT_EQ(ReplaceFile(file, "old\n"), "");
  std::filesystem::create_directories(folder.Path() / "input.json.tmp" / "inside");
  EXPECT_NE(ReplaceFile(file, "new\n"), "");
  EXPECT_EQ(Read(file), "old\n");
}

TEST(FileReplaceTest, ARenameThatFailsRemovesItsTemporaryFile) {
  test::TempFolder folder;
  const auto busy = folder.Path() / "busy";  // a folder with something in it cannot be replaced by a file
  std::filesystem::create_directories(busy / "inside");
  EXPECT_NE(ReplaceFile(busy, "new\n"), "");
  EXPECT_TRUE(std::filesystem::is_directory(busy / "inside"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "busy.tmp"));
}

}  // namespace
}  // namespace engine
