/*
 * Turns saved objects into JSON text and back by sending two visitors over the same member lists.
 * Writer appends text straight to a string, while Reader looks up each listed name in a tree that
 * has already been parsed. ToJson and FromJson are the ways in; FromJson checks depth, then
 * parses, then visits, so the object is touched only after the text has passed. BeforeWrite runs
 * ahead of a visit and AfterRead behind it, which lets derived members be filled and unpacked.
 */
#include "save/record_json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace virir {

namespace {

// The length of a valid UTF-8 sequence at s[i], or 0.
size_t Utf8Length(std::string_view s, size_t i) {
  // Plain char may be signed, and a negative value would spoil the shifts and comparisons below.
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  // The lead byte's high bits give the length: 0xE3 >> 4 is 14, so three bytes. A continuation
  // byte in lead position matches nothing and gives 0.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  // Must precede the loops, which read up to s[i + n - 1].
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((b(i + k) & 0xC0) != 0x80) return 0;
  // Keeps the lead byte's payload bits, then adds six per continuation byte: C3 A9 gives 3, then 3
  // << 6 | 0x29 = 0xE9.
  uint32_t cp = n == 1 ? c : c & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) cp = cp << 6 | (b(i + k) & 0x3F);
  // Overlong forms, surrogates and values beyond the last code point are not UTF-8 either.
  static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  return n;
}

void WriteString(std::string& out, std::string_view s) {
  out += '"';
  for (size_t i = 0; i < s.size();) {
    char c = s[i];
    size_t n = Utf8Length(s, i);
    if (n == 0) {
      out += "\\ufffd";  // a byte that is not UTF-8 would make the whole record unreadable
      // Skips one byte only, so a valid character right after a broken sequence survives.
      ++i;
      continue;
    }
    if (n > 1) {
      out.append(s.substr(i, n));
    } else if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == ' ' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char buffer[8];
      // Only ASCII gets here, so the cast cannot sign-extend, and the six characters plus the
      // terminator fit the buffer.
      std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
      out += buffer;
    } else {
      out += c;
    }
    i += n;
  }
  out += '"';
}

class Writer final : public MemberVisitor {
 public:
  std::string out;

  void Int(const char* name, int32_t& v) override { Key(name), out += std::to_string(v); }
  void Float(const char* name, float& v) override {
    Key(name);
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale. JSON has no NaN or infinity, so those become 0.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::isfinite(v) ? v : 0.0f);
    out.append(buffer, ec == std::errc() ? end : buffer);
  }
  void Bool(const char* name, bool& v) override { Key(name), out += v ? "true" : "false"; }
  void String(const char* name, std::string& v) override { Key(name), WriteString(out, v); }
  void Enum(const char* name, int32_t& v, bool (*)(int32_t)) override { Int(name, v); }
  void Object(const char* name, Saved& o) override {
    Key(name);
    Open('{');
    // Has to run before Visit, since it may fill the very members that Visit writes.
    o.BeforeWrite();
    o.Visit(*this);
    Close('}');
  }
  void List(const char* name, ListAccess& list) override {
    Key(name);
    Open('[');
    for (size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
    Close(']');
  }

 private:
  // Writes the comma due before an entry, then its name if it has one. For [1,2] the flag is true
  // at 1, so no comma, and false at 2. The outermost object finds first_ empty and gets neither.
  void Key(const char* name) {
    if (!first_.empty() && !first_.back()) out += ',';
    if (!first_.empty()) first_.back() = false;
    if (name) {
      WriteString(out, name);
      out += ':';
    }
  }
  void Open(char c) {
    out += c;
    first_.push_back(true);
  }
  void Close(char c) {
    out += c;
    first_.pop_back();
  }
  // One flag per open bracket, true until that container has its first entry.
  std::vector<bool> first_;
};

using Json = nlohmann::json;

// Holds pointers into the parsed tree, which must outlive it and stay unchanged. A value that does
// not fit is counted and its member left alone.
class Reader final : public MemberVisitor {
 public:
  Reader(const Json& root, JsonRead& result) : result_(result) { stack_.push_back(&root); }

  void Int(const char* name, int32_t& v) override {
    if (const Json* j = Find(name)) {
      if (auto i = AsInt(*j))
        v = *i;
      else
        ++result_.rejected;
    }
  }
  void Float(const char* name, float& v) override {
    if (const Json* j = Find(name)) {
      // NAN stands for "not a number", so one finiteness test covers both cases. The range test
      // comes before the cast because converting a double beyond float's range is undefined.
      double d = j->is_number() ? j->get<double>() : NAN;
      if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
        v = static_cast<float>(d);
      else
        ++result_.rejected;
    }
  }
  void Bool(const char* name, bool& v) override {
    if (const Json* j = Find(name)) {
      if (j->is_boolean())
        v = j->get<bool>();
      else
        ++result_.rejected;
    }
  }
  void String(const char* name, std::string& v) override {
    if (const Json* j = Find(name)) {
      if (j->is_string())
        v = j->get_ref<const std::string&>();
      else
        ++result_.rejected;
    }
  }
  void Enum(const char* name, int32_t& v, bool (*valid)(int32_t)) override {
    if (const Json* j = Find(name)) {
      auto i = AsInt(*j);
      if (i && valid(*i))
        v = *i;
      else
        ++result_.rejected;
    }
  }
  void Object(const char* name, Saved& o) override {
    const Json* j = Find(name);
    if (!j) return;
    if (!j->is_object()) {
      ++result_.rejected;
      return;
    }
    stack_.push_back(j);
    o.Visit(*this);
    stack_.pop_back();
    // Runs once the members are in, so inner objects are rebuilt before the ones that hold them.
    // An absent object returns earlier and is not rebuilt.
    if (!o.AfterRead()) ++result_.rejected;
  }
  void List(const char* name, ListAccess& list) override {
    const Json* j = Find(name);
    if (!j) return;
    if (!j->is_array()) {
      ++result_.rejected;
      return;
    }
    // Elements start from their defaults, and a rejected one stays so: [1,"x",3] read into
    // integers gives 1, 0, 3 and one rejection.
    list.Reset(j->size());
    for (size_t i = 0; i < j->size(); ++i) {
      // Kept apart from stack_ because an element may be a plain value or a list. The pop brings
      // back the outer element when lists nest.
      element_.push_back(&(*j)[i]);
      list.VisitElement(i, *this);
      element_.pop_back();
    }
  }

 private:
  // A named member of the object being read, or (null name) the list element being read.
  const Json* Find(const char* name) {
    if (!name) return element_.empty() ? nullptr : element_.back();
    // find by name needs an object; FromJson and Object check the kind before pushing.
    const Json& o = *stack_.back();
    auto it = o.find(name);
    if (it == o.end()) {
      ++result_.missing;
      return nullptr;
    }
    return &*it;
  }
  static std::optional<int32_t> AsInt(const Json& j) {
    if (j.is_number_integer() || j.is_number_unsigned()) {
      // Unsigned values are tested as such first: read as int64_t, 18446744073709551615 would turn
      // into -1 and pass the range check.
      if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u <= uint64_t(std::numeric_limits<int32_t>::max())) return int32_t(u);
        return std::nullopt;
      }
      auto i = j.get<int64_t>();
      if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
        return int32_t(i);
    }
    return std::nullopt;
  }

  JsonRead& result_;
  std::vector<const Json*> stack_;    // objects being read, innermost last
  std::vector<const Json*> element_;  // list elements being read, innermost last
};

// Whether brackets nest deeper than the limit, counted outside strings. Checked before parsing, so
// a hostile text never reaches a recursive step.
bool TooDeep(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_string) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::string ToJson(Saved& object) {
  Writer w;
  // BeforeWrite may change the object, which is why it is not taken as const.
  w.Object(nullptr, object);
  return std::move(w.out);
}

JsonRead FromJson(std::string_view text, Saved& object) {
  JsonRead result;
  if (TooDeep(text)) {
    result.error = "nested deeper than " + std::to_string(kMaxJsonDepth);
    return result;
  }
  // Parsed with sorted objects, not ordered ones: finding a key stays logarithmic however many a
  // hostile text holds. Order matters only in lists, which keep it.
  Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a failed parse comes back as a discarded value.
  if (root.is_discarded()) {
    result.error = "not JSON";
    return result;
  }
  if (!root.is_object()) {
    result.error = "not a JSON object";
    return result;
  }
  // Stays true even if members are missing or rejected; callers learn that from the counts.
  result.parsed = true;
  Reader r(root, result);
  object.Visit(r);
  // The root is visited directly, not through Reader::Object, so its AfterRead has to be called
  // here.
  if (!object.AfterRead()) ++result.rejected;
  return result;
}

}  // namespace virir
