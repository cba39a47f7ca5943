/*
 * Turns GLSL source parts into linked GL programs. ReadShaderPart loads a file as a part.
 * Shader::Build joins the parts of each stage behind the platform's header, compiles both stages
 * and links them. Each part carries its index as a GLSL source number, and NameShaderLines later
 * uses that index to put file names back into the driver's messages, so the parts given to it must
 * be the compiled ones in the same order. Failures are logged here and returned as false or 0.
 */
#include "render/Shader.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/Log.h"
#include "platform/graphics/GlProfile.h"

namespace engine {

namespace {

GLuint Compile(std::string_view name, GLenum kind, std::span<const ShaderPart> parts) {
  const GLuint s = gl::CreateShader(kind);
  // Each part restarts the line count under its own source number, so that the driver's
  // messages can be traced back to a file and a line.
  std::string full = TargetGlProfile().shaderHeader;
  for (size_t i = 0; i < parts.size(); ++i) {
    full += "#line 1 " + std::to_string(i) + "\n" + parts[i].text;
    // The next #line directive must begin on a line of its own, so a part without a final newline
    // gets one.
    if (!parts[i].text.empty() && parts[i].text.back() != '\n') full += '\n';
  }
  const char* text = full.c_str();
  gl::ShaderSource(s, 1, &text, nullptr);
  gl::CompileShader(s);
  GLint ok = 0;
  gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    gl::GetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char is kept, so log.data() is a terminated string even when the driver
    // reports a length of 0.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    gl::GetShaderInfoLog(s, length, nullptr, log.data());
    Log::Error("render", "shader ", name, (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)"),
               " does not compile: ", NameShaderLines(log.data(), parts));
    gl::DeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

bool ReadShaderPart(const std::filesystem::path& contentDir, std::string_view file, ShaderPart& out) {
  const std::filesystem::path path = contentDir / file;
  std::error_code ec;
  std::ifstream in(path, std::ios::binary);
  // A directory can open as a stream on some systems, hence the regular-file test; the error_code
  // keeps that test from throwing.
  if (!std::filesystem::is_regular_file(path, ec) || !in) {
    Log::Error("render", "cannot read the shader file ", path.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  out = {path.string(), std::move(text).str()};
  return true;
}

std::string NameShaderLines(std::string_view log, std::span<const ShaderPart> parts) {
  // Drivers write "0:12(5): error: …" (Mesa) or "ERROR: 0:12: …": a source number, a colon and
  // a line, where the first digits of a message line start.
  std::string out;
  size_t start = 0;
  while (start < log.size()) {
    size_t end = log.find('\n', start);
    if (end == std::string_view::npos) end = log.size();
    const std::string_view line = log.substr(start, end - start);
    size_t digits = 0;
    while (digits < line.size() && !std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    size_t colon = digits;
    while (colon < line.size() && std::isdigit(static_cast<unsigned char>(line[colon]))) ++colon;
    // parts.size() stands for "no reference found", and a source number beyond the parts is
    // treated alike: the line is copied unchanged. In "ERROR: 1:7: x", digits is 7 and colon is 8,
    // so source is 1 and the result is "ERROR: ", the file of parts[1], then ":7: x".
    size_t source = parts.size();
    if (colon > digits && colon + 1 < line.size() && line[colon] == ':' &&
        std::isdigit(static_cast<unsigned char>(line[colon + 1])))
      source = std::stoul(std::string(line.substr(digits, colon - digits)));
    if (source < parts.size())
      out += std::string(line.substr(0, digits)) + parts[source].file + std::string(line.substr(colon));
    else
      out += line;
    if (end < log.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

Shader::~Shader() {
  // The entry point is a loaded pointer and may be null, so it is tested before the call.
  if (program_ && gl::DeleteProgram) gl::DeleteProgram(program_);
}

bool Shader::Build(std::string_view name, std::span<const ShaderPart> vertex, std::span<const ShaderPart> fragment) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
  // Checked only after both compiles, so one attempt logs the errors of both stages.
  if (!vs || !fs) {
    if (vs) gl::DeleteShader(vs);
    if (fs) gl::DeleteShader(fs);
    return false;
  }
  program_ = gl::CreateProgram();
  gl::AttachShader(program_, vs);
  gl::AttachShader(program_, fs);
  gl::LinkProgram(program_);
  // A shader attached to a program is only marked here; GL frees it once the program no longer
  // holds it.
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
