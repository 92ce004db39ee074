// The quick reader of the YAML that content is written in. It takes one pass over the text and
// builds values directly: the game's animation clips take a twentieth of the time that the full
// parser, with a node tree of its own to convert, takes over them. Templates and clips are parsed
// while a scene loads, so this time is spent during scene changes.
//
// It reads a strict subset: block maps and lists indented by spaces, flow lists and maps (which
// may span lines), plain scalars on one line, and quoted scalars on one line with the common
// escapes. Whatever lies outside it (tabs, anchors, tags, block scalars, complex keys, a plain
// scalar continued on the next line, documents, any error at all) makes it give up, and the full
// parser reads the text instead; so a value it does return is the one the full parser would.

#include "engine/scene/value.h"

#include <cstdint>

namespace virir {

namespace {

constexpr int kMaxDepth = 64;

bool IsFlowIndicator(char c) { return c == ',' || c == '[' || c == ']' || c == '{' || c == '}'; }

class QuickReader {
 public:
  QuickReader(std::string_view text, const std::shared_ptr<const std::string>& file)
      : s_(text), file_(file) {}

  std::optional<Value> Read() {
    for (char c : s_)
      if (c == '\t' || c == '\r' || c == '\0') return std::nullopt;
    if (s_.starts_with("\xEF\xBB\xBF")) return std::nullopt;
    SkipBlank();
    Value root = Make(Value::Kind::Null, 0);  // an empty document has no place
    if (!AtEnd()) {
      if (Column() != 0 || !BlockNode(-1, root, 0)) return std::nullopt;
      SkipBlank();
      if (!AtEnd()) return std::nullopt;
    }
    return root;
  }

 private:
  bool AtEnd() const { return pos_ >= s_.size(); }
  char Peek(size_t ahead = 0) const { return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\n'; }
  int Column() const { return int(pos_ - line_start_); }
  bool AtLineEnd() const { return AtEnd() || s_[pos_] == '\n'; }
  static bool IsBreakOrEnd(char c) { return c == '\n' || c == ' '; }

  void NewLine() {
    ++pos_;
    ++line_;
    line_start_ = pos_;
  }
  void SkipSpaces() {
    while (!AtEnd() && s_[pos_] == ' ') ++pos_;
  }
  // Skips the rest of a line that may end in a comment; false if something else is left on it.
  bool EndOfLine() {
    SkipSpaces();
    if (!AtEnd() && s_[pos_] == '#')
      while (!AtLineEnd()) ++pos_;
    return AtLineEnd();
  }
  // Moves to the first character of the next line that holds more than spaces and a comment.
  void SkipBlank() {
    for (;;) {
      SkipSpaces();
      if (!AtEnd() && s_[pos_] == '#')
        while (!AtLineEnd()) ++pos_;
      if (AtEnd() || s_[pos_] != '\n') return;
      NewLine();
    }
  }
  // A line that starts a document or holds a directive is outside the subset.
  bool AtDocumentMarker() const {
    return Column() == 0 && (s_.substr(pos_).starts_with("---") ||
                             s_.substr(pos_).starts_with("...") || Peek() == '%');
  }

  Value Make(Value::Kind kind, int line) const {
    Value v;
    v.kind = kind;
    v.file = file_;
    v.line = line;
    return v;
  }

  // --- block context ----------------------------------------------------------------------

  // The node that starts at the cursor (a content line's first character, or the rest of the
  // line after "- "), whose parent is indented by `parent`.
  bool BlockNode(int parent, Value& out, int depth) {
    if (depth > kMaxDepth || AtDocumentMarker()) return false;
    const int column = Column();
    if (column <= parent) return false;
    if (Peek() == '-' && IsBreakOrEnd(Peek(1))) return BlockList(column, out, depth);
    if (LooksLikeKey()) return BlockMap(column, out, depth);
    if (!InlineValue(out, parent, depth) || !EndOfLine()) return false;
    SkipBlank();
    return true;
  }

  // Whether the cursor is at "key:" followed by a space or the line's end.
  bool LooksLikeKey() const {
    size_t p = pos_;
    const char c = p < s_.size() ? s_[p] : '\n';
    if (c == '"' || c == '\'') {
      const char quote = c;
      for (++p; p < s_.size() && s_[p] != '\n'; ++p) {
        if (quote == '"' && s_[p] == '\\') {
          ++p;
          continue;
        }
        if (s_[p] == quote) {
          if (quote == '\'' && p + 1 < s_.size() && s_[p + 1] == '\'') {
            ++p;
            continue;
          }
          ++p;
          while (p < s_.size() && s_[p] == ' ') ++p;
          return p < s_.size() && s_[p] == ':' && (p + 1 == s_.size() || IsBreakOrEnd(s_[p + 1]));
        }
      }
      return false;
    }
    if (c == '[' || c == '{') return false;
    for (; p < s_.size() && s_[p] != '\n'; ++p) {
      if (s_[p] == ':' && (p + 1 == s_.size() || IsBreakOrEnd(s_[p + 1]))) return true;
      if (s_[p] == '#' && p > pos_ && s_[p - 1] == ' ') return false;
    }
    return false;
  }

  bool BlockMap(int indent, Value& out, int depth) {
    out = Make(Value::Kind::Map, line_ + 1);
    for (;;) {
      std::string key;
      if (!Key(key, false)) return false;
      for (const auto& member : out.map)
        if (member.first == key) return false;  // the full parser words this error
      Value value;
      SkipSpaces();
      if (EndOfLine()) {
        SkipBlank();
        value = Make(Value::Kind::Null, line_ + 1);  // an empty value sits where the next token is
        if (!AtEnd()) {
          const int column = Column();
          if (column > indent) {
            if (!BlockNode(indent, value, depth + 1)) return false;
          } else if (column == indent && Peek() == '-' && IsBreakOrEnd(Peek(1))) {
            if (!BlockList(indent, value, depth + 1)) return false;
          }
        }
      } else {
        if (!InlineValue(value, indent, depth + 1) || !EndOfLine()) return false;
        SkipBlank();
      }
      out.map.emplace_back(std::move(key), std::move(value));
      // The cursor is now on the next content line, or at the end.
      if (AtEnd() || Column() < indent) return true;
      if (Column() > indent || AtDocumentMarker()) return false;
      if (Peek() == '-' && IsBreakOrEnd(Peek(1))) return true;  // the parent's list goes on
      if (!LooksLikeKey()) return false;
    }
  }

  bool BlockList(int indent, Value& out, int depth) {
    out = Make(Value::Kind::List, line_ + 1);
    for (;;) {
      pos_ += 1;  // the dash
      Value item;
      SkipSpaces();
      if (EndOfLine()) {
        SkipBlank();
        item = Make(Value::Kind::Null, line_ + 1);
        if (!AtEnd() && Column() > indent && !BlockNode(indent, item, depth + 1)) return false;
      } else {
        if (Peek() == '-' && IsBreakOrEnd(Peek(1))) return false;  // "- - x"
        if (LooksLikeKey()) {
          if (!BlockMap(Column(), item, depth + 1)) return false;
        } else {
          if (!InlineValue(item, indent, depth + 1) || !EndOfLine()) return false;
          SkipBlank();
        }
      }
      out.list.push_back(std::move(item));
      if (AtEnd() || Column() < indent) return true;
      if (Column() > indent || AtDocumentMarker()) return false;
      if (!(Peek() == '-' && IsBreakOrEnd(Peek(1)))) return true;  // the parent map's next key
    }
  }

  // A map key and its colon; the cursor ends after the colon.
  bool Key(std::string& key, bool flow) {
    const char c = Peek();
    if (c == '"' || c == '\'') {
      if (!Quoted(key)) return false;
      SkipSpaces();
    } else {
      if (!PlainScalar(key, flow)) return false;
      if (key == "~" || key == "null" || key == "Null" || key == "NULL") return false;
    }
    if (Peek() != ':') return false;
    ++pos_;
    return true;
  }

  // A value on the rest of a block line: a flow collection, a quoted or a plain scalar. The lines
  // of a flow collection must stay indented deeper than `indent`, the block it is the value in.
  bool InlineValue(Value& out, int indent, int depth) {
    const int line = line_ + 1;
    const char c = Peek();
    if (c == '[' || c == '{') {
      flow_indent_ = indent;
      return FlowNode(out, depth);
    }
    if (c == '"' || c == '\'') {
      out = Make(Value::Kind::Scalar, line);
      return Quoted(out.scalar);
    }
    std::string text;
    if (!PlainScalar(text, false)) return false;
    // In a block a plain scalar runs to the line's end or a comment: a colon here is an error.
    if (Peek() == ':') return false;
    SetPlain(out, std::move(text), line);
    return true;
  }

  void SetPlain(Value& out, std::string text, int line) const {
    const bool null =
        text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
    out = Make(null ? Value::Kind::Null : Value::Kind::Scalar, line);
    if (!null) out.scalar = std::move(text);
  }

  // --- scalars ------------------------------------------------------------------------------

  // A plain scalar up to the end of its line, a comment, ": ", and in a flow also "," and the
  // brackets; trailing spaces are not part of it. Empty when the cursor is at one of those.
  bool PlainScalar(std::string& out, bool flow) {
    const char c = Peek();
    switch (c) {
      case '-':
      case '?':
      case ':':
        if (IsBreakOrEnd(Peek(1)) || (flow && IsFlowIndicator(Peek(1)))) return false;
        break;
      case '#':
      case '&':
      case '*':
      case '!':
      case '|':
      case '>':
      case '%':
      case '@':
      case '`':
      case '"':
      case '\'':
        return false;
      default:
        if (IsFlowIndicator(c)) return false;
    }
    const size_t begin = pos_;
    size_t end = pos_;
    while (!AtLineEnd()) {
      const char d = s_[pos_];
      if (d == ':' && (IsBreakOrEnd(Peek(1)) || (flow && IsFlowIndicator(Peek(1))))) break;
      if (d == '#' && pos_ > begin && s_[pos_ - 1] == ' ') break;
      if (flow && IsFlowIndicator(d)) break;
      ++pos_;
      if (d != ' ') end = pos_;
    }
    out.assign(s_.substr(begin, end - begin));
    pos_ = end;
    SkipSpaces();
    // A plain scalar whose next line goes on deeper would be folded into it: let the caller's
    // indentation checks catch that.
    return end > begin;
  }

  // A quoted scalar on one line; the cursor ends after its closing quote.
  bool Quoted(std::string& out) {
    const char quote = Peek();
    ++pos_;
    out.clear();
    for (;;) {
      if (AtLineEnd()) return false;  // a quoted scalar over lines is folded: not ours
      const char c = s_[pos_++];
      if (c == quote) {
        if (quote == '\'' && Peek() == '\'') {
          out += '\'';
          ++pos_;
          continue;
        }
        return true;
      }
      if (c != '\\' || quote == '\'') {
        out += c;
        continue;
      }
      if (AtLineEnd()) return false;
      const char e = s_[pos_++];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case '0':
          out += '\0';
          break;
        case '\\':
          out += '\\';
          break;
        case '"':
          out += '"';
          break;
        case '/':
          out += '/';
          break;
        case ' ':
          out += ' ';
          break;
        case 'x':
          if (!Hex(2, out)) return false;
          break;
        case 'u':
          if (!Hex(4, out)) return false;
          break;
        case 'U':
          if (!Hex(8, out)) return false;
          break;
        default:
          return false;
      }
    }
  }

  // The code point of `digits` hex digits, appended as UTF-8.
  bool Hex(int digits, std::string& out) {
    uint32_t cp = 0;
    for (int i = 0; i < digits; ++i) {
      if (AtLineEnd()) return false;
      const char c = s_[pos_++];
      cp <<= 4;
      if (c >= '0' && c <= '9')
        cp |= uint32_t(c - '0');
      else if (c >= 'a' && c <= 'f')
        cp |= uint32_t(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        cp |= uint32_t(c - 'A' + 10);
      else
        return false;
    }
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;  // surrogates: the full parser decides
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      return false;
    }
    return true;
  }

  // --- flow context -------------------------------------------------------------------------

  // Spaces, line breaks and comments between the tokens of a flow collection. A line of it that
  // is not indented deeper than its block is outside the subset.
  bool SkipFlowSpace() {
    bool new_line = false;
    for (;;) {
      SkipSpaces();
      if (!AtEnd() && s_[pos_] == '#' && (pos_ == line_start_ || s_[pos_ - 1] == ' '))
        while (!AtLineEnd()) ++pos_;
      if (AtEnd()) return false;
      if (s_[pos_] != '\n') return !new_line || Column() > flow_indent_;
      NewLine();
      new_line = true;
    }
  }

  bool FlowNode(Value& out, int depth) {
    if (depth > kMaxDepth) return false;
    const int line = line_ + 1;
    const char c = Peek();
    if (c == '[') return FlowList(out, depth);
    if (c == '{') return FlowMap(out, depth);
    if (c == '"' || c == '\'') {
      out = Make(Value::Kind::Scalar, line);
      return Quoted(out.scalar);
    }
    std::string text;
    if (!PlainScalar(text, true)) return false;
    if (Peek() == ':') return false;  // a single-pair map inside a list
    SetPlain(out, std::move(text), line);
    return true;
  }

  bool FlowList(Value& out, int depth) {
    out = Make(Value::Kind::List, line_ + 1);
    ++pos_;
    if (!SkipFlowSpace()) return false;
    if (Peek() == ']') {
      ++pos_;
      return true;
    }
    for (;;) {
      Value item;
      if (!FlowNode(item, depth + 1) || !SkipFlowSpace()) return false;
      out.list.push_back(std::move(item));
      const char c = Peek();
      ++pos_;
      if (c == ']') return true;
      if (c != ',' || !SkipFlowSpace() || Peek() == ']' || Peek() == ',') return false;
    }
  }

  bool FlowMap(Value& out, int depth) {
    out = Make(Value::Kind::Map, line_ + 1);
    ++pos_;
    if (!SkipFlowSpace()) return false;
    if (Peek() == '}') {
      ++pos_;
      return true;
    }
    for (;;) {
      std::string key;
      if (!Key(key, true)) return false;
      for (const auto& member : out.map)
        if (member.first == key) return false;
      // A colon right before the value only after a quoted key; a plain one needs the space.
      if (!IsBreakOrEnd(Peek()) && s_[pos_ - 2] != '"' && s_[pos_ - 2] != '\'') return false;
      if (!SkipFlowSpace() || Peek() == ',' || Peek() == '}') return false;
      Value value;
      if (!FlowNode(value, depth + 1) || !SkipFlowSpace()) return false;
      out.map.emplace_back(std::move(key), std::move(value));
      const char c = Peek();
      ++pos_;
      if (c == '}') return true;
      if (c != ',' || !SkipFlowSpace() || Peek() == '}' || Peek() == ',') return false;
    }
  }

  std::string_view s_;
  const std::shared_ptr<const std::string>& file_;
  size_t pos_ = 0;
  size_t line_start_ = 0;
  int line_ = 0;
  int flow_indent_ = -1;
};

}  // namespace

std::optional<Value> ReadQuickYaml(std::string_view text,
                                   const std::shared_ptr<const std::string>& file) {
  return QuickReader(text, file).Read();
}

}  // namespace virir
