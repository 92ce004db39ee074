#pragma once
// How a saved type lists its members, once, for every reader and writer: the same member list
// that the core framework's records give its object graphs. A type derives from SavedStruct (a
// save record from SaveRecord) and lists its members in declaration order:
//
//   static void Members(auto& m) {
//     m("ScenarioID", &Scenario::ScenarioID);
//     m("AreaVisitNumArray", &Scenario::AreaVisitNumArray);
//   }
//
// The name is the one stored in files, letter for letter. The list reaches the readers and writers
// through MemberVisitor, so that nlohmann/json stays inside one .cpp file. A visitor reads or
// writes each member in place; an element of a list is visited with a null name. Readers check
// every value that comes from a file: a number that its enumeration does not name leaves the member
// as it was.

#include "engine/scene/field_traits.h"
#include "save/shared.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace virir {

class MemberVisitor;

class Saved {
 public:
  virtual ~Saved() = default;
  virtual void Visit(MemberVisitor& v) = 0;
  /// Before a writer visits the members: companion texts take their dictionaries' JSON here.
  virtual void BeforeWrite() {}
  /// After a reader has visited the members: dictionaries are rebuilt from their texts here. False
  /// when what was read cannot be rebuilt (a dictionary with a repeated key).
  virtual bool AfterRead() { return true; }

 protected:
  Saved() = default;
  Saved(const Saved&) = default;
  Saved& operator=(const Saved&) = default;
};

/// A list seen from a visitor: its length, and each element visited in turn.
class ListAccess {
 public:
  virtual size_t Size() const = 0;
  /// Replaces the list by `n` new elements, each as its type constructs it.
  virtual void Reset(size_t n) = 0;
  virtual void VisitElement(size_t i, MemberVisitor& v) = 0;

 protected:
  ~ListAccess() = default;
};

class MemberVisitor {
 public:
  virtual ~MemberVisitor() = default;
  virtual void Int(const char* name, int32_t& value) = 0;
  virtual void Float(const char* name, float& value) = 0;
  virtual void Bool(const char* name, bool& value) = 0;
  virtual void String(const char* name, std::string& value) = 0;
  /// An enumeration, stored as its number; `valid` tells its values.
  virtual void Enum(const char* name, int32_t& value, bool (*valid)(int32_t)) = 0;
  virtual void Object(const char* name, Saved& object) = 0;
  virtual void List(const char* name, ListAccess& list) = 0;
};

/// Whether a number is one of the values that the enumeration's one list of names names.
template <class E>
bool IsEnumValue(int32_t n) {
  int32_t i = 0;
  for ([[maybe_unused]] std::string_view name : EnumNames<E>::names) {
    if constexpr (requires { EnumNames<E>::values; }) {
      if (static_cast<int32_t>(EnumNames<E>::values[i]) == n) return true;
    } else if (i == n) {
      return true;
    }
    ++i;
  }
  return false;
}

inline void Member(MemberVisitor& v, const char* name, int32_t& x) { v.Int(name, x); }
inline void Member(MemberVisitor& v, const char* name, float& x) { v.Float(name, x); }
inline void Member(MemberVisitor& v, const char* name, bool& x) { v.Bool(name, x); }
inline void Member(MemberVisitor& v, const char* name, std::string& x) { v.String(name, x); }
inline void Member(MemberVisitor& v, const char* name, Saved& x) { v.Object(name, x); }

template <class E>
requires std::is_enum_v<E>
void Member(MemberVisitor& v, const char* name, E& x) {
  int32_t n = static_cast<int32_t>(x);
  v.Enum(name, n, &IsEnumValue<E>);
  x = static_cast<E>(n);
}

template <class T>
void Member(MemberVisitor& v, const char* name, std::vector<T>& x);

template <class T>
void Member(MemberVisitor& v, const char* name, Shared<T>& x) {
  Member(v, name, *x);
}

namespace detail {
template <class T>
class VectorAccess final : public ListAccess {
 public:
  explicit VectorAccess(std::vector<T>& v) : v_(v) {}
  size_t Size() const override { return v_.size(); }
  void Reset(size_t n) override {
    v_.clear();
    v_.resize(n);
  }
  void VisitElement(size_t i, MemberVisitor& v) override { Member(v, nullptr, v_[i]); }

 private:
  std::vector<T>& v_;
};
}  // namespace detail

template <class T>
void Member(MemberVisitor& v, const char* name, std::vector<T>& x) {
  detail::VectorAccess<T> access(x);
  v.List(name, access);
}

}  // namespace virir

namespace virir {

/// What a type's Members list is called with: each entry goes to the visitor.
template <class T>
class MemberList {
 public:
  MemberList(MemberVisitor& v, T& object) : v_(v), object_(object) {}
  template <class M>
  MemberList& operator()(const char* name, M T::*member) {
    Member(v_, name, object_.*member);
    return *this;
  }

 private:
  MemberVisitor& v_;
  T& object_;
};

/// Gives a saved type its Visit from its static Members list.
template <class Derived, class Base = Saved>
class SavedStruct : public Base {
 public:
  void Visit(MemberVisitor& v) override {
    MemberList<Derived> m(v, static_cast<Derived&>(*this));
    Derived::Members(m);
  }
};

}  // namespace virir
