#pragma once
// One linked GLSL ES 3.00 program, built from source when the device starts, with its uniform
// locations looked up once. Build errors name the program and the stage, with the driver's log.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace virir {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  /// Compiles and links; on failure returns the message, e.g. "shader 'ui' (fragment) failed to
  /// compile: ...", and holds no program.
  std::optional<std::string> Build(const std::string& name, const char* vertex_source,
                                   const char* fragment_source);
  void Use() const;
  /// -1 for a uniform the program does not use (setting it is then a no-op, as GL defines).
  int Uniform(std::string_view name);
  unsigned Id() const { return program_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  unsigned program_ = 0;
  std::map<std::string, int, std::less<>> uniforms_;  // looked up without allocating
};

}  // namespace virir
