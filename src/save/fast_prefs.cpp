/*
 * Turns a file line into a table of typed values and back. The constructor reads and deciphers the
 * file, fills the table, and then offers an outdated version to the caller's handler. Getters and
 * setters work on the table in memory, and nothing reaches the disk until Flush, which runs
 * Serialize and replaces the file. Reading and writing mirror each other, Escape with Capture and
 * ValueText with ConvertType, so a change to one side needs its counterpart on the other.
 */
#include "save/fast_prefs.h"

#include "save/cipher.h"

#include <charconv>
#include <regex>

namespace virir {

namespace {

// These names are stored in the entries and compared exactly on reading; changing one makes
// entries already saved under it read as absent.
constexpr std::string_view kString = "System.String";
constexpr std::string_view kInt = "System.Int32";
constexpr std::string_view kBool = "System.Boolean";
constexpr std::string_view kSingle = "System.Single";

// The scan goes on in the source after each match and does not look at the inserted text, which
// matters because an escaped separator contains the separator itself. `from` must not be empty, or
// the scan would not advance.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  std::string out;
  size_t start = 0;
  for (size_t at; (at = s.find(from, start)) != std::string_view::npos; start = at + from.size()) {
    out.append(s.substr(start, at - start));
    out.append(to);
  }
  out.append(s.substr(start));
  return out;
}

std::string Escape(std::string_view s) {
  std::string once = ReplaceAll(s, FastPrefs::K_V_SEPARATOR, "\\ , ");
  return ReplaceAll(once, FastPrefs::PARAM_SEPARATOR, "\\ / ");
}

// To be called after splitting, since it takes away the backslashes that the split goes by.
std::string Capture(std::string_view s) {
  std::string once = ReplaceAll(s, "\\ , ", FastPrefs::K_V_SEPARATOR);
  return ReplaceAll(once, "\\ / ", FastPrefs::PARAM_SEPARATOR);
}

// Splits at every separator that no backslash stands before.
std::vector<std::string_view> SplitUnescaped(std::string_view s, std::string_view sep) {
  std::vector<std::string_view> parts;
  size_t start = 0, from = 0;
  for (size_t at; (at = s.find(sep, from)) != std::string_view::npos;) {
    if (at > 0 && s[at - 1] == '\\') {
      // `start` stays where it is, so the escaped separator remains inside the current part.
      from = at + 1;
      continue;
    }
    parts.push_back(s.substr(start, at - start));
    start = from = at + sep.size();
  }
  // The rest is a part as well, so empty text gives one empty part, not none.
  parts.push_back(s.substr(start));
  return parts;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A decimal integer with an optional sign and blanks around it, in the C locale.
std::optional<int32_t> ParseInt(std::string_view s) {
  s = Trim(s);
  // std::from_chars does not accept a leading plus sign.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int32_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Leftover text or a number out of range gives none, not a partial result: "12x" and
  // "2147483648" both fail.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::optional<float> ParseFloat(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::optional<bool> ParseBool(std::string_view s) {
  s = Trim(s);
  // Only the text is lowered, so `word` must be in lower case. This accepts the "True" and "False"
  // that ValueText writes.
  auto same = [&](std::string_view word) {
    if (s.size() != word.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
    return true;
  };
  if (same("true")) return true;
  if (same("false")) return false;
  return std::nullopt;
}

std::string FloatText(float f) {
  char buffer[32];
  // Without a precision, std::to_chars gives the shortest text that reads back as the same float,
  // whatever the locale: 0.1f becomes "0.1".
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string ValueText(const FastPrefs::Value& v) {
  struct {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(int32_t i) const { return std::to_string(i); }
    std::string operator()(float f) const { return FloatText(f); }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
  } text;
  return std::visit(text, v);
}

std::string_view TypeName(const FastPrefs::Value& v) {
  // The cases follow the order of the alternatives in Value; reordering the variant would save
  // values under the wrong type name.
  switch (v.index()) {
    case 0:
      return kString;
    case 1:
      return kInt;
    case 2:
      return kSingle;
    default:
      return kBool;
  }
}

// A string is taken as it stands, blanks included, while the other types must parse whole. An
// unknown type name gives none.
std::optional<FastPrefs::Value> ConvertType(std::string_view text, std::string_view type) {
  if (type == kString) return FastPrefs::Value(std::string(text));
  if (type == kInt) {
    if (auto i = ParseInt(text)) return FastPrefs::Value(*i);
  } else if (type == kBool) {
    if (auto b = ParseBool(text)) return FastPrefs::Value(*b);
  } else if (type == kSingle) {
    if (auto f = ParseFloat(text)) return FastPrefs::Value(*f);
  }
  return std::nullopt;
}

}  // namespace

FastPrefs::FastPrefs(const Storage& storage, InitializeData data) : storage_(storage) {
  // Initialize
  if (data.Name) PreferenceName_ = *data.Name;
  // Name and password must be in place before the read below, which needs one for the path and the
  // other for Decode.
  if (data.Pass) SecurityPass_ = data.Pass;
  IsNotAllowOverwriteWhenBroken_ = data.IsNotAllowOverwriteWhenBroken;
  OnSerializationFailed_ = std::move(data.OnSerializationFailed);
  auto file = storage_.GetFiles().Read(FilePath(""));
  if (file.ok()) {
    Deserialize(file.value, data.OnDeserializationFailed);
  } else {
    // A missing file is a new game's; any other error is logged and read as missing too.
    if (file.error.code != FileErrc::NotFound) storage_.Report("reading a save file", file.error);
    // Taking the required version lets the check below pass, so a new game does not call the
    // mismatch handler.
    Version_ = data.Version;
  }
  // Comes last so that the handler finds the entries loaded. After a failed deciphering the
  // header's version is still known, but the table is empty.
  CheckValidVersion(data.Version, data.VersionUnmatchEvent);
}

bool FastPrefs::CheckValidVersion(int required,
                                  const std::function<void(int, FastPrefs&)>& on_mismatch) {
  // A newer file passes too: version 3 against a required 2 is accepted.
  if (Version_ >= required) return true;
  if (on_mismatch) on_mismatch(Version_, *this);
  return false;
}

std::string FastPrefs::PreferenceNameWithExtension() const {
  return Storage::GetFileNameWithExtension(PreferenceName_);
}

std::string FastPrefs::FilePath(std::string_view sub_folder) const {
  return Storage::FilePath(PreferenceNameWithExtension(), sub_folder);
}

void FastPrefs::Set(std::string_view key, Value value) {
  // Replacing in place keeps keys unique and the entry's position in the file; the new value may
  // have another type.
  for (auto& [k, v] : PrefsTable_) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  PrefsTable_.emplace_back(std::string(key), std::move(value));
}

const FastPrefs::Value* FastPrefs::Find(std::string_view key) const {
  for (const auto& [k, v] : PrefsTable_)
    if (k == key) return &v;
  return nullptr;
}

std::string FastPrefs::GetString(std::string_view key, std::string_view fallback) const {
  const Value* v = Find(key);
  return v ? ValueText(*v) : std::string(fallback);
}

int32_t FastPrefs::GetInt(std::string_view key, int32_t fallback) const {
  const Value* v = Find(key);
  // Types are not converted: an entry stored as a float gives the fallback here, though GetString
  // would return its text.
  return v && std::holds_alternative<int32_t>(*v) ? std::get<int32_t>(*v) : fallback;
}

float FastPrefs::GetFloat(std::string_view key, float fallback) const {
  const Value* v = Find(key);
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : fallback;
}

bool FastPrefs::GetBool(std::string_view key, bool fallback) const {
  const Value* v = Find(key);
  return v && std::holds_alternative<bool>(*v) ? std::get<bool>(*v) : fallback;
}

void FastPrefs::DeleteKey(std::string_view key) {
  std::erase_if(PrefsTable_, [&](const auto& e) { return e.first == key; });
}

int FastPrefs::DeleteMatching(std::string_view pattern) {
  std::regex re;
  try {
    re = std::regex(std::string(pattern));
  } catch (const std::regex_error&) {
    return 0;  // a pattern that does not compile matches nothing
  }
  return static_cast<int>(
      std::erase_if(PrefsTable_, [&](const auto& e) { return std::regex_search(e.first, re); }));
}

std::optional<std::string> FastPrefs::Serialize() const {
  std::string plain;
  for (size_t i = 0; i < PrefsTable_.size(); ++i) {
    const auto& [key, value] = PrefsTable_[i];
    if (i > 0) plain += PARAM_SEPARATOR;
    plain += Escape(key);
    plain += K_V_SEPARATOR;
    plain += Escape(ValueText(value));
    plain += K_V_SEPARATOR;
    // The type name needs no escaping, as none of the four holds a separator.
    plain += TypeName(value);
  }
  auto cipher = storage_.GetCipher().Encode(plain, SecurityPass_);
  if (!cipher) {
    storage_.Log().Error("save: cannot encipher " + PreferenceNameWithExtension());
    if (OnSerializationFailed_) OnSerializationFailed_();
    return std::nullopt;
  }
  char version[8];
  // Deserialize cuts the header at four characters, so the version must take two digits: 7 becomes
  // "07", and one outside 0 to 99 is written as "00".
  std::snprintf(version, sizeof version, "%02d", Version_ < 0 || Version_ > 99 ? 0 : Version_);
  return std::string(PREFERENCE_IDENTIFIER_) + version + *cipher;
}

void FastPrefs::Deserialize(std::string_view line, const std::function<void()>& on_failed) {
  // Flush ends the line with a break that is not part of the cipher text.
  line = line.substr(0, line.find_first_of("\r\n"));
  // The header: "FP" and two digits. Anything else is ignored, and the version stays.
  if (line.size() < 4 || line.substr(0, 2) != PREFERENCE_IDENTIFIER_) return;
  auto version = ParseInt(line.substr(2, 2));
  if (!version) return;
  Version_ = *version;
  std::string_view body = line.substr(4);
  // A header alone means an empty table, not a failure, so the failure flag stays as it was.
  if (body.empty()) return;

  auto plain = storage_.GetCipher().Decode(body, SecurityPass_);
  if (!plain) {
    // A file we cannot read is not a game's problem: log it, start from the defaults.
    storage_.Log().Warning("save: cannot decipher " + PreferenceNameWithExtension());
    // With IsNotAllowOverwriteWhenBroken_ set, this flag makes Flush skip the write, so the
    // unreadable file is kept.
    LastDeserializationFailed_ = true;
    if (on_failed) on_failed();
    return;
  }
  // Empty plain text gives one entry with a single part, which the count check skips, so the table
  // stays empty.
  for (std::string_view entry : SplitUnescaped(*plain, PARAM_SEPARATOR)) {
    auto parts = SplitUnescaped(entry, K_V_SEPARATOR);
    if (parts.size() != 3) continue;  // a damaged entry; the others are still read
    std::string key = Capture(parts[0]);
    auto value = ConvertType(Capture(parts[1]), parts[2]);
    // A value that does not parse as its type, or a key seen before, comes only from a damaged
    // file: it reads as absent, so the getters give their defaults.
    if (!value || Find(key)) continue;
    PrefsTable_.emplace_back(std::move(key), std::move(*value));
  }
}

FileError FastPrefs::Flush(std::string_view sub_folder) {
  // A blocked write returns the same empty error as one that worked; MayWrite tells the two apart.
  if (!MayWrite()) return {};
  // Enciphering comes before any work on the disk, so a failure here leaves neither a new folder
  // nor a changed file.
  auto line = Serialize();
  if (!line) return {FileErrc::Io, "cannot encipher " + PreferenceNameWithExtension()};
  Files& files = storage_.GetFiles();
  if (FileError e = files.MakeDir(Storage::GetStoragePath(sub_folder)); !e.ok())
    return storage_.Report("writing a save file", e);
  return storage_.Report("writing a save file",
                         files.WriteAtomic(FilePath(sub_folder), *line + "\n"));
}

FileError FastPrefs::FlushWithRecovered(std::string_view sub_folder) {
  // Cleared first, because MayWrite could otherwise still block the flush that replaces the
  // unreadable file with the current table.
  SetRecovered();
  return Flush(sub_folder);
}

}  // namespace virir
