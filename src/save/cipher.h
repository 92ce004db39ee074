#pragma once
// Turns a save file's text into enciphered Base64 and back: AES-256-CBC with PKCS#7 padding, the
// key and IV derived from a password by PBKDF2-HMAC-SHA1 over a fixed salt.
//
// The IV depends only on the password, so the same text always enciphers to the same Base64; saves
// already on players' phones rest on that, so it stays. Deriving a key costs 1000 rounds of HMAC
// and the messenger saves after every line, so each password is derived once and kept.

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace virir {

class Cipher {
 public:
  static constexpr int kIteration = 1000;
  static constexpr int kKeyBits = 256;
  static constexpr int kBlockBits = 128;

  struct KeyIv {
    std::array<uint8_t, kKeyBits / 8> key{};
    std::array<uint8_t, kBlockBits / 8> iv{};
  };

  /// `salt` is used as its UTF-8 bytes; `default_pass` stands in wherever no password is given.
  Cipher(std::string salt, std::string default_pass);

  /// The salt and password the build was configured with (VIRIR_SAVE_SALT, VIRIR_SAVE_PASS).
  static const Cipher& Build();

  /// Key and IV for a password; none means the default password, an empty text is a password too.
  KeyIv GenerateKey(const std::optional<std::string>& pass) const;

  /// The Base64 cipher text of `text`, or none when the cipher fails.
  std::optional<std::string> Encode(std::string_view text,
                                    const std::optional<std::string>& pass) const;
  /// The plain text, or none for text that is not Base64, not whole blocks or badly padded (which
  /// is how a wrong password usually shows). Bytes that are not UTF-8 come back as they are.
  std::optional<std::string> Decode(std::string_view base64,
                                    const std::optional<std::string>& pass) const;

 private:
  std::string salt_;
  std::string default_pass_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, KeyIv, std::less<>> keys_;
};

/// Standard Base64 with "=" fill and no line breaks.
std::string Base64Encode(std::string_view bytes);
/// None unless the text is whole groups of four from the standard alphabet with "=" fill only at
/// the end.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace virir
