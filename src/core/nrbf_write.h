/*
 * Run writes the opening records and the root, then drains a queue of jobs until no object is left
 * to write. WriteClass goes through a record's Members twice, once to collect the types for
 * ClassHead and once to write the values. Strings and numbers go straight into the output, while
 * vectors and nested records get an id, a reference in place and a queued job for their body. The
 * jobs keep references into the caller's record, which must stay alive and unchanged until Run
 * returns.
 */
#pragma once
// Writes a record as one MS-NRBF stream that any reader of the format accepts: the header, the
// game's library, the root class, then every object it refers to, breadth first, and the end
// marker. A class's member names and types are written with its first object; later objects of
// the class refer back to them. Enumerations are written as their numbers.

#include "core/record.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace virir::nrbf {

/// The library that the game's classes are written under.
inline constexpr std::string_view kLibraryName =
    "VIRIR, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

namespace detail {

// Named differently from the reader's traits because both headers share the detail namespace and
// can be included together.
template <class T>
struct WriteVector : std::false_type {};
template <class T>
struct WriteVector<std::vector<T>> : std::true_type {
  using Element = T;
};
template <class T>
struct WriteOptional : std::false_type {};
template <class T>
struct WriteOptional<std::optional<T>> : std::true_type {
  using Inner = T;
};
/// The element type of a vector without its optional.
template <class T>
struct Unwrap {
  using type = T;
};
template <class T>
struct Unwrap<std::optional<T>> {
  using type = T;
};

inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Gives the stream's code for a primitive type, or 0 for any other type. An enumeration takes the
// code of its underlying type, so one based on int32_t gives 8. The bool and char16_t tests must
// precede the integral ones, which would report them as 2 and 14.
template <class M>
constexpr uint8_t PrimitiveCode() {
  if constexpr (std::is_enum_v<M>)
    return PrimitiveCode<std::underlying_type_t<M>>();
  else if constexpr (std::is_same_v<M, bool>)
    return 1;
  else if constexpr (std::is_same_v<M, char16_t>)
    return 3;
  else if constexpr (std::is_same_v<M, double>)
    return 6;
  else if constexpr (std::is_same_v<M, float>)
    return 11;
  else if constexpr (std::is_integral_v<M> && std::is_signed_v<M>)
    return sizeof(M) == 1 ? 10 : sizeof(M) == 2 ? 7 : sizeof(M) == 4 ? 8 : 9;
  else if constexpr (std::is_integral_v<M>)
    return sizeof(M) == 1 ? 2 : sizeof(M) == 2 ? 14 : sizeof(M) == 4 ? 15 : 16;
  else
    return 0;
}

template <class M>
constexpr bool kPrimitive = PrimitiveCode<M>() != 0;

/// The system's name of a primitive type, for the element of a generic list.
constexpr std::string_view SystemName(uint8_t code) {
  switch (code) {
    case 1:
      return "System.Boolean";
    case 2:
      return "System.Byte";
    case 3:
      return "System.Char";
    case 6:
      return "System.Double";
    case 7:
      return "System.Int16";
    case 8:
      return "System.Int32";
    case 9:
      return "System.Int64";
    case 10:
      return "System.SByte";
    case 11:
      return "System.Single";
    case 14:
      return "System.UInt16";
    case 15:
      return "System.UInt32";
    // Stands for code 16. A code newly added to PrimitiveCode needs its own case, or its lists
    // would be named after UInt64.
    default:
      return "System.UInt64";
  }
}

class Writer {
 public:
  template <Record T>
  std::string Run(const T& root) {
    U8(0);  // header: root id, header id, version 1.0
    I32(kRootId);
    I32(-1);
    I32(1);
    I32(0);
    U8(12);  // the game's library
    I32(kLibraryId);
    String(kLibraryName);
    WriteClass(root, kRootId);
    // Jobs queue further jobs while they run, so the loop ends once the deepest objects are
    // written.
    while (!pending_.empty()) {
      auto job = std::move(pending_.front());
      pending_.pop_front();
      job();
    }
    U8(11);
    // The output is moved out, and the ids and class table are not reset, so a Writer serves for
    // one stream.
    return std::move(out_);
  }

 private:
  static constexpr int32_t kRootId = 1;
  static constexpr int32_t kLibraryId = 2;

  void U8(uint8_t v) { out_.push_back(char(v)); }
  template <class T>
  void Raw(T v) {
    // Copies the bytes in the machine's own order; the format is little-endian, so the machine
    // must be too.
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out_.append(b, sizeof(T));
  }
  void I32(int32_t v) { Raw(v); }
  // The byte length goes first, seven bits at a time from the lowest, with the high bit set while
  // more follow. A length of 300 becomes 0xAC 0x02. The loop runs at least once, so an empty
  // string still writes a zero byte.
  void String(std::string_view s) {
    uint32_t n = uint32_t(s.size());
    do {
      const uint8_t b = n & 0x7F;
      n >>= 7;
      U8(n ? b | 0x80 : b);
    } while (n);
    out_.append(s);
  }
  int32_t NewId() { return next_id_++; }

  // --- types ---------------------------------------------------------------------------------

  /// The binary type of a member and its additional information.
  struct TypeInfo {
    uint8_t type = 0;
    uint8_t primitive = 0;
    std::string name;  // for a class or system class
    bool library = false;
  };

  // Names a list's element type together with its library. An optional is named as its inner type,
  // and an enumeration as its underlying number type.
  template <class M>
  static std::string QualifiedName() {
    if constexpr (WriteOptional<M>::value)
      return QualifiedName<typename WriteOptional<M>::Inner>();
    else if constexpr (std::is_same_v<M, std::string>)
      return "System.String, " + std::string(kCoreLibrary);
    else if constexpr (kPrimitive<M>)
      return std::string(SystemName(PrimitiveCode<M>())) + ", " + std::string(kCoreLibrary);
    else
      return std::string(M::kClassName) + ", " + std::string(kLibraryName);
  }

  template <class E>
  static TypeInfo ArrayType() {
    using X = typename Unwrap<E>::type;
    static_assert(!WriteVector<X>::value, "arrays of arrays are not written");
    if constexpr (kPrimitive<X>)
      return {7, PrimitiveCode<X>(), {}, false};
    else if constexpr (std::is_same_v<X, std::string>)
      return {6, 0, {}, false};
    else
      return {4, 0, std::string(X::kClassName) + "[]", true};
  }

  // The flag as_list matters only for a vector, which is declared either as a generic list or as
  // an array; WriteClass must write the value in the same form.
  template <class M>
  static TypeInfo MemberType(bool as_list) {
    if constexpr (WriteVector<M>::value) {
      using E = typename WriteVector<M>::Element;
      if (as_list) return {3, 0, ListName<E>(), false};
      return ArrayType<E>();
    } else if constexpr (WriteOptional<M>::value) {
      return MemberType<typename WriteOptional<M>::Inner>(as_list);
    } else if constexpr (kPrimitive<M>) {
      return {0, PrimitiveCode<M>(), {}, false};
    } else if constexpr (std::is_same_v<M, std::string>) {
      return {1, 0, {}, false};
    } else {
      static_assert(Record<M>, "this member type cannot be written to an object graph");
      return {4, 0, std::string(M::kClassName), true};
    }
  }

  template <class E>
  static std::string ListName() {
    return "System.Collections.Generic.List`1[[" + QualifiedName<E>() + "]]";
  }

  /// The class record head: the full description the first time, a reference back after.
  void ClassHead(const std::string& name, int32_t id, bool system,
                 const std::vector<std::pair<std::string, TypeInfo>>& members) {
    // The table maps a class name to the id of the first object written with it. If that was 5, a
    // second object with id 9 is written as 1, 9, 5 and its values follow at once, so one name
    // must always come with the same member list.
    if (auto it = metadata_.find(name); it != metadata_.end()) {
      U8(1);
      I32(id);
      I32(it->second);
      return;
    }
    metadata_[name] = id;
    U8(system ? 4 : 5);
    I32(id);
    String(name);
    I32(int32_t(members.size()));
    // Readers expect all names, then all type codes, then the extra details, so these loops cannot
    // be merged into one.
    for (const auto& [n, t] : members) String(n);
    for (const auto& [n, t] : members) U8(t.type);
    for (const auto& [n, t] : members) {
      if (t.type == 0 || t.type == 7) U8(t.primitive);
      if (t.type == 3 || t.type == 4) String(t.name);
      if (t.type == 4) I32(kLibraryId);
    }
    if (!system) I32(kLibraryId);
  }

  // --- objects -------------------------------------------------------------------------------

  template <class R>
  struct TypeCollector {
    std::vector<std::pair<std::string, TypeInfo>> members;
    template <class M>
    TypeCollector& operator()(std::string_view name, M R::*) {
      members.emplace_back(std::string(name), MemberType<M>(false));
      return *this;
    }
    template <class M>
    TypeCollector& List(std::string_view name, M R::*) {
      members.emplace_back(std::string(name), MemberType<M>(true));
      return *this;
    }
  };

  // Values carry no names in the stream and are matched by position. Both passes therefore have to
  // visit the members in the same order and agree on which are lists.
  template <class R>
  struct ValueWriter {
    Writer& w;
    const R& obj;
    template <class M>
    ValueWriter& operator()(std::string_view, M R::*member) {
      w.MemberValue(obj.*member, false);
      return *this;
    }
    template <class M>
    ValueWriter& List(std::string_view, M R::*member) {
      w.MemberValue(obj.*member, true);
      return *this;
    }
  };

  template <Record R>
  void WriteClass(const R& obj, int32_t id) {
    TypeCollector<R> types;
    R::Members(types);
    ClassHead(std::string(R::kClassName), id, false, types.members);
    ValueWriter<R> values{*this, obj};
    R::Members(values);
  }

  // A queued job captures v by reference, so v must be part of the root record and not a
  // temporary.
  template <class M>
  void MemberValue(const M& v, bool as_list) {
    if constexpr (WriteOptional<M>::value) {
      if (!v)
        U8(10);
      else
        MemberValue(*v, as_list);
    } else if constexpr (kPrimitive<M>) {
      WritePrimitive(v);
    } else if constexpr (std::is_same_v<M, std::string>) {
      // Strings are written in place with a fresh id each time, so equal texts are repeated and
      // not shared.
      U8(6);
      I32(NewId());
      String(v);
    } else if constexpr (WriteVector<M>::value) {
      const int32_t id = NewId();
      U8(9);
      I32(id);
      if (as_list)
        pending_.push_back([this, &v, id] { WriteList(v, id); });
      else
        pending_.push_back([this, &v, id] { WriteArray(v, id); });
    } else {
      const int32_t id = NewId();
      U8(9);
      I32(id);
      pending_.push_back([this, &v, id] { WriteClass(v, id); });
    }
  }

  template <class M>
  void WritePrimitive(const M& v) {
    if constexpr (std::is_enum_v<M>) {
      WritePrimitive(static_cast<std::underlying_type_t<M>>(v));
    } else if constexpr (std::is_same_v<M, bool>) {
      U8(v ? 1 : 0);
    } else if constexpr (std::is_same_v<M, char16_t>) {
      // A character is written as its UTF-8 sequence (an unpaired surrogate as U+FFFD).
      char32_t c = (v >= 0xD800 && v <= 0xDFFF) ? 0xFFFD : v;
      // One UTF-16 unit needs at most three bytes. For example, 0xE9 takes the second branch and
      // becomes 0xC3 0xA9.
      if (c < 0x80) {
        U8(uint8_t(c));
      } else if (c < 0x800) {
        U8(uint8_t(0xC0 | (c >> 6)));
        U8(uint8_t(0x80 | (c & 0x3F)));
      } else {
        U8(uint8_t(0xE0 | (c >> 12)));
        U8(uint8_t(0x80 | ((c >> 6) & 0x3F)));
        U8(uint8_t(0x80 | (c & 0x3F)));
      }
    } else {
      Raw(v);
    }
  }

  template <class E>
  void WriteArray(const std::vector<E>& v, int32_t id) {
    using X = typename Unwrap<E>::type;
    // Elements of a primitive array are bare values without a record around them, which leaves no
    // way to mark one as null.
    static_assert(!(WriteOptional<E>::value && kPrimitive<X>), "optional numbers are not written");
    if constexpr (kPrimitive<X>) {
      U8(15);
      I32(id);
      I32(int32_t(v.size()));
      U8(PrimitiveCode<X>());
      for (const E& e : v) WritePrimitive(e);
    } else {
      if constexpr (std::is_same_v<X, std::string>) {
        U8(17);
        I32(id);
        I32(int32_t(v.size()));
      } else {
        // The general array record names its element class without the "[]" that ArrayType adds
        // for the member's declaration.
        U8(7);
        I32(id);
        U8(0);  // one dimension, no lower bound
        I32(1);
        I32(int32_t(v.size()));
        U8(4);
        String(X::kClassName);
        I32(kLibraryId);
      }
      for (const E& e : v) {
        if constexpr (WriteOptional<E>::value) {
          if (!e) {
            // One null record fills one element's place, so the count written above still holds.
            U8(10);
            continue;
          }
          MemberValue(*e, false);
        } else {
          MemberValue(e, false);
        }
      }
    }
  }

  template <class E>
  void WriteList(const std::vector<E>& v, int32_t id) {
    // A generic list is written as a system class with three fields. Lists of an enumeration and
    // of its underlying type get the same name, which works because their field types are the same
    // too.
    const std::vector<std::pair<std::string, TypeInfo>> members = {
        {"_items", ArrayType<E>()}, {"_size", {0, 8, {}, false}}, {"_version", {0, 8, {}, false}}};
    ClassHead(ListName<E>(), id, true, members);
    const int32_t items = NewId();
    U8(9);
    I32(items);
    // These are _size and then _version, which is simply given the same number: a vector of 3
    // writes 3 and 3. The items array has exactly that length, with no spare room.
    I32(int32_t(v.size()));
    I32(int32_t(v.size()));
    pending_.push_back([this, &v, items] { WriteArray(v, items); });
  }

  std::string out_;
  // Starts after the ids of the root and the library.
  int32_t next_id_ = 3;
  std::map<std::string, int32_t> metadata_;
  // First in, first out. The jobs capture this, so the Writer must stay where it is while any are
  // waiting.
  std::deque<std::function<void()>> pending_;
};

}  // namespace detail

/// The bytes of one stream whose root is `root`.
template <Record T>
std::string WriteGraph(const T& root) {
  return detail::Writer().Run(root);
}

}  // namespace virir::nrbf
