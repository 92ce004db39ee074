#pragma once
// A parsed piece of hand-written content (a YAML node): a scalar, a list or a map, which remembers
// the file and line it came from so that every error can name them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace virir {

struct Value {
  enum class Kind : uint8_t { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  std::string scalar;
  std::vector<Value> list;
  std::vector<std::pair<std::string, Value>> map;  // in file order
  std::shared_ptr<const std::string> file;
  int line = 0;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// The member of a map, or null.
  const Value* Find(std::string_view key) const;
  /// "file:line", for messages.
  std::string Where() const;

  std::optional<bool> AsBool() const;
  std::optional<int> AsInt() const;
  std::optional<float> AsFloat() const;  // never depends on the locale
};

/// Parses YAML text into values; errors name `file` and the line.
struct ParseResult {
  Value value;
  std::string error;  // empty on success
};
/// The quick reader first, and the full parser for whatever it does not take.
ParseResult ParseYaml(std::string_view text, const std::string& file);
/// The full parser alone.
ParseResult ParseYamlFull(std::string_view text, const std::string& file);
/// The quick reader alone: the subset of YAML that content is written in (block and flow
/// collections, one-line plain and quoted scalars, comments), read in one pass. No value for
/// anything outside it or for any error, which the full parser then reads and words.
std::optional<Value> ReadQuickYaml(std::string_view text,
                                   const std::shared_ptr<const std::string>& file);

}  // namespace virir
