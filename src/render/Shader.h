#pragma once
#include <string>
#include <string_view>

#include "render/GlApi.h"

namespace engine {

/// A linked GL program. The version line is added here, so the sources run on GL 3.3 core and
/// GLES 3.0 alike.
class Shader {
 public:
  Shader() = default;
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// Compiles and links; false (with the driver's message logged) on failure.
  bool Build(std::string_view name, std::string_view vertex, std::string_view fragment);
  void Use() const { gl::UseProgram(program_); }
  GLint Uniform(const char* name) const { return gl::GetUniformLocation(program_, name); }
  GLuint id() const { return program_; }

 private:
  GLuint program_ = 0;
};

}  // namespace engine
