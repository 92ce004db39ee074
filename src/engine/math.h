#pragma once
// Vectors, rotations and colours shared by every part of the engine. Metres, Y up; rotations are
// quaternions, and Euler angles are degrees applied in the order Z, X, Y.

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace virir {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Linear RGBA in 0..1, as authored (no colour management anywhere in the game).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// "#RRGGBB" or "#RRGGBBAA", with or without '#'; none for anything else.
  static std::optional<Color> FromHex(std::string_view hex);
  static Color Lerp(const Color& a, const Color& b, float t);

  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
  Vec4 ToVec4() const { return {r, g, b, a}; }
};

/// An axis-aligned rectangle: x, y is the lower left corner. Width and height may be negative.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + w, y + h}; }
  Vec2 Size() const { return {w, h}; }
  Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool Contains(Vec2 p) const;
  bool operator==(const Rect&) const = default;
};

/// A rectangle of whole pixels; which corner x, y names is said where one is used.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
  bool Empty() const { return w <= 0 || h <= 0; }
  int64_t Area() const { return Empty() ? 0 : int64_t(w) * h; }
  /// The part in both; empty (w or h of 0) when they do not meet.
  PixelRect Intersect(const PixelRect& o) const;
};

Quat EulerToQuat(Vec3 degrees);
Vec3 QuatToEuler(Quat q);

}  // namespace virir
