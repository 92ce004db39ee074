#pragma once
/// Owns the UI text table ("Data/51Yxk/Yxk_key_info"): every fixed text of the interface, looked
/// up by key. The table is read on the first look-up and kept for the rest of the run. The game
/// ships in Traditional Chinese, the table's third cell; the Japanese cell is read only when the
/// language says so, which it never does.

#include "core/i_localization.h"
#include "core/singleton.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace virir {

class localization : public Singleton<localization>, public ILocalization {
 public:
  enum class mLanguage : int { JPN = 0, CHT = 1, CHS = 2, ENG = 3 };

  /// One parsed row; CHS and ENG are never filled.
  struct cKey {
    std::string mKeyName;
    std::string JPN;
    std::string CHT;
    std::string CHS;
    std::string ENG;
  };

  static constexpr std::string_view path = "Data/51Yxk/Yxk_key_info";
  /// The language in force; fixed.
  static constexpr mLanguage mNowLanguage = mLanguage::CHT;

  /// The one table of this world; made on first use, so that callers never make one.
  static localization& GetInstance();

  /// The text of `mkey` in the language in force. A key that the table lacks answers the key
  /// itself, so that a missing text shows where it belongs, and is reported once.
  std::string getKey(std::string_view mkey) override;
  mLanguage getNowLang() const { return mNowLanguage; }
  /// The text of the last successful look-up; none before the first.
  const std::optional<std::string>& Result() const { return mResult_; }

  /// The first key, in the map's key order, whose value equals `value`; the default key when none
  /// does.
  template <class Map, class V>
  static typename Map::key_type GetKey(const Map& dictionary, const V& value) {
    for (const auto& [k, v] : dictionary)
      if (v == value) return k;
    return typename Map::key_type{};
  }

 protected:
  void OnCreate() override;

 private:
  /// Reads the table; on a missing asset or a short line the map stays absent, so the next
  /// look-up tries again. A repeated key stops the load there, keeping the rows before it.
  void Load();

  std::optional<std::unordered_map<std::string, std::string>> TextDataListIdx_;
  std::optional<std::string> mResult_;
  std::vector<std::string> ReportedMisses_;
};

}  // namespace virir
