/*
 * Turns YAML text into a tree of Value and reads its scalars as typed values. ParseYaml tries the
 * quick reader and falls back to ParseYamlFull, where yaml-cpp builds its nodes and Convert copies
 * them. Exceptions from either of those two steps become the error text of the result. The values
 * of one parse share a single file name string.
 */
#include "engine/scene/value.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <functional>

namespace virir {

const Value* Value::Find(std::string_view key) const {
  for (const auto& [k, v] : map)
    if (k == key) return &v;
  return nullptr;
}

std::string Value::Where() const {
  return (file ? *file : std::string("?")) + ":" + std::to_string(line);
}

std::optional<bool> Value::AsBool() const {
  if (!IsScalar()) return std::nullopt;
  if (scalar == "true" || scalar == "True" || scalar == "yes") return true;
  if (scalar == "false" || scalar == "False" || scalar == "no") return false;
  return std::nullopt;
}

std::optional<int> Value::AsInt() const {
  if (!IsScalar() || scalar.empty()) return std::nullopt;
  int out = 0;
  const char* end = scalar.data() + scalar.size();
  auto [p, ec] = std::from_chars(scalar.data(), end, out);
  // The whole text must be used up: "12px" stops at the p and gives no value, as does a number too
  // large for int.
  if (ec != std::errc() || p != end) return std::nullopt;
  return out;
}

std::optional<float> Value::AsFloat() const {
  if (!IsScalar() || scalar.empty()) return std::nullopt;
  float out = 0;
  const char* begin = scalar.data();
  // from_chars accepts a minus but no plus, so "+1.5" is read from the 1.
  if (*begin == '+') ++begin;
  const char* end = scalar.data() + scalar.size();
  auto [p, ec] = std::from_chars(begin, end, out);
  if (ec != std::errc() || p != end) return std::nullopt;
  return out;
}

namespace {
Value Convert(const YAML::Node& n, const std::shared_ptr<const std::string>& file, int depth) {
  Value v;
  v.file = file;
  // yaml-cpp counts lines from 0.
  v.line = n.Mark().line + 1;
  // Bounds the recursion: the root has depth 0, so depth 64 still passes and 65 throws.
  if (depth > 64) throw std::runtime_error("nested too deeply");
  switch (n.Type()) {
    case YAML::NodeType::Scalar:
      v.kind = Value::Kind::Scalar;
      v.scalar = n.Scalar();
      break;
    case YAML::NodeType::Sequence:
      v.kind = Value::Kind::List;
      for (const auto& item : n) v.list.push_back(Convert(item, file, depth + 1));
      break;
    case YAML::NodeType::Map:
      v.kind = Value::Kind::Map;
      for (const auto& kv : n) {
        // A list or map used as a key throws here.
        std::string key = kv.first.as<std::string>();
        if (v.Find(key))  // the later one would silently win, or be silently lost
          throw std::runtime_error("line " + std::to_string(kv.first.Mark().line + 1) +
                                   ": the key \"" + key + "\" is written twice");
        v.map.emplace_back(std::move(key), Convert(kv.second, file, depth + 1));
      }
      break;
    default:
      v.kind = Value::Kind::Null;
  }
  return v;
}
}  // namespace

ParseResult ParseYaml(std::string_view text, const std::string& file) {
  auto name = std::make_shared<const std::string>(file);
  if (std::optional<Value> quick = ReadQuickYaml(text, name)) return {std::move(*quick), {}};
  return ParseYamlFull(text, file);
}

ParseResult ParseYamlFull(std::string_view text, const std::string& file) {
  ParseResult r;
  auto name = std::make_shared<const std::string>(file);
  try {
    YAML::Node root = YAML::Load(std::string(text));
    r.value = Convert(root, name, 0);
  } catch (const YAML::Exception& e) {
    r.error = file + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg;
  } catch (const std::exception& e) {
    r.error = file + ": " + e.what();
  }
  return r;
}

}  // namespace virir
