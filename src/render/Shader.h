#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "render/GlApi.h"

namespace engine {

/// One piece of a shader's source: a file of content/shaders, or text made in code.
struct ShaderPart {
  std::string file;  // as named in compile errors
  std::string text;
};

/// Reads <contentDir>/<file> ("shaders/Lit.vert"); false, with an error line naming the file,
/// when it cannot be read.
bool ReadShaderPart(const std::filesystem::path& contentDir, std::string_view file, ShaderPart& out);

/// A linked GL program. The version line is added here, so the sources run on GL 3.3 core and
/// GLES 3.0 alike.
class Shader {
 public:
  Shader() = default;
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// Compiles the parts of each stage in order and links; false on failure, with the driver's
  /// message logged and each of its line references naming the part's file and line.
  bool Build(std::string_view name, std::span<const ShaderPart> vertex, std::span<const ShaderPart> fragment);
  void Use() const { gl::UseProgram(program_); }
  GLint Uniform(const char* name) const { return gl::GetUniformLocation(program_, name); }
  GLuint id() const { return program_; }

 private:
  GLuint program_ = 0;
};

/// The driver's compile log with its "<source>:<line>" references turned into "<file>:<line>"
/// of the parts (the sources are numbered by part, in order).
std::string NameShaderLines(std::string_view log, std::span<const ShaderPart> parts);

}  // namespace engine
