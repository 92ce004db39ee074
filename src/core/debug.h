#pragma once
// The game's logging facade. Every log call of the game code goes here and produces no output:
// what a player or tester must see of bad content or I/O trouble goes to the platform log instead.
// Arguments are still evaluated by the caller.

namespace virir {

class Debug {
 public:
  Debug() = delete;

  template <class... A>
  static void Log(const A&...) {}
  template <class... A>
  static void LogWarning(const A&...) {}
  template <class... A>
  static void LogError(const A&...) {}
  template <class... A>
  static void LogException(const A&...) {}
  static void Break() {}
  static void ClearDeveloperConsole() {}
  static void DebugBreak() {}
  template <class... A>
  static void DrawLine(const A&...) {}
  template <class... A>
  static void DrawRay(const A&...) {}

  static constexpr bool isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
  }
};

}  // namespace virir
