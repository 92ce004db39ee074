#pragma once
// Reads one MS-NRBF stream (the binary object-graph format) into a table of its objects: classes
// with their member values, strings and arrays, by object id. Hostile input is refused with an
// Error, never followed: every count is checked against the bytes left and a budget of values,
// nesting is limited, and references are only looked up, never chased here.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace virir::nrbf {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Primitive : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

/// A member value or array element: a number, a character, null, or a reference to an object of
/// the graph (an object written in place gets an id like any other).
struct Value {
  enum class Kind : uint8_t { Null, Bool, Int, UInt, Float, Char, Decimal, Ref };
  Kind kind = Kind::Null;
  union {
    int64_t i;
    uint64_t u;
    double d;
    int32_t ref;
  };
  Value() : i(0) {}
};

struct ClassInfo {
  std::string name;
  std::string library;  // empty for a system class
  std::vector<std::string> members;
};

struct Object {
  enum class Kind : uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  std::shared_ptr<const ClassInfo> cls;  // for a class
  std::string text;                      // for a string
  std::vector<Value> values;             // members in order, or elements row-major
  int rank = 1;                          // for an array
};

struct Limits {
  size_t max_values = size_t(1) << 22;  // member values and array elements, all together
  int max_depth = 64;                   // objects written inside one another
};

struct Graph {
  int32_t root = 0;  // 0: the root is null
  std::unordered_map<int32_t, Object> objects;
  std::vector<std::string> decimals;  // Decimal values, as their text

  const Object* Find(int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
  }
};

/// The stream's objects; throws Error for a stream that is cut, garbled or beyond the limits.
Graph Parse(std::string_view bytes, const Limits& limits = {});

}  // namespace virir::nrbf
