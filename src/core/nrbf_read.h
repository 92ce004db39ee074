/*
 * ReadGraph parses the bytes into a Graph, and a Binder walks it from the root, copying values
 * into a new record. For each record, the static Members function calls a Visitor with stored
 * names and member pointers; the Visitor looks up each value and hands it to Bind, which picks the
 * conversion from the member's C++ type and returns to BindRecord for nested records. One budget
 * and one depth counter cover the whole walk. Failures leave as exceptions, so a half-filled
 * record is never returned.
 */
#pragma once
// Fills a record from an object graph: the root must be of the record's stored class, each member
// is found by its stored name (a member the stream lacks keeps its default; one the record lacks
// is ignored), and each value must fit the member's type. Shared objects are copied; a graph that
// refers to itself, nests too deep or would grow too large when copied is refused with an Error.

#include "core/nrbf_graph.h"
#include "core/record.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace virir::nrbf {

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
  using Inner = T;
};

// Only this start of the name is compared, because the element type follows it in brackets.
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1";

class Binder {
 public:
  explicit Binder(const Graph& g) : g_(g) {}

  template <Record R>
  void BindRoot(R& out) {
    const Object* root = g_.Find(g_.root);
    if (!root || root->kind != Object::Kind::Class)
      throw Error("the root of the object graph is not a class");
    if (root->cls->name != R::kClassName)
      throw Error("the root of the object graph is a " + root->cls->name + ", not a " +
                  std::string(R::kClassName));
    BindRecord(*root, out);
  }

  // Calls itself for the contents of optionals, boxed enumerations and vectors. The bool branch
  // must stand before the integral one: bool is an integral type too and would otherwise accept
  // plain numbers.
  template <class M>
  void Bind(const Value& v, M& out) {
    Spend(1);
    if constexpr (IsOptional<M>::value) {
      if (v.kind == Value::Kind::Null) {
        out.reset();
      } else {
        out.emplace();
        // The same value is bound again as the inner type, so a present optional costs at least
        // two units of the budget and an empty one costs one.
        Bind(v, *out);
      }
    } else if constexpr (std::is_same_v<M, bool>) {
      if (v.kind != Value::Kind::Bool) throw Error("a bool member holds another kind of value");
      out = v.i != 0;
    } else if constexpr (std::is_enum_v<M>) {
      // An enumeration comes as its number, or boxed as a class whose one member is value__.
      if (v.kind == Value::Kind::Ref) {
        const Object& o = Deref(v, Object::Kind::Class);
        if (o.values.size() != 1 || o.cls->members[0] != "value__")
          throw Error("an enumeration member holds a " + o.cls->name);
        std::underlying_type_t<M> raw{};
        Bind(o.values[0], raw);
        out = static_cast<M>(raw);
      } else {
        std::underlying_type_t<M> raw{};
        Bind(v, raw);
        out = static_cast<M>(raw);
      }
    } else if constexpr (std::is_integral_v<M>) {
      out = Integer<M>(v);
    } else if constexpr (std::is_floating_point_v<M>) {
      if (v.kind == Value::Kind::Float)
        out = M(v.d);
      else if (v.kind == Value::Kind::Int)
        out = M(v.i);
      else if (v.kind == Value::Kind::UInt)
        out = M(v.u);
      else
        throw Error("a number member holds another kind of value");
    } else if constexpr (std::is_same_v<M, std::string>) {
      if (v.kind == Value::Kind::Null) {
        out.clear();
      } else {
        const Object& o = Deref(v, Object::Kind::String);
        // Text costs one unit per 16 bytes on top of the unit for the value: 160 bytes take 11 in
        // all.
        Spend(o.text.size() / 16);
        out = o.text;
      }
    } else if constexpr (IsVector<M>::value) {
      // Cleared before the null test, so a null list empties the member, whereas a null record
      // further down leaves its member as it was.
      out.clear();
      if (v.kind == Value::Kind::Null) return;
      const Object* list = &Deref(v);
      size_t count = list->values.size();
      if (list->kind == Object::Kind::Class) {
        // A generic list: its _items array, of which the first _size elements count.
        if (list->cls->name.compare(0, kListPrefix.size(), kListPrefix) != 0)
          throw Error("a list member holds a " + list->cls->name);
        const Value* items = Member(*list, "_items");
        const Value* size = Member(*list, "_size");
        if (!items || !size) throw Error("a generic list without _items or _size");
        const int64_t n = Integer<int64_t>(*size);
        if (items->kind == Value::Kind::Null) {
          if (n != 0) throw Error("a generic list of no items with a size");
          return;
        }
        list = &Deref(*items, Object::Kind::Array);
        // The array may be longer than the list: with 8 items and a _size of 3, the first 3 are
        // bound. A larger _size would send the loop below past the array's end.
        if (n < 0 || size_t(n) > list->values.size())
          throw Error("a generic list whose size exceeds its items");
        count = size_t(n);
      }
      if (list->kind != Object::Kind::Array || list->rank != 1)
        throw Error("a list member holds no array of one dimension");
      // A list takes a level of its own, so records nested through vectors use two levels for each
      // step.
      Nest nest(*this);
      out.resize(count);
      for (size_t i = 0; i < count; ++i) Bind(list->values[i], out[i]);
    } else if constexpr (Record<M>) {
      if (v.kind == Value::Kind::Null) return;
      const Object& o = Deref(v, Object::Kind::Class);
      if (o.cls->name != M::kClassName)
        throw Error("a " + std::string(M::kClassName) + " member holds a " + o.cls->name);
      BindRecord(o, out);
    } else {
      static_assert(sizeof(M) == 0, "this member type cannot be read from an object graph");
    }
  }

 private:
  // Holds one level of depth while it lives, and gives it back when an exception unwinds too.
  // Level 64 passes and level 65 throws, which ends the walk on a graph that contains itself.
  struct Nest {
    Binder& b;
    explicit Nest(Binder& binder) : b(binder) {
      if (++b.depth_ > kMaxDepth) throw Error("the object graph nests too deep, or holds itself");
    }
    ~Nest() { --b.depth_; }
  };

  template <Record R>
  void BindRecord(const Object& o, R& out) {
    Nest nest(*this);
    Visitor<R> visitor{*this, o, out};
    R::Members(visitor);
  }

  template <class R>
  struct Visitor {
    Binder& b;
    const Object& o;
    R& out;
    template <class M>
    Visitor& operator()(std::string_view name, M R::*member) {
      if (const Value* v = b.Member(o, name)) b.Bind(*v, out.*member);
      return *this;
    }
    // Needs no handling of its own, because Bind tells a generic list from an array by the object
    // it finds.
    template <class M>
    Visitor& List(std::string_view name, M R::*member) {
      return (*this)(name, member);
    }
  };

  // Relies on values running parallel to the class's member names. The pointer leads into the
  // graph.
  static const Value* Member(const Object& o, std::string_view name) {
    for (size_t i = 0; i < o.cls->members.size(); ++i)
      if (o.cls->members[i] == name) return &o.values[i];
    return nullptr;
  }

  const Object& Deref(const Value& v) {
    // A null value fails here too, so branches that accept null test for it first.
    if (v.kind != Value::Kind::Ref) throw Error("a number where an object belongs");
    const Object* o = g_.Find(v.ref);
    if (!o) throw Error("a reference to a missing object " + std::to_string(v.ref));
    return *o;
  }
  const Object& Deref(const Value& v, Object::Kind kind) {
    const Object& o = Deref(v);
    if (o.kind != kind) throw Error("an object of another kind than its member's");
    return o;
  }

  // A number that M cannot hold falls through to the throw at the end: for a uint8_t, 200 passes
  // and 300 is refused.
  template <class M>
  M Integer(const Value& v) {
    if (v.kind == Value::Kind::Int) {
      if constexpr (std::is_signed_v<M>) {
        if (v.i >= int64_t(std::numeric_limits<M>::min()) &&
            v.i <= int64_t(std::numeric_limits<M>::max()))
          return M(v.i);
      } else {
        // The sign is tested before the cast, as -1 would become the largest uint64_t and pass for
        // a 64-bit member.
        if (v.i >= 0 && uint64_t(v.i) <= uint64_t(std::numeric_limits<M>::max())) return M(v.i);
      }
    } else if (v.kind == Value::Kind::UInt || v.kind == Value::Kind::Char) {
      if (v.u <= uint64_t(std::numeric_limits<M>::max())) return M(v.u);
    } else if (v.kind == Value::Kind::Bool) {
      return M(v.i);
    } else {
      throw Error("a number member holds another kind of value");
    }
    throw Error("a number beyond its member's range");
  }

  void Spend(size_t n) {
    // Compared before subtracting, because the unsigned budget would wrap around instead of going
    // below zero.
    if (n > budget_)
      throw Error("the object graph grows too large when its shared parts are copied");
    budget_ -= n;
  }

  static constexpr int kMaxDepth = 64;
  const Graph& g_;
  // Spent over the whole walk; an object referred to twice is paid for twice, since each reference
  // is copied.
  size_t budget_ = size_t(1) << 22;
  int depth_ = 0;
};

}  // namespace detail

/// The root record of a stream, or null when the root is null. Throws Error for a broken stream
/// or a root of another class.
template <Record T>
std::unique_ptr<T> ReadGraph(std::string_view bytes) {
  // The Binder keeps only a reference to this graph, so it has to live until binding is done.
  const Graph g = Parse(bytes);
  if (g.root == 0) return nullptr;
  auto out = std::make_unique<T>();
  detail::Binder(g).BindRoot(*out);
  return out;
}

}  // namespace virir::nrbf
