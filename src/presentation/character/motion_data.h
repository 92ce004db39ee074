#pragma once
// One motion of a visit's character: a body state, a facial state, and how much of the body state
// an interrupting cross-fade takes. A plain value, copied when handed over.

#include <string>

namespace virir {

struct MotionData {
  static constexpr float DefalutBodyHokanPercent = 10;

  std::string Body;     // state of the Body layer, "" for none
  std::string Facial;   // state of the Face layer, "" for none
  float BodyHokan = 0;  // percent of the state's length

  MotionData() = default;
  /// A `bodyhokan` of exactly -1 stands for the default percent.
  MotionData(std::string body, std::string facial, float bodyhokan)
      : Body(std::move(body)),
        Facial(std::move(facial)),
        BodyHokan(bodyhokan == -1 ? DefalutBodyHokanPercent : bodyhokan) {}

  bool IsExistData() const { return !Body.empty() || !Facial.empty(); }
  void Clear() {
    Body.clear();
    Facial.clear();
  }
  /// The names alone; the percent is not compared.
  bool IsEqualData(const MotionData& o) const { return Body == o.Body && Facial == o.Facial; }
  /// Every name it has loops ("_s"); also true when it has none.
  bool IsLoopMotionData() const { return IsLoopName(Body) && IsLoopName(Facial); }
  std::string ToString() const;

  /// A state that loops and never ends by itself: its name ends in "_s".
  static bool IsLoopState(const std::string& name) {
    return name.size() >= 2 && name.compare(name.size() - 2, 2, "_s") == 0;
  }

 private:
  static bool IsLoopName(const std::string& name) { return name.empty() || IsLoopState(name); }
};

}  // namespace virir
