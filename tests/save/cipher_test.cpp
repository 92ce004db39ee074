/*
 * Checks the text cipher and the Base64 coding around it. A password and the cipher's salt give a
 * key and an IV, Encode turns text into Base64 cipher text, and Decode reverses it or returns
 * nothing. Without a password the cipher's default one is used.
 */
#include "save/cipher.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

namespace virir {
namespace {

const Cipher& Default() { return Cipher::Build(); }

TEST(Cipher, RoundTripsAndIsStableForOnePassword) {
  // Covers empty text, bytes that are not valid UTF-8, and several blocks: 1000 bytes become 1008
  // cipher bytes and 1344 characters.
  for (std::string text : {std::string(), std::string("Save.Option , {} , System.String"),
                           std::string("歸航之後 / , \x01\xff"), std::string(1000, 'x')}) {
    auto a = Default().Encode(text, std::nullopt);
    ASSERT_TRUE(a);
    // n plain bytes give 16 * (n / 16 + 1) cipher bytes; the IV is fixed, so the text is too.
    EXPECT_EQ(a->size(), (16 * (text.size() / 16 + 1) + 2) / 3 * 4);
    EXPECT_EQ(*a, *Default().Encode(text, std::nullopt));
    EXPECT_EQ(Default().Decode(*a, std::nullopt), text);
  }
  EXPECT_EQ(Default().Encode("", std::nullopt)->size(), 24u);
}

TEST(Cipher, DefaultPasswordStandsInForNoneButNotForEmpty) {
  auto none = Default().GenerateKey(std::nullopt);
  auto same = Default().GenerateKey(std::string("9371a8d7-84b1-4d59-addd-e9f7d85a0bcf"));
  auto empty = Default().GenerateKey(std::string());
  EXPECT_EQ(none.key, same.key);
  EXPECT_EQ(none.iv, same.iv);
  EXPECT_NE(none.key, empty.key);
}

TEST(Cipher, KeyAndIvAreOneDerivedStreamSplit) {
  // Worked out with PBKDF2 itself: 48 bytes at once, the key first and the IV after it.
  Cipher c("salt-of-the-test", "pw");
  // 32 bytes of key and 16 of IV.
  unsigned char stream[48];
  ASSERT_EQ(
      PKCS5_PBKDF2_HMAC("other", 5, reinterpret_cast<const unsigned char*>("salt-of-the-test"), 16,
                        1000, EVP_sha1(), 48, stream),
      1);
  auto k = c.GenerateKey(std::string("other"));
  EXPECT_TRUE(std::equal(k.key.begin(), k.key.end(), stream));
  EXPECT_TRUE(std::equal(k.iv.begin(), k.iv.end(), stream + 32));
}

TEST(Cipher, RejectsWhatIsNotItsCipherText) {
  auto text = Default().Encode("a longer text that fills more than one block", std::nullopt);
  ASSERT_TRUE(text);
  EXPECT_FALSE(Default().Decode(*text, std::string("another password")));
  // "QUJD" is sound Base64 but holds three bytes, less than one cipher block. The next two have a
  // wrong length and fill in the middle.
  for (std::string bad : std::vector<std::string>{"", "not base64!", "QUJD", "QUJDRA=", "QQ==QUJD",
                                                  std::string(1, '\0')})
    EXPECT_FALSE(Default().Decode(bad, std::nullopt)) << bad;
}

TEST(Base64, MatchesTheStandardAlphabetAndFill) {
  EXPECT_EQ(Base64Encode(""), "");
  EXPECT_EQ(Base64Encode("f"), "Zg==");
  EXPECT_EQ(Base64Encode("fo"), "Zm8=");
  EXPECT_EQ(Base64Encode("foo"), "Zm9v");
  // These two bytes give the values 62 and 63, the only ones written as + and /.
  EXPECT_EQ(Base64Encode("\xfb\xff"), "+/8=");
  EXPECT_EQ(Base64Decode("Zm9vYg=="), "foob");
  EXPECT_EQ(Base64Decode("+/8="), "\xfb\xff");
}

}  // namespace
}  // namespace virir
