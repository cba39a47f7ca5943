/*
 * Loads the system math library at run time, binds a function by name and calls it, then checks
 * that a missing file, a missing symbol and an unopened library each leave a reason in the error
 * string.
 */
#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(SharedLibraryTest, OpensALibraryAndCallsAFunctionFromIt) {
  SharedLibrary math;
  std::string error;
  ASSERT_TRUE(math.Open("libm.so.6", error)) << error;
  double (*cosine)(double) = nullptr;
  ASSERT_TRUE(math.Bind(cosine, "cos", error)) << error;
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);

  // The move hands over the open library: the source reads as closed, while the new owner can
  // still look symbols up.
  SharedLibrary moved = std::move(math);
  EXPECT_FALSE(math.isOpen());
  EXPECT_TRUE(moved.isOpen());
  EXPECT_NE(moved.Find("sqrt", error), nullptr);
}

TEST(SharedLibraryTest, SaysWhatIsMissing) {
  struct Case {
    const char* library;
    const char* symbol;
    const char* named;  // what the reason must name
  };
  const Case cases[] = {{"libprankhouse-none.so.1", nullptr, "libprankhouse-none.so.1"},
                        {"libm.so.6", "prankhouse_no_such_function", "prankhouse_no_such_function"},
                        {nullptr, "cos", "not open"}};
  for (const Case& c : cases) {
    SharedLibrary library;
    std::string error;
    // A row without a symbol expects Open to fail; a row without a library goes straight to Bind
    // on an unopened object.
    if (c.library && !c.symbol) {
      EXPECT_FALSE(library.Open(c.library, error));
    } else {
      if (c.library) {
        ASSERT_TRUE(library.Open(c.library, error)) << error;
      }
      void (*function)() = nullptr;
      EXPECT_FALSE(library.Bind(function, c.symbol, error));
      EXPECT_EQ(function, nullptr);
    }
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
