/*
 * Turns a vertex and a fragment source into one linked GL program. Build sends both through
 * Compile, which puts the platform's header in front, then links the two; a failure is logged with
 * the driver's text.
 */
#include "render/Shader.h"

#include <vector>

#include "platform/Log.h"

namespace engine {

namespace {

#if defined(__ANDROID__) || defined(__APPLE__) && TARGET_OS_IPHONE
// GLSL wants the version line first, so the sources must not bring their own.
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\n";
#else
constexpr const char* kHeader = "#version 330 core\n";
#endif

GLuint Compile(std::string_view name, GLenum kind, std::string_view source) {
  const GLuint s = gl::CreateShader(kind);
  const std::string full = std::string(kHeader) + std::string(source);
  const char* text = full.c_str();
  gl::ShaderSource(s, 1, &text, nullptr);
  gl::CompileShader(s);
  GLint ok = 0;
  gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    gl::GetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so an empty driver log still reads as a terminated string.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    gl::GetShaderInfoLog(s, length, nullptr, log.data());
    Log::Error("render", "shader ", name, (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)"),
               " does not compile: ", log.data());
    gl::DeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

Shader::~Shader() {
  if (program_ && gl::DeleteProgram) gl::DeleteProgram(program_);
}

bool Shader::Build(std::string_view name, std::string_view vertex, std::string_view fragment) {
  // Both stages are compiled before either result is tested, so one run logs the errors of both.
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
  if (!vs || !fs) return false;
  program_ = gl::CreateProgram();
  gl::AttachShader(program_, vs);
  gl::AttachShader(program_, fs);
  gl::LinkProgram(program_);
  // An attached shader is only marked here; GL frees it along with the program.
  gl::DeleteShader(vs);
  gl::DeleteShader(fs);
  GLint ok = 0;
  gl::GetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl::GetProgramInfoLog(program_, sizeof log, nullptr, log);
    Log::Error("render", "shader ", name, " does not link: ", log);
    return false;
  }
  return true;
}

}  // namespace engine
