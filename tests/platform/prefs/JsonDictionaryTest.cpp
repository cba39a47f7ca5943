/*
 * Checks a small JSON reader and writer for a single flat object. Writing turns typed values into
 * compact text; reading gives the members in order, each with its key, kind and text, and leaves
 * number conversion to ToFloat and ToInt32. Nested values are kept as compacted text instead of
 * being broken down into fields. Malformed input yields no result at all, and the round-trip tests
 * feed the writer's output back through the reader.
 */
#include "platform/prefs/JsonDictionary.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace engine {
namespace {

using Kind = JsonDictionary::Kind;

// The quality value is -(2^53 + 1), which a double cannot hold, so it only survives if integers
// are written without passing through one. The key aaa comes last to show that keys are not
// sorted.
TEST(JsonDictionaryWriteTest, WritesOneCompactObjectInTheGivenOrder) {
  const std::string text = JsonDictionary::Write({
      {"sound", 1},
      {"music", 0},
      {"quality", std::int64_t{-9007199254740993}},
      {"userRated", false},
      {"scientistDifficulty", 0.5f},
      {"ratio", 0.1},
      {"name", "Max"},
      {"aaa", true},
  });
  EXPECT_EQ(text,
            R"({"sound":1,"music":0,"quality":-9007199254740993,"userRated":false,)"
            R"("scientistDifficulty":0.5,"ratio":0.1,"name":"Max","aaa":true})");
  EXPECT_EQ(JsonDictionary::Write({}), "{}");
}

TEST(JsonDictionaryWriteTest, FloatsAndDoublesUseTheShortestTextOfTheirOwnType) {
  struct Case {
    JsonDictionary::Value value;
    const char* text;
  };
  const Case cases[] = {
      {1.0f, "1"},
      {0.5f, "0.5"},
      {0.1f, "0.1"},  // as a double this float would be 0.10000000149011612
      {-0.0f, "-0"},
      {100.0f, "100"},
      {1e20f, "1e+20"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {std::numeric_limits<float>::infinity(), "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
  };
  // JSON has no infinity or NaN, so those two become null. Finite values get the fewest digits
  // that still identify them within their own type, which is why float and double can differ.
  for (const Case& c : cases) {
    EXPECT_EQ(JsonDictionary::Write({{"v", c.value}}), std::string(R"({"v":)") + c.text + "}");
  }
}

// Every float, written and read back, is the same float: checked over a spread of bit patterns.
TEST(JsonDictionaryWriteTest, EveryFiniteFloatReadsBackExactly) {
  // The fixed seed gives the same bit patterns on every run, so a failure can be repeated.
  std::mt19937 random(20261223);
  for (int i = 0; i < 20000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // Infinities and NaNs are written as null and cannot be read back. They are about 1 in 256
    // patterns, so nearly all of the 20000 rounds still count.
    if (!std::isfinite(value)) continue;
    const auto fields = JsonDictionary::Read(JsonDictionary::Write({{"v", value}}));
    ASSERT_TRUE(fields);
    float read = 0;
    ASSERT_TRUE(JsonDictionary::ToFloat((*fields)[0].text, read)) << (*fields)[0].text;
    // Comparing bits also tells -0 from 0, which a plain float comparison treats as equal.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(value)) << (*fields)[0].text;
  }
}

TEST(JsonDictionaryWriteTest, EscapesStringsSoTheyReadBackUnchanged) {
  // The NUL is added separately because a string built from a literal ends at its first NUL.
  const std::string original =
      std::string("quote\" slash\\ /\n\t\r\b\f \x01\x1f del\x7f caf\xC3\xA9 \xF0\x9F\x98\x80") + '\0' + "end";
  const std::string text = JsonDictionary::Write({{"k\"ey", original}});
  // Quotes, backslashes and control characters are escaped, with the short form where one exists.
  // The slash, the DEL byte and valid UTF-8 are written as they are.
  EXPECT_EQ(text,
            "{\"k\\\"ey\":\"quote\\\" slash\\\\ /\\n\\t\\r\\b\\f \\u0001\\u001f del\x7f caf\xC3\xA9 "
            "\xF0\x9F\x98\x80\\u0000end\"}");
  const auto fields = JsonDictionary::Read(text);
  ASSERT_TRUE(fields);
  EXPECT_EQ((*fields)[0].key, "k\"ey");
  EXPECT_EQ((*fields)[0].text, original);
}

TEST(JsonDictionaryWriteTest, InvalidUtf8BecomesReplacementCharacters) {
  // 0xFF can never occur in UTF-8, and 0xC3 needs a following byte that is not there; each becomes
  // one U+FFFD. The literals are split because the letter b would otherwise be read as part of the
  // hex escape.
  const std::string text = JsonDictionary::Write({{"k", "a\xFF" "b\xC3"}});
  EXPECT_EQ(text, "{\"k\":\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\"}");
  EXPECT_TRUE(JsonDictionary::Read(text));
}

TEST(JsonDictionaryReadTest, GivesMembersInOrderWithTheirTextAndKind) {
  const auto fields = JsonDictionary::Read(
      " {\"sound\":1, \"difficulty\" : 1.50,\"big\":-0e-00,\"exp\":1E5,"
      "\"name\":\"caf\\u00e9 \\ud83d\\ude00 \\/\",\"on\":true,\"off\":false,\"none\":null,"
      "\"nested\": { \"a\" : [ 1, 2 , {} , \"x y\" ] },\"list\":[ ] ,\"\":\"\"}\n");
  ASSERT_TRUE(fields);
  struct Expected {
    const char* key;
    std::string text;
    Kind kind;
  };
  // Numbers, booleans and null keep their source spelling, so 1.50 does not become 1.5. Strings
  // are decoded, including the surrogate pair. Nested values lose the spaces between tokens but
  // keep those inside strings.
  const Expected expected[] = {
      {"sound", "1", Kind::Number},
      {"difficulty", "1.50", Kind::Number},
      {"big", "-0e-00", Kind::Number},
      {"exp", "1E5", Kind::Number},
      {"name", "caf\xC3\xA9 \xF0\x9F\x98\x80 /", Kind::String},
      {"on", "true", Kind::Bool},
      {"off", "false", Kind::Bool},
      {"none", "null", Kind::Null},
      {"nested", R"({"a":[1,2,{},"x y"]})", Kind::Object},
      {"list", "[]", Kind::Array},
      {"", "", Kind::String},
  };
  // The size is asserted first, since the loop indexes both lists by the same position.
  ASSERT_EQ(fields->size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].key);
    EXPECT_EQ((*fields)[i].key, expected[i].key);
    EXPECT_EQ((*fields)[i].text, expected[i].text);
    EXPECT_EQ((*fields)[i].kind, expected[i].kind);
  }
}

TEST(JsonDictionaryReadTest, KeepsRepeatedKeysAndFindsTheLast) {
  const auto fields = JsonDictionary::Read(R"({"a":1,"b":2,"a":3})");
  ASSERT_TRUE(fields);
  ASSERT_EQ(fields->size(), 3u);
  ASSERT_NE(JsonDictionary::Find(*fields, "a"), nullptr);
  // Reading keeps both entries for a, and Find returns the later one, so the last value written
  // for a key wins.
  EXPECT_EQ(JsonDictionary::Find(*fields, "a")->text, "3");
  EXPECT_EQ(JsonDictionary::Find(*fields, "missing"), nullptr);
  EXPECT_TRUE(JsonDictionary::Read("{}")->empty());
}

TEST(JsonDictionaryReadTest, RejectsAnythingThatIsNotOneWellFormedObject) {
  // 300 nested arrays are refused and the 200 further down are accepted. The depth limit lies
  // somewhere between; the test does not fix the exact number.
  const std::string tooDeep = "{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}";
  // Grouped roughly by fault: not an object, broken structure, bad numbers and literals, bad
  // strings, then trailing content. The byte cases near the end are a stray byte, an overlong
  // slash and an encoded surrogate. The entry with an explicit length keeps its NUL bytes after
  // the closing brace, which count as trailing content.
  const std::string bad[] = {
      "",
      "   ",
      "[]",
      "1",
      "\"text\"",
      "null",
      "{",
      "}",
      "{\"a\"}",
      "{\"a\":}",
      "{\"a\" 1}",
      "{\"a\":1,}",
      "{,}",
      "{\"a\":1 \"b\":2}",
      "{a:1}",
      "{'a':1}",
      "{\"a\":01}",
      "{\"a\":1.}",
      "{\"a\":.5}",
      "{\"a\":+1}",
      "{\"a\":-}",
      "{\"a\":1e}",
      "{\"a\":1e+}",
      "{\"a\":0x10}",
      "{\"a\":NaN}",
      "{\"a\":Infinity}",
      "{\"a\":tru}",
      "{\"a\":nul}",
      "{\"a\":True}",
      "{\"a\":\"open}",
      "{\"a\":\"bad \\x escape\"}",
      "{\"a\":\"\\u12\"}",
      "{\"a\":\"\\ud800\"}",
      "{\"a\":\"\\udc00\"}",
      "{\"a\":\"\\ud800\\u0041\"}",
      std::string("{\"a\":\"raw \x01 control\"}"),
      "{\"a\":\"\xFF\"}",
      "{\"a\":\"\xC0\xAF\"}",
      "{\"a\":\"\xED\xA0\x80\"}",
      "{\"a\":[1,]}",
      "{\"a\":[1 2]}",
      "{\"a\":{\"b\"}}",
      "{\"a\":1} x",
      "{\"a\":1}{}",
      std::string("{\"a\":1}\0", 9),
      tooDeep,
  };
  for (const std::string& text : bad) EXPECT_FALSE(JsonDictionary::Read(text)) << text;

  const std::string deepEnough = "{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}";
  EXPECT_TRUE(JsonDictionary::Read(deepEnough));
}

TEST(JsonDictionaryReadTest, ToFloatParsesWholeFiniteNumbersOnly) {
  struct Case {
    const char* text;
    bool parsed;
    float value;
  };
  // The whole text must be a number, so a leading space or a trailing letter fails. 1e39 is well
  // formed but exceeds the largest float, about 3.4e38.
  const Case cases[] = {
      {"0.5", true, 0.5f},  {"1.50", true, 1.5f},     {"-3", true, -3.0f},  {"1e-3", true, 1e-3f},
      {"0.1", true, 0.1f},  {"abc", false, 0},        {"", false, 0},       {" 1", false, 0},
      {"1x", false, 0},     {"1e39", false, 0},       {"nan", false, 0},    {"inf", false, 0},
  };
  for (const Case& c : cases) {
    float out = 42.0f;
    EXPECT_EQ(JsonDictionary::ToFloat(c.text, out), c.parsed) << c.text;
    // On failure the output keeps its earlier value, here 42, so callers can fill in a default
    // beforehand.
    EXPECT_EQ(out, c.parsed ? c.value : 42.0f) << c.text;
  }
}

TEST(JsonDictionaryReadTest, ToInt32ParsesIntegralNumbersThatFit) {
  struct Case {
    const char* text;
    bool parsed;
    std::int32_t value;
  };
  // The value decides, not the spelling: 1.0 and 2e3 are whole numbers and pass, 1.5 does not. The
  // limits are tested on both sides, with 2147483647 accepted and 2147483648 refused.
  const Case cases[] = {
      {"12", true, 12},
      {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
      {"2147483647", true, std::numeric_limits<std::int32_t>::max()},
      {"1.0", true, 1},
      {"2e3", true, 2000},
      {"-0", true, 0},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"1.5", false, 0},
      {"1e10", false, 0},
      {"true", false, 0},
      {"", false, 0},
      {"7 ", false, 0},
  };
  for (const Case& c : cases) {
    std::int32_t out = 42;
    EXPECT_EQ(JsonDictionary::ToInt32(c.text, out), c.parsed) << c.text;
    EXPECT_EQ(out, c.parsed ? c.value : 42) << c.text;
  }
}

}  // namespace
}  // namespace engine
