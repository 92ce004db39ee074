/*
 * Decodes table bytes to UTF-8 and breaks table text into lines and cells. Decode picks the
 * encoding from the byte order mark. ReadHeaderTable takes lines from a TextLineReader, splits
 * them with SplitCells and passes on only the columns that have a header name; the reader's line
 * count goes into the rows and error messages.
 */
#include "core/table_text.h"

#include "core/content_error.h"

#include "engine/text/utf.h"

namespace virir {

namespace TableText {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

/// UTF-16 of either byte order to UTF-8; a trailing odd byte reads as U+FFFD.
std::string FromUtf16(std::string_view bytes, bool big_endian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]),
               b = static_cast<unsigned char>(bytes[i + 1]);
    // The bytes 30 42 in big-endian order and 42 30 in little-endian order both give 0x3042.
    units.push_back(char16_t(big_endian ? (a << 8) | b : (b << 8) | a));
  }
  std::string out = Utf16ToUtf8(units);
  if (bytes.size() % 2) AppendUtf8(out, kReplacementChar);
  return out;
}

std::string FromUtf32(std::string_view bytes, bool big_endian) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
    uint32_t cp = 0;
    for (size_t k = 0; k < 4; ++k) {
      // Little-endian bytes are read from last to first, so the shift below meets the highest byte
      // first in either order.
      const auto byte = static_cast<unsigned char>(bytes[i + (big_endian ? k : 3 - k)]);
      cp = (cp << 8) | byte;
    }
    // Surrogate values and anything above 0x10FFFF are not characters and become U+FFFD.
    const bool valid = cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    AppendUtf8(out, valid ? char32_t(cp) : kReplacementChar);
  }
  if (bytes.size() % 4) AppendUtf8(out, kReplacementChar);
  return out;
}

}  // namespace

std::string Decode(std::string_view bytes) {
  // The longer marks first: UTF-32 LE begins with the UTF-16 LE mark.
  if (StartsWith(bytes, std::string_view("\x00\x00\xFE\xFF", 4)))
    return FromUtf32(bytes.substr(4), true);
  // The explicit length matters because the mark contains zero bytes. Without it the view would
  // end after FF FE and claim every UTF-16 LE text.
  if (StartsWith(bytes, std::string_view("\xFF\xFE\x00\x00", 4)))
    return FromUtf32(bytes.substr(4), false);
  if (StartsWith(bytes, "\xEF\xBB\xBF")) return SanitizeUtf8(bytes.substr(3));
  if (StartsWith(bytes, "\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
  if (StartsWith(bytes, "\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
  return SanitizeUtf8(bytes);
}

// Quotes have no special meaning. "a,,b" gives three cells with an empty one in the middle, and an
// empty line gives one empty cell.
std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  size_t pos = 0;
  while (true) {
    const size_t comma = line.find(',', pos);
    if (comma == std::string_view::npos) {
      cells.emplace_back(line.substr(pos));
      return cells;
    }
    cells.emplace_back(line.substr(pos, comma - pos));
    pos = comma + 1;
  }
}

void ReadHeaderTable(std::string_view bytes, const std::string& path,
                     const std::function<void(const TableRow&)>& row) {
  TextLineReader reader(bytes);
  std::string line;
  if (!reader.ReadLine(line)) throw ContentError(path + ": the table is empty, with no header");
  std::vector<size_t> selected;
  const std::vector<std::string> header = TableText::SplitCells(line);
  for (size_t i = 0; i < header.size(); ++i)
    if (!header[i].empty()) selected.push_back(i);
  while (reader.ReadLine(line)) {
    const std::vector<std::string> cells = TableText::SplitCells(line);
    // The selected columns are in ascending order, so checking the last one covers every cell read
    // below. Surplus cells are ignored.
    if (!selected.empty() && cells.size() <= selected.back())
      throw ContentError(path + ":" + std::to_string(reader.LineNumber()) + ": the row has " +
                         std::to_string(cells.size()) + " cells, the header reads column " +
                         std::to_string(selected.back()));
    std::vector<std::string> kept;
    kept.reserve(selected.size());
    // Kept cells are renumbered: under the header ",id,,name" the row "x,7,y,Bob" becomes "7" at 0
    // and "Bob" at 1.
    for (size_t i : selected) kept.push_back(cells[i]);
    row(TableRow(std::move(kept), path, reader.LineNumber()));
  }
}

}  // namespace TableText

// An empty line is returned and counted, but a line end that closes the text adds no further line.
bool TextLineReader::ReadLine(std::string& line) {
  if (pos_ >= text_.size()) return false;
  const size_t end = text_.find_first_of("\r\n", pos_);
  ++line_;
  if (end == std::string::npos) {
    line.assign(text_, pos_, std::string::npos);
    pos_ = text_.size();
    return true;
  }
  line.assign(text_, pos_, end - pos_);
  pos_ = end + 1;
  // "\r\n" is one line end; without this step its '\n' would be read as an extra empty line.
  if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  return true;
}

}  // namespace virir
