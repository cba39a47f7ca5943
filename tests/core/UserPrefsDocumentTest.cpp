/*
 * Checks how a stored profile text is read when it may be cut off or garbled. The reader keeps the
 * members before the first one that cannot be read, reports whether the text was damaged, and
 * hands on a text that parses again as one object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProfileDocument.h"
#include "platform/prefs/JsonDictionary.h"

namespace game {
namespace {

struct DocumentCase {
  const char* text;
  // Can be true although no member was lost, as when only the closing brace is absent.
  bool damaged;
  std::vector<std::string> keys;  // the members kept, in order
};

class UserPrefsDocumentTest : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(UserPrefsDocumentTest, KeepsTheLongestLeadingRunOfMembersThatReads) {
  const DocumentCase& c = GetParam();
  const ProfileDocument doc = ProfileDocument::Read(c.text);
  EXPECT_EQ(doc.damaged(), c.damaged);
  std::vector<std::string> keys;
  for (const auto& field : doc.fields()) keys.push_back(field.key);
  EXPECT_EQ(keys, c.keys);
  // The text handed on is always one well-formed object with exactly those members.
  const auto reread = engine::JsonDictionary::Read(doc.text());
  ASSERT_TRUE(reread.has_value()) << doc.text();
  // Stops on a size mismatch, because the loop below indexes both lists together.
  ASSERT_EQ(reread->size(), doc.fields().size());
  for (size_t i = 0; i < reread->size(); ++i) EXPECT_EQ((*reread)[i].text, doc.fields()[i].text);
  if (!c.damaged) {
    // An intact text comes back unchanged, including its spaces.
    EXPECT_EQ(doc.text(), c.text);
  }
}

// Commas inside strings or nested objects do not end a member: the unfinished "x,y,z" is dropped
// whole. With @ as the value of b only a is kept, although c would read, because the run stops at
// the first bad member. Texts that are not an object keep nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, UserPrefsDocumentTest,
    ::testing::Values(
        DocumentCase{R"({"a":1,"b":2})", false, {"a", "b"}},
        DocumentCase{R"( {"a" : 1 , "b":"x"} )", false, {"a", "b"}}, DocumentCase{R"({"a":1,"b":2)", true, {"a", "b"}},
        DocumentCase{R"({"a":1,"b":)", true, {"a"}}, DocumentCase{R"({"a":1,"b":2,)", true, {"a", "b"}},
        DocumentCase{R"({"a":1,"b":"x,y,z)", true, {"a"}}, DocumentCase{R"({"a":"q\",r","b":2,"c)", true, {"a", "b"}},
        DocumentCase{R"({"a":{"x":1,"y":[2,3]},"b":3,"c":tru)", true, {"a", "b"}},
        DocumentCase{R"({"a":1,"b":2,"c":{"x":1,"y":2,"z":3,"w":4},"d":5,"e)", true, {"a", "b", "c", "d"}},
        DocumentCase{R"({"a":1}trailing)", true, {"a"}}, DocumentCase{R"({"a":1,"b":2}})", true, {"a", "b"}},
        DocumentCase{R"({"a":1,"b":@,"c":3})", true, {"a"}}, DocumentCase{R"({)", true, {}}, DocumentCase{"", true, {}},
        DocumentCase{"[1,2]", true, {}}, DocumentCase{"null", true, {}}, DocumentCase{R"(x{"a":1})", true, {}}));

TEST(UserPrefsDocumentLargeTest, ALongDamagedDocumentKeepsEveryMemberBeforeTheDamage) {
  std::string text = "{";
  for (int i = 0; i < 5000; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  // The last member has a name but no value, so reading stops right after k4999.
  text += "\"broken\":";
  const ProfileDocument doc = ProfileDocument::Read(text);
  EXPECT_TRUE(doc.damaged());
  ASSERT_EQ(doc.fields().size(), 5000u);
  EXPECT_EQ(doc.fields().back().key, "k4999");
  EXPECT_EQ(doc.fields().back().text, "4999");
}

}  // namespace
}  // namespace game
