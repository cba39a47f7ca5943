/*
 * Exercises the enum macros from both sides: names and numbers converted directly, and enum fields
 * of a described struct filled from content values. Two enums serve as samples, one at namespace
 * scope over int and one nested in a struct over uint8_t, so both macros go through the same
 * checks. A shared helper walks a table of cases in declaration order, and the later tests cover
 * unknown input, which yields an empty name, nullopt or a failed read with an error text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ContentValue.h"
#include "platform/Describe.h"
#include "platform/Enum.h"

namespace engine {
namespace {

// Stunned is declared last but has the lowest number, so a table sorted by value would fail the
// declaration order check.
#define TEST_MOOD_VALUES(X) X(Calm, 0) X(Suspicious, 3) X(Chase, 4) X(Stunned, -1)
ENGINE_ENUM(Mood, int, TEST_MOOD_VALUES)

struct Scientist {
#define TEST_PHASE_VALUES(X) X(Idle, 0) X(Patrol, 1) X(Return_Home, 200)
  ENGINE_NESTED_ENUM(Phase, uint8_t, TEST_PHASE_VALUES)

  Mood mood = Mood::Calm;
  Phase phase = Phase::Idle;
  static void Describe(TypeBuilder<Scientist>& t) {
    t.Field("mood", &Scientist::mood);
    t.Field("phase", &Scientist::phase);
  }
};

// Made without the macro, so it shows that DeclaredEnum rejects an ordinary enum.
enum class Undeclared { A };

static_assert(DeclaredEnum<Mood> && DeclaredEnum<Scientist::Phase> && !DeclaredEnum<Undeclared>);
static_assert(std::is_same_v<std::underlying_type_t<Scientist::Phase>, uint8_t>);

template <class E>
struct NameCase {
  E value;
  std::string_view name;
};

template <class E>
void ExpectBothWays(const std::vector<NameCase<E>>& cases) {
  // Stops here on a size mismatch, because the loop below indexes EnumValues with positions taken
  // from cases.
  ASSERT_EQ(EnumValues<E>().size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(EnumName(c.value), c.name);
    EXPECT_EQ(EnumFromName<E>(c.name), c.value) << c.name;
    EXPECT_EQ(EnumValues<E>()[i].name, c.name) << "declaration order";
  }
}

TEST(EnumTest, NamesAndValuesConvertBothWays) {
  ExpectBothWays<Mood>({{Mood::Calm, "Calm"}, {Mood::Suspicious, "Suspicious"}, {Mood::Chase, "Chase"},
                        {Mood::Stunned, "Stunned"}});
  EXPECT_EQ(static_cast<int>(Mood::Chase), 4);
  EXPECT_EQ(static_cast<int>(Mood::Stunned), -1);
  ExpectBothWays<Scientist::Phase>({{Scientist::Phase::Idle, "Idle"},
                                    {Scientist::Phase::Patrol, "Patrol"},
                                    {Scientist::Phase::Return_Home, "Return_Home"}});
  EXPECT_EQ(static_cast<int>(Scientist::Phase::Return_Home), 200);
}

TEST(EnumTest, UnknownNamesAndValuesGiveNothing) {
  // Near misses: wrong case, trailing space, another enum's name, and Chase's number written as
  // text.
  for (std::string_view name : {"calm", "", "Chase ", "Patrol", "4"})
    EXPECT_EQ(EnumFromName<Mood>(name), std::nullopt) << '"' << name << '"';
  EXPECT_EQ(EnumName(static_cast<Mood>(1)), "");
  EXPECT_EQ(EnumName(static_cast<Scientist::Phase>(7)), "");
}

TEST(EnumTest, DescribedEnumFieldsReadTheirExactNames) {
  const TypeInfo& type = TypeOf<Scientist>();
  Scientist s;
  std::string error;
  ASSERT_TRUE(type.FindField("mood")->read(&s, ContentValue{std::string("Chase")}, nullptr, error)) << error;
  ASSERT_TRUE(type.FindField("phase")->read(&s, ContentValue{std::string("Return_Home")}, nullptr, error)) << error;
  EXPECT_EQ(s.mood, Mood::Chase);
  EXPECT_EQ(s.phase, Scientist::Phase::Return_Home);

  EXPECT_FALSE(type.FindField("mood")->read(&s, ContentValue{std::string("Angry")}, nullptr, error));
  EXPECT_NE(error.find("Angry"), std::string::npos) << error;
  EXPECT_NE(error.find("Calm, Suspicious, Chase, Stunned"), std::string::npos) << error;
  // A number is refused even when it equals a declared value, here Chase = 4.
  EXPECT_FALSE(type.FindField("mood")->read(&s, ContentValue{4.0}, nullptr, error));
  EXPECT_EQ(s.mood, Mood::Chase) << "a bad value leaves the field as it was";
}

}  // namespace
}  // namespace engine
