/*
 * Checks the JSON reader on text held in memory, through ContentLoader::ParseJson and through
 * ParseJsonContent. Both take the text and an error string to fill, and give back a result that
 * tests false when the text is refused. The tests cover the values a good document yields, the
 * position named for a bad one, and the nesting limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentLoader.h"
#include "platform/content/JsonContent.h"

namespace engine {
namespace {

TEST(JsonContentTest, KeepsKeyOrderAndEveryKindOfValue) {
  std::string error;
  auto v = ContentLoader::ParseJson(R"({"zeta": 1, "alpha": [true, null, "x\u00e9", -2.5e1, 18446744073709551615],
                                        "mid": {"k": false}, "empty": {}, "none": []})",
                                    error);
  ASSERT_TRUE(v) << error;
  const auto* members = v->AsObject();
  ASSERT_NE(members, nullptr);
  ASSERT_EQ(members->size(), 5u);
  // Written order is the rule here: a reader that sorted its keys would put "alpha" before "zeta".
  EXPECT_EQ((*members)[0].first, "zeta");
  EXPECT_EQ((*members)[1].first, "alpha");
  EXPECT_EQ((*members)[2].first, "mid");
  EXPECT_EQ(*v->Find("zeta")->AsNumber(), 1.0);

  const auto& list = *v->Find("alpha")->AsArray();
  ASSERT_EQ(list.size(), 5u);
  EXPECT_TRUE(*list[0].AsBool());
  EXPECT_TRUE(list[1].IsNull());
  EXPECT_EQ(*list[2].AsString(), "x\xc3\xa9");
  EXPECT_EQ(*list[3].AsNumber(), -25.0);
  // The text is 2^64 - 1, too large for a signed 64-bit integer. A double cannot hold it exactly,
  // so both sides round to 2^64 and compare equal.
  EXPECT_EQ(*list[4].AsNumber(), 18446744073709551615.0);
  EXPECT_FALSE(*v->Find("mid")->Find("k")->AsBool());
  EXPECT_TRUE(v->Find("empty")->AsObject()->empty());
  EXPECT_TRUE(v->Find("none")->AsArray()->empty());
}

TEST(JsonContentTest, AScalarIsADocumentToo) {
  std::string error;
  auto v = ParseJsonContent("  42 ", error);
  ASSERT_TRUE(v) << error;
  EXPECT_EQ(*v->AsNumber(), 42.0);
}

TEST(JsonContentTest, BadTextGivesTheLineAndColumn) {
  struct Case {
    const char* text;
    const char* fragment;
  } cases[] = {
      {"", "parse error at line 1, column 1"},
      {"{", "parse error at line 1, column 2"},
      {"[1,]", "parse error at line 1, column 4"},
      {"{\n  \"a\": 1,\n  oops\n}", "parse error at line 3, column 3"},
      {"tru", "parse error at line 1, column 4"},
      {"1 2", "parse error at line 1, column 3"},
      {"{\"a\": 1e999}", "number overflow"},
      {"\"\xff\"", "parse error at line 1, column 2"},
      {"{\"a\": 1} // note", "parse error at line 1, column 10"},
  };
  // Lines and columns count from 1, and text that ends too early is reported one column past its
  // last character: "tru" has three characters and fails at column 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ParseJsonContent(c.text, error));
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << "the library's prefix is dropped: " << error;
  }
}

TEST(JsonContentTest, NestingIsLimitedSoHostileFilesCannotExhaustTheStack) {
  std::string error;
  // Exactly kMaxContentDepth open arrays are still accepted, so the limit is inclusive.
  const std::string deepest = std::string(kMaxContentDepth, '[') + std::string(kMaxContentDepth, ']');
  EXPECT_TRUE(ParseJsonContent(deepest, error)) << error;

  const std::string tooDeep = "\n" + std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(ParseJsonContent(tooDeep, error));
  EXPECT_NE(error.find("nest deeper than"), std::string::npos) << error;
  EXPECT_NE(error.find("line 2, column " + std::to_string(kMaxContentDepth + 1)), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
