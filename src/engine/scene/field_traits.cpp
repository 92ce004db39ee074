/*
 * Turns parsed content values into typed field storage reached through an untyped pointer. Each
 * scalar loader writes only after a successful conversion; otherwise it reports the value to the
 * load context and returns false, leaving the field as it was.
 */
#include "engine/scene/field_traits.h"

namespace virir {

bool FieldTraits<bool>::Load(const Value& v, void* f, LoadContext& ctx) const {
  if (auto b = v.AsBool()) return *static_cast<bool*>(f) = *b, true;
  ctx.Error(v, "expected true or false");
  return false;
}

bool FieldTraits<int>::Load(const Value& v, void* f, LoadContext& ctx) const {
  if (auto i = v.AsInt()) return *static_cast<int*>(f) = *i, true;
  ctx.Error(v, "expected a whole number");
  return false;
}

bool FieldTraits<float>::Load(const Value& v, void* f, LoadContext& ctx) const {
  if (auto x = v.AsFloat()) return *static_cast<float*>(f) = *x, true;
  ctx.Error(v, "expected a number");
  return false;
}

bool FieldTraits<std::string>::Load(const Value& v, void* f, LoadContext& ctx) const {
  // Null empties the string, so text the field held before does not survive the load.
  if (v.IsNull()) return static_cast<std::string*>(f)->clear(), true;
  if (v.IsScalar()) return *static_cast<std::string*>(f) = v.scalar, true;
  ctx.Error(v, "expected text");
  return false;
}

template <class M, int N>
bool FloatsCodec<M, N>::Load(const Value& v, void* f, LoadContext& ctx) const {
  if (!v.IsList() || v.list.size() != size_t(N)) {
    ctx.Error(v, "expected a list of " + std::to_string(N) + " numbers");
    return false;
  }
  // Treats the target as N consecutive floats, so M must have exactly that layout.
  float* out = reinterpret_cast<float*>(f);
  for (int i = 0; i < N; ++i) {
    auto x = v.list[size_t(i)].AsFloat();
    // Elements already stored stay: [1, 2, abc] into a Vec3 changes the first two floats, then
    // fails.
    if (!x) {
      ctx.Error(v.list[size_t(i)], "expected a number");
      return false;
    }
    out[i] = *x;
  }
  return true;
}

// The Load body is visible only here, so another FloatsCodec type needs its own line to link.
template struct FloatsCodec<Vec2, 2>;
template struct FloatsCodec<Vec3, 3>;
template struct FloatsCodec<Vec4, 4>;
template struct FloatsCodec<Color, 4>;
template struct FloatsCodec<Rect, 4>;

bool FieldTraits<Color>::Load(const Value& v, void* f, LoadContext& ctx) const {
  if (v.IsScalar()) {
    if (auto c = Color::FromHex(v.scalar)) return *static_cast<Color*>(f) = *c, true;
    ctx.Error(v, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return false;
  }
  if (v.IsList() && v.list.size() == 3) {
    // Completes a copy, since v is const: [1, 0.5, 0] loads as [1, 0.5, 0, 1].
    Value four = v;
    Value one;
    one.kind = Value::Kind::Scalar;
    one.scalar = "1";
    four.list.push_back(one);
    return FloatsCodec<Color, 4>::Load(four, f, ctx);
  }
  return FloatsCodec<Color, 4>::Load(v, f, ctx);
}

}  // namespace virir
