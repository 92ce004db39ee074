#pragma once
// Codecs: for each C++ type a field may have, how to read it from content, copy it into a clone and
// expose its numbers to the animator. New field types specialise FieldTraits<M>.

#include "engine/math.h"
#include "engine/scene/value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace virir {

class Node;
class Object;
struct ObjectId;

/// What a codec may ask of the loader while reading a field.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  /// Reports bad content at the value's file and line; loading goes on.
  virtual void Error(const Value& at, std::string_view message) = 0;
  /// Resolves a node path (relative to the template's root) once the whole tree exists.
  virtual void DeferNode(const Value& path, std::function<void(Node*)> assign) = 0;
  /// Loads an asset of the given type by its path without extension; null on a miss (reported).
  virtual std::shared_ptr<void> LoadAsset(std::type_index type, const Value& path) = 0;
};

/// Original object id to its copy, while a subtree is cloned.
class CloneMap {
 public:
  virtual ~CloneMap() = default;
  /// The copy of `original`, or `original` itself when it lies outside the cloned subtree.
  virtual Object* Map(Object* original) const = 0;
};

struct FieldCodec {
  virtual ~FieldCodec() = default;
  virtual bool Load(const Value& v, void* field, LoadContext& ctx) const = 0;
  virtual void Copy(const void* from, void* to, const CloneMap& map) const = 0;
  /// Number of animatable floats (0: the animator cannot drive it).
  virtual int FloatCount() const { return 0; }
  virtual float GetFloat(const void*, int) const { return 0; }
  virtual void SetFloat(void*, int, float) const {}
};

template <class M>
struct FieldTraits;  // specialised per type; see field_traits.cpp and the headers of each type

template <class M>
const FieldCodec& CodecFor() {
  static const FieldTraits<M> codec;
  return codec;
}

/// Plain value types copy by assignment.
template <class M>
struct ValueCodec : FieldCodec {
  void Copy(const void* from, void* to, const CloneMap&) const override {
    *static_cast<M*>(to) = *static_cast<const M*>(from);
  }
};

template <>
struct FieldTraits<bool> : ValueCodec<bool> {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override;
  int FloatCount() const override { return 1; }
  float GetFloat(const void* f, int) const override {
    return *static_cast<const bool*>(f) ? 1.f : 0.f;
  }
  void SetFloat(void* f, int, float x) const override { *static_cast<bool*>(f) = x > 0.5f; }
};
template <>
struct FieldTraits<int> : ValueCodec<int> {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override;
  int FloatCount() const override { return 1; }
  float GetFloat(const void* f, int) const override { return float(*static_cast<const int*>(f)); }
  void SetFloat(void* f, int, float x) const override { *static_cast<int*>(f) = int(x); }
};
template <>
struct FieldTraits<float> : ValueCodec<float> {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override;
  int FloatCount() const override { return 1; }
  float GetFloat(const void* f, int) const override { return *static_cast<const float*>(f); }
  void SetFloat(void* f, int, float x) const override { *static_cast<float*>(f) = x; }
};
template <>
struct FieldTraits<std::string> : ValueCodec<std::string> {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override;
};

/// Vectors and colours: a list of numbers, `[1, 2]`, or for colours also "#RRGGBB(AA)".
template <class M, int N>
struct FloatsCodec : ValueCodec<M> {
  int FloatCount() const override { return N; }
  float GetFloat(const void* f, int i) const override {
    return reinterpret_cast<const float*>(f)[i];
  }
  void SetFloat(void* f, int i, float x) const override { reinterpret_cast<float*>(f)[i] = x; }
  bool Load(const Value& v, void* f, LoadContext& ctx) const override;
};
template <>
struct FieldTraits<Vec2> : FloatsCodec<Vec2, 2> {};
template <>
struct FieldTraits<Vec3> : FloatsCodec<Vec3, 3> {};
template <>
struct FieldTraits<Vec4> : FloatsCodec<Vec4, 4> {};
template <>
struct FieldTraits<Color> : FloatsCodec<Color, 4> {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override;
};
template <>
struct FieldTraits<Rect> : FloatsCodec<Rect, 4> {};

/// Enumerations list their names once with EnumNames<E>; content may use a name or a number.
template <class E>
struct EnumNames;  // static constexpr std::string_view names[] = {...}; values 0..N-1, or
                   // static constexpr E values[] = {...} beside them for an enumeration with gaps

template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> : ValueCodec<E> {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override {
    if (auto i = v.AsInt()) {
      // A number names a value only when the enumeration lists one there.
      bool known = true;
      if constexpr (requires { EnumNames<E>::values; }) {
        known = false;
        for (auto value : EnumNames<E>::values) known |= int(value) == *i;
      } else if constexpr (requires { EnumNames<E>::names; }) {
        known = *i >= 0 && size_t(*i) < std::size(EnumNames<E>::names);
      }
      if (!known) {
        ctx.Error(v, "no value " + v.scalar + " in this enumeration");
        return false;
      }
      *static_cast<E*>(f) = static_cast<E>(*i);
      return true;
    }
    if constexpr (requires { EnumNames<E>::names; }) {
      int i = 0;
      for (std::string_view n : EnumNames<E>::names) {
        if (v.IsScalar() && v.scalar == n) {
          if constexpr (requires { EnumNames<E>::values; })
            *static_cast<E*>(f) = EnumNames<E>::values[i];
          else
            *static_cast<E*>(f) = static_cast<E>(i);
          return true;
        }
        ++i;
      }
    }
    ctx.Error(v, "unknown enumeration value");
    return false;
  }
  int FloatCount() const override { return 1; }
  float GetFloat(const void* f, int) const override { return float(*static_cast<const E*>(f)); }
  void SetFloat(void* f, int, float x) const override {
    *static_cast<E*>(f) = static_cast<E>(int(x));
  }
};

/// Lists of any field type.
template <class M>
struct FieldTraits<std::vector<M>> : FieldCodec {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override {
    auto& out = *static_cast<std::vector<M>*>(f);
    out.clear();
    if (v.IsNull()) return true;
    if (!v.IsList()) {
      ctx.Error(v, "expected a list");
      return false;
    }
    out.resize(v.list.size());
    bool ok = true;
    for (size_t i = 0; i < v.list.size(); ++i) ok &= CodecFor<M>().Load(v.list[i], &out[i], ctx);
    return ok;
  }
  void Copy(const void* from, void* to, const CloneMap& map) const override {
    const auto& src = *static_cast<const std::vector<M>*>(from);
    auto& dst = *static_cast<std::vector<M>*>(to);
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) CodecFor<M>().Copy(&src[i], &dst[i], map);
  }
};

/// Assets are shared and immutable: a field holds std::shared_ptr<const T>.
template <class T>
struct FieldTraits<std::shared_ptr<const T>> : ValueCodec<std::shared_ptr<const T>> {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override {
    auto& out = *static_cast<std::shared_ptr<const T>*>(f);
    if (v.IsNull()) {
      out.reset();
      return true;
    }
    out = std::static_pointer_cast<const T>(ctx.LoadAsset(typeid(T), v));
    return out != nullptr;
  }
};

}  // namespace virir
