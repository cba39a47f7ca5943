#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/Shader.h"

namespace engine {
namespace {

TEST(ShaderLinesTest, DriverLineReferencesNameThePartsFileAndLine) {
  const std::vector<ShaderPart> parts = {
      {"the lit program's switches", ""}, {"content/shaders/LitCommon.glsl", ""}, {"content/shaders/Lit.frag", ""}};
  struct Case {
    std::string log;
    std::string named;
  };
  const Case cases[] = {
      // Mesa
      {"2:43(2): error: syntax error, unexpected BASIC_TYPE_TOK",
       "content/shaders/Lit.frag:43(2): error: syntax error, unexpected BASIC_TYPE_TOK"},
      {"1:7(10): warning: unused\n2:3(1): error: x undeclared",
       "content/shaders/LitCommon.glsl:7(10): warning: unused\ncontent/shaders/Lit.frag:3(1): error: x undeclared"},
      // Other drivers put the kind first.
      {"ERROR: 0:2: 'POINT_LIGHTS' : redefined", "ERROR: the lit program's switches:2: 'POINT_LIGHTS' : redefined"},
      // Nothing to name: no reference, a source beyond the parts, digits that are no reference.
      {"error: linking failed", "error: linking failed"},
      {"7:12(1): error: x", "7:12(1): error: x"},
      {"error: 3 errors found", "error: 3 errors found"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NameShaderLines(c.log, parts), c.named) << c.log;
}

}  // namespace
}  // namespace engine
