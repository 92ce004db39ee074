/*
 * Turns text into enciphered Base64 and back. Encoding gets the key, runs the cipher once over the
 * whole text and then writes the bytes as Base64; decoding goes the other way and checks the form
 * of its input before it asks for a key. Failures of the cipher and malformed input come back as
 * an empty optional. The derived keys are the only state that changes after construction, and a
 * mutex guards them because const methods fill the map.
 */
#include "save/cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace virir {

namespace {

// Lets the smart pointer free the context on every way out of Run, including the early failures.
struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for "=" too, so Base64Decode has to recognise the fill itself.
int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// One pass of AES-256-CBC over all of `in`; none on any failure of the library (bad padding too).
std::optional<std::string> Run(bool encrypt, const Cipher::KeyIv& k, std::string_view in) {
  Ctx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k.key.data(), k.iv.data(),
                        encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // Leaves room for padding, which adds 1 to 16 bytes: 5 bytes encipher to 16, and 16 bytes to 32.
  // The resize at the end cuts the buffer to what was written.
  std::string out(in.size() + 16, '\0');
  int n = 0, tail = 0;
  auto* dst = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), dst, &n, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1)
    return std::nullopt;
  // Writes the last block behind the n bytes already there. When deciphering, this is where the
  // padding is checked and removed.
  if (EVP_CipherFinal_ex(ctx.get(), dst + n, &tail) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

}  // namespace

Cipher::Cipher(std::string salt, std::string default_pass)
    : salt_(std::move(salt)), default_pass_(std::move(default_pass)) {}

Cipher::KeyIv Cipher::GenerateKey(const std::optional<std::string>& pass) const {
  const std::string& password = pass ? *pass : default_pass_;
  // Stays locked during the derivation, so a second thread asking for the same new password waits
  // and then finds it in the map.
  std::lock_guard lock(mutex_);
  if (auto it = keys_.find(password); it != keys_.end()) return it->second;
  // One stream of 48 bytes: the key is its first 32, the IV the next 16.
  uint8_t stream[kKeyBits / 8 + kBlockBits / 8];
  KeyIv k;
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt_.data()),
                        static_cast<int>(salt_.size()), kIteration, EVP_sha1(), sizeof stream,
                        stream) != 1)
    return k;  // not kept: the next call tries again
  std::copy(stream, stream + k.key.size(), k.key.begin());
  std::copy(stream + k.key.size(), stream + sizeof stream, k.iv.begin());
  keys_.emplace(password, k);
  return k;
}

std::optional<std::string> Cipher::Encode(std::string_view text,
                                          const std::optional<std::string>& pass) const {
  auto bytes = Run(true, GenerateKey(pass), text);
  if (!bytes) return std::nullopt;
  return Base64Encode(*bytes);
}

std::optional<std::string> Cipher::Decode(std::string_view base64,
                                          const std::optional<std::string>& pass) const {
  auto bytes = Base64Decode(base64);
  // Even an empty text enciphers to one full block of padding, so Encode never yields empty or
  // partial blocks.
  if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
  return Run(false, GenerateKey(pass), *bytes);
}

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Goes through uint8_t because char may be signed; a byte of 0x80 or more would otherwise set
    // the higher bits as well.
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                 uint8_t(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    // One leftover byte gives two characters and two fills, two bytes give three and one: "M"
    // becomes "TQ==" and "Ma" becomes "TWE=".
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  // An empty text passes and decodes to an empty string.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    int fill = 0;
    uint32_t v = 0;
    for (size_t j = 0; j < 4; ++j) {
      char c = text[i + j];
      int s = Sextet(c);
      // Fill counts only in the third or fourth place of the last group. It adds six zero bits,
      // which keeps the real ones in position.
      if (c == '=' && last && j >= 2) {
        ++fill;
        s = 0;
      } else if (s < 0 || fill > 0) {
        return std::nullopt;  // a stray character, or data after the fill
      }
      v = v << 6 | uint32_t(s);
    }
    out += char(v >> 16);
    // Drops the bytes that fill stands for: "TQ==" has a fill of 2 and yields just "M".
    if (fill < 2) out += char(v >> 8 & 0xff);
    if (fill < 1) out += char(v & 0xff);
  }
  return out;
}

}  // namespace virir
