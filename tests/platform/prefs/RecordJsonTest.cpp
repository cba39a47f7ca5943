/*
 * Checks turning record structs into JSON text and back. A record struct lists its fields in a
 * static RecordFields(), and ToRecordJson and FromRecordJson work from that list. PlayerBO stands
 * for a realistic profile, while AllTypes covers the supported field types at their limits. The
 * tests fix two different outcomes of reading: a bad field is zeroed and logged while the read
 * still succeeds, whereas text that is not one whole object fails and leaves the record zeroed.
 */
#include "platform/prefs/RecordJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/Log.h"

namespace engine {
namespace {

enum class LevelsCompletionStatus { None = 0, Started = 1, Completed = 2 };

struct PlayerBO {
  int Coins = 0;
  int Energy = 0;
  int Hint = 0;
  int CurrentLevel = 0;
  int LevelCleared = 0;
  bool isFreeSpin = true;
  bool isFirstLaunch = false;
  LevelsCompletionStatus AllLevelsCompletionStatus{};

  // Pairs each JSON key with the member it fills. The order of this tuple is the order of the keys
  // in the written text, which the first test compares character by character.
  static constexpr auto RecordFields() {
    return std::make_tuple(RecordField("Coins", &PlayerBO::Coins), RecordField("Energy", &PlayerBO::Energy),
                           RecordField("Hint", &PlayerBO::Hint), RecordField("CurrentLevel", &PlayerBO::CurrentLevel),
                           RecordField("LevelCleared", &PlayerBO::LevelCleared),
                           RecordField("isFreeSpin", &PlayerBO::isFreeSpin),
                           RecordField("isFirstLaunch", &PlayerBO::isFirstLaunch),
                           RecordField("AllLevelsCompletionStatus", &PlayerBO::AllLevelsCompletionStatus));
  }
};

// Max fills the 8-bit underlying type, so 256 and -1 fall just outside it and must be refused when
// read.
enum class Tiny : std::uint8_t { Zero, Max = 255 };
// An unscoped enum with negative values. Its 16-bit type ends at 32767, which is why 40000 serves
// as the out-of-range value below.
enum Signed : std::int16_t { Negative = -300, Positive = 300 };

// Every supported field type, with defaults that are not zero.
struct AllTypes {
  std::int32_t i32 = 1;
  std::int64_t i64 = 1;
  std::uint32_t u32 = 1;
  float f = 1;
  double d = 1;
  bool b = true;
  std::string s = "default";
  Tiny tiny = Tiny::Max;
  Signed sign = Positive;

  static constexpr auto RecordFields() {
    return std::make_tuple(RecordField("i32", &AllTypes::i32), RecordField("i64", &AllTypes::i64),
                           RecordField("u32", &AllTypes::u32), RecordField("f", &AllTypes::f),
                           RecordField("d", &AllTypes::d), RecordField("b", &AllTypes::b),
                           RecordField("s", &AllTypes::s), RecordField("tiny", &AllTypes::tiny),
                           RecordField("sign", &AllTypes::sign));
  }
};

// The defaults in AllTypes differ from zero, so this passes only if the reader overwrote each
// field. Signed{} is the value 0, which has no enumerator of its own.
void ExpectAllZero(const AllTypes& r) {
  EXPECT_EQ(r.i32, 0);
  EXPECT_EQ(r.i64, 0);
  EXPECT_EQ(r.u32, 0u);
  EXPECT_EQ(r.f, 0.0f);
  EXPECT_EQ(r.d, 0.0);
  EXPECT_FALSE(r.b);
  EXPECT_EQ(r.s, "");
  EXPECT_EQ(r.tiny, Tiny::Zero);
  EXPECT_EQ(r.sign, Signed{});
}

TEST(RecordJsonTest, NewProfileWritesEveryFieldInDeclarationOrder) {
  EXPECT_EQ(ToRecordJson(PlayerBO{}),
            R"({"Coins":0,"Energy":0,"Hint":0,"CurrentLevel":0,"LevelCleared":0,"isFreeSpin":true,)"
            R"("isFirstLaunch":false,"AllLevelsCompletionStatus":0})");
}

TEST(RecordJsonTest, EveryFieldTypeRoundTripsAtItsLimits) {
  AllTypes r;
  r.i32 = std::numeric_limits<std::int32_t>::min();
  r.i64 = std::numeric_limits<std::int64_t>::max();
  r.u32 = std::numeric_limits<std::uint32_t>::max();
  // Must come out as 0.1, the short text that reads back to the same float. Widened to double
  // first, it would print as 0.10000000149011612.
  r.f = 0.1f;
  r.d = -1.0 / 3.0;
  r.b = true;
  // The newline and the quotes have to be escaped in the output, while the two UTF-8 bytes of the
  // accented letter pass through unchanged.
  r.s = "line\n\"quoted\" caf\xC3\xA9";
  r.tiny = Tiny::Max;
  r.sign = Negative;

  const std::string text = ToRecordJson(r);
  EXPECT_EQ(text,
            R"({"i32":-2147483648,"i64":9223372036854775807,"u32":4294967295,"f":0.1,"d":-0.3333333333333333,)"
            "\"b\":true,\"s\":\"line\\n\\\"quoted\\\" caf\xC3\xA9\",\"tiny\":255,\"sign\":-300}");
  AllTypes read;
  ASSERT_TRUE(FromRecordJson(text, read));
  EXPECT_EQ(read.i32, r.i32);
  EXPECT_EQ(read.i64, r.i64);
  EXPECT_EQ(read.u32, r.u32);
  EXPECT_EQ(read.f, r.f);
  EXPECT_EQ(read.d, r.d);
  EXPECT_EQ(read.b, r.b);
  EXPECT_EQ(read.s, r.s);
  EXPECT_EQ(read.tiny, r.tiny);
  EXPECT_EQ(read.sign, r.sign);
}

TEST(RecordJsonTest, MissingFieldsReadAsZeroNotAsTheStructsDefaults) {
  PlayerBO player;
  ASSERT_TRUE(FromRecordJson(R"({"Coins":250,"AllLevelsCompletionStatus":2,"removedField":"ignored"})", player));
  EXPECT_EQ(player.Coins, 250);
  EXPECT_EQ(player.AllLevelsCompletionStatus, LevelsCompletionStatus::Completed);
  EXPECT_FALSE(player.isFreeSpin);  // its default is true, but a missing field is false
  EXPECT_EQ(player.Energy, 0);

  // An empty object is still a valid object, so reading succeeds and each default is replaced by
  // zero.
  AllTypes all;
  ASSERT_TRUE(FromRecordJson("{}", all));
  ExpectAllZero(all);
}

TEST(RecordJsonTest, AFieldOfTheWrongTypeOrRangeStaysZeroWithAWarning) {
  struct Case {
    const char* json;
    const char* field;
  };
  // The numeric cases sit at or beyond a limit: 2147483648 is one more than the int32 maximum,
  // 1e39 exceeds the largest float (about 3.4e38) and 1e400 the largest double. 1e2 equals 100 but
  // is refused for an integer because of how it is written.
  const Case cases[] = {
      {R"({"i32":"5"})", "i32"},
      {R"({"i32":1.5})", "i32"},
      {R"({"i32":1e2})", "i32"},
      {R"({"i32":2147483648})", "i32"},
      {R"({"i64":9223372036854775808})", "i64"},
      {R"({"u32":-1})", "u32"},
      {R"({"u32":4294967296})", "u32"},
      {R"({"f":"0.5"})", "f"},
      {R"({"f":1e39})", "f"},
      {R"({"d":1e400})", "d"},
      {R"({"b":1})", "b"},
      {R"({"b":"true"})", "b"},
      {R"({"s":5})", "s"},
      {R"({"s":null})", "s"},
      {R"({"s":["a"]})", "s"},
      {R"({"tiny":256})", "tiny"},
      {R"({"tiny":-1})", "tiny"},
      {R"({"sign":40000})", "sign"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Log::Capture log;
    AllTypes r;
    ASSERT_TRUE(FromRecordJson(c.json, r));
    ExpectAllZero(r);
    // Exactly one warning, naming the field by its JSON key.
    EXPECT_EQ(log.Count(std::string("[warning] [record] field \"") + c.field + "\""), 1u);
  }

  // The other fields of the same text are still read.
  AllTypes r;
  ASSERT_TRUE(FromRecordJson(R"({"i32":"bad","u32":7,"s":"ok"})", r));
  EXPECT_EQ(r.i32, 0);
  EXPECT_EQ(r.u32, 7u);
  EXPECT_EQ(r.s, "ok");
}

TEST(RecordJsonTest, TextThatIsNotAnObjectFailsAndLeavesEveryFieldZero) {
  // The last text starts with a complete object. Its i32 must still end up 0, so a value met
  // before the error may not remain in the record.
  for (const char* text : {"", "[1,2]", "null", "{\"i32\":1", "garbage", "{\"i32\":1} trailing"}) {
    SCOPED_TRACE(text);
    Log::Capture log;
    AllTypes r;
    EXPECT_FALSE(FromRecordJson(text, r));
    ExpectAllZero(r);
    EXPECT_TRUE(log.Contains("[warning] [record] not a JSON object"));
  }
}

TEST(RecordJsonTest, ALaterRepeatOfAFieldWins) {
  PlayerBO player;
  ASSERT_TRUE(FromRecordJson(R"({"Coins":1,"Coins":2})", player));
  EXPECT_EQ(player.Coins, 2);
}

}  // namespace
}  // namespace engine
