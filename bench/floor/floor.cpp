// The floor under the game's frame times: a bare SDL2 + OpenGL ES 3 program that blends four
// full-screen pictures a frame at 540 x 960, as a screen of layered backgrounds would, and reports
// the time a frame takes, the time to the first frame (from the start of main) and the peak
// resident memory. Whatever the game spends above these figures is its own.
//
//   bench_floor [--frames N]      (SDL_VIDEODRIVER=offscreen runs it with no display)
//
// Prints: floor_frame_ms=... first_frame_s=... rss_mib=...

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 540, kHeight = 960, kLayers = 4;
using Clock = std::chrono::steady_clock;

// The vertex ids 0, 1 and 2 give p = (0,0), (2,0) and (0,2), so the corners land at (-1,-1),
// (3,-1) and (-1,3) and the screen lies wholly inside the triangle. v_uv.y is flipped because GL
// takes the first uploaded row as v = 0, while Layer writes its top row first. The #version line
// has to open the string, with no newline before it.
const char* kVertex = R"(#version 300 es
out vec2 v_uv;
void main() {
  // One triangle that covers the screen.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = vec2(p.x, 1.0 - p.y);
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv); }
)";

int Fail(const std::string& message) {
  std::fprintf(stderr, "bench_floor: %s\n", message.c_str());
  return 1;
}

// Leaves error untouched on success, so one string can be passed through several calls and tested
// once after them. The shader name is returned even when compiling failed, so the caller must look
// at error before linking.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader failed to compile: ") + log;
  }
  return shader;
}

// A layer of soft bands, its alpha falling towards the top: premultiplied, as the game keeps them.
std::vector<uint8_t> Layer(int index) {
  std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float t = float(y) / kHeight, s = float(x) / kWidth;
      // Layer 0 is opaque and hides the clear colour. For index 2, halfway down (t = 0.5) gives
      // 0.75 - 0.4 = 0.35, and t = 0.2 gives -0.1, which the clamp turns into 0; without it the
      // casts to uint8_t below would get negative values.
      const float a = index == 0 ? 1.0f : std::clamp(t * 1.5f - 0.2f * float(index), 0.0f, 1.0f);
      const float wave = 0.5f + 0.5f * std::sin(s * 6.0f + t * 9.0f + float(index));
      uint8_t* p = &pixels[(size_t(y) * kWidth + x) * 4];
      // Each colour factor stays at or below 0.8, so no channel exceeds its alpha, as
      // premultiplied pixels require.
      p[0] = uint8_t(255 * a * (0.2f + 0.6f * wave));
      p[1] = uint8_t(255 * a * (0.3f + 0.4f * t));
      p[2] = uint8_t(255 * a * (0.5f + 0.3f * s));
      p[3] = uint8_t(255 * a);
    }
  }
  return pixels;
}

// Peak resident memory, in MiB.
double PeakRssMib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The kernel gives this figure in kB after a six-character label; strtod skips the blanks and
    // stops at the unit, so 51200 kB becomes 50. Where the file or the line is absent, the result
    // is 0.
    if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before SDL starts, so the first-frame time includes the window, the context, the shaders
  // and the texture uploads.
  const Clock::time_point start = Clock::now();
  int frames = 240;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      // atoi yields 0 for text that is no number, which max raises to one frame. A trailing
      // --frames with no value falls through to the usage message.
      frames = std::max(1, std::atoi(argv[++i]));
    } else {
      return Fail(std::string("unknown option ") + argv[i] + "; usage: bench_floor [--frames N]");
    }
  }

  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(std::string("no video: ") + SDL_GetError());
  // These attributes only affect windows and contexts created after them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (!window) return Fail(std::string("no window: ") + SDL_GetError());
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return Fail(std::string("OpenGL ES 3.0 is needed: ") + SDL_GetError());
  SDL_GL_SetSwapInterval(0);  // measure the work, not the display's refresh

  std::string error;
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertex, error);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragment, error);
  if (!error.empty()) return Fail(error);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) return Fail("shader failed to link");
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);

  GLuint textures[kLayers];
  glGenTextures(kLayers, textures);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int i = 0; i < kLayers; ++i) {
    const std::vector<uint8_t> pixels = Layer(i);
    glBindTexture(GL_TEXTURE_2D, textures[i]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The default minifying filter reads mipmaps, and only level 0 is uploaded; without this line
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // Holds no attributes, since the vertex shader works from gl_VertexID alone.
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glEnable(GL_BLEND);
  // The colours already carry their alpha, so the source factor is one; GL_SRC_ALPHA would apply
  // it twice and darken the soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, kWidth, kHeight);

  double first_frame_s = 0;
  Clock::time_point timed_from{};
  bool quit = false;
  int drawn = 0;
  // One frame more than asked for: the first only sets first_frame_s and starts the clock. A quit
  // event still lets the current frame finish.
  for (; drawn < frames + 1 && !quit; ++drawn) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) quit = quit || event.type == SDL_QUIT;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Back to front, with the opaque layer first, or it would cover the others.
    for (GLuint texture : textures) {
      glBindTexture(GL_TEXTURE_2D, texture);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    SDL_GL_SwapWindow(window);
    glFinish();  // a software rasteriser may defer the work past the swap: count it here
    if (drawn == 0) {
      timed_from = Clock::now();
      first_frame_s = std::chrono::duration<double>(timed_from - start).count();
    }
  }
  // Leaves out the first frame: 241 drawn are 240 timed, and 480 ms over them gives 2 ms. A quit
  // during the first frame leaves none, hence the guard against dividing by zero.
  const int timed = drawn - 1;
  const double frame_ms =
      timed > 0
          ? std::chrono::duration<double, std::milli>(Clock::now() - timed_from).count() / timed
          : 0;
  // GL keeps an error flag until it is read, so one check after the timing is enough and costs the
  // frames nothing.
  if (const GLenum e = glGetError(); e != GL_NO_ERROR) return Fail("GL error during the frames");

  std::printf("floor_frame_ms=%.3f first_frame_s=%.3f rss_mib=%.1f\n", frame_ms, first_frame_s,
              PeakRssMib());
  // GL objects go while the context still exists, then the context, its window and SDL.
  glDeleteTextures(kLayers, textures);
  glDeleteVertexArrays(1, &vao);
  glDeleteProgram(program);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
