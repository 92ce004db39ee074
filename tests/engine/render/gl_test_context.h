#pragma once
// An OpenGL ES 3 context for tests, with no window: Mesa's surfaceless EGL platform, or else SDL's
// offscreen video driver. Tests draw into offscreen render targets. Where neither can be made,
// GL tests are skipped with the reason, never failed.

#include <memory>
#include <string>

namespace virir {

class GlTestContext {
 public:
  /// The context of this test program, made on first use and kept; null when none can be made,
  /// and then Why() says so.
  static GlTestContext* Get();
  static const std::string& Why();

  virtual ~GlTestContext() = default;
  virtual bool MakeCurrent() = 0;
  /// Leaves the thread with no current context.
  virtual void Release() = 0;
};

}  // namespace virir

/// Skips the test when no GL context can be made.
#define VIRIR_REQUIRE_GL()                                                               \
  do {                                                                                   \
    if (!::virir::GlTestContext::Get() || !::virir::GlTestContext::Get()->MakeCurrent()) \
      GTEST_SKIP() << "no OpenGL ES 3 context: " << ::virir::GlTestContext::Why();       \
  } while (0)
