/*
 * Compiles a vertex and a fragment source, links them and keeps only the linked program, while a
 * compile or link failure comes back as one message with the driver's log in it. Uniform locations
 * are asked of the driver once by name and remembered until the next build. Every call here that
 * reaches GL, the destructor's included, needs the right context current.
 */
#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace virir {

namespace {

// GL counts the terminating null in the length, and reports 0 when there is no log; the buffer has
// at least one byte either way, and the trailing nulls and newlines are cut afterwards.
std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string log(size_t(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

std::optional<std::string> GlProgram::Build(const std::string& name, const char* vertex_source,
                                            const char* fragment_source) {
  name_ = name;
  if (program_) glDeleteProgram(program_);
  program_ = 0;
  // Locations belong to one linked program, so none may outlive the program they were asked of.
  uniforms_.clear();

  GLuint shaders[2] = {0, 0};
  const char* sources[2] = {vertex_source, fragment_source};
  const GLenum stages[2] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER};
  const char* stage_names[2] = {"vertex", "fragment"};
  for (int i = 0; i < 2; ++i) {
    shaders[i] = glCreateShader(stages[i]);
    if (!shaders[i])
      return fmt::format("shader '{}': cannot create a {} shader", name, stage_names[i]);
    glShaderSource(shaders[i], 1, &sources[i], nullptr);
    glCompileShader(shaders[i]);
    GLint ok = GL_FALSE;
    glGetShaderiv(shaders[i], GL_COMPILE_STATUS, &ok);
    if (!ok) {
      std::string message = fmt::format("shader '{}' ({}) failed to compile: {}", name,
                                        stage_names[i], ShaderLog(shaders[i]));
      // When the vertex stage fails, the second name is still 0 and is skipped.
      for (GLuint s : shaders)
        if (s) glDeleteShader(s);
      return message;
    }
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, shaders[0]);
  glAttachShader(program, shaders[1]);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here; GL frees them along with the program.
  glDeleteShader(shaders[0]);
  glDeleteShader(shaders[1]);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(size_t(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    glDeleteProgram(program);
    return fmt::format("shader '{}' failed to link: {}", name, log);
  }
  program_ = program;
  return std::nullopt;
}

void GlProgram::Use() const { glUseProgram(program_); }

// A result of -1 is remembered too, so an unused name costs one query. The copy into key gives GL
// the null-terminated string that a string_view does not promise.
int GlProgram::Uniform(std::string_view name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  std::string key(name);
  const int location = glGetUniformLocation(program_, key.c_str());
  uniforms_.emplace(std::move(key), location);
  return location;
}

}  // namespace virir
