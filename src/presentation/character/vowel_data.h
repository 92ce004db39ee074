#pragma once
// The vowel tracks of one character's voice clips ("Data/Voice/VowelData01" and "02"): for each
// clip, the mouth shape of every twentieth of a second. A vowel is "a" to "o" or "あ" to "お";
// the empty string keeps the mouth as it is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

struct VowelData {
  static constexpr std::string_view kClassName = "VowelData";

  std::string voice_name;  // as the sound manager names the clip when it starts
  std::optional<std::vector<std::optional<std::string>>> vowels;

  static void Members(auto& m) {
    m("voice_name", &VowelData::voice_name)("vowels", &VowelData::vowels);
  }
};

struct VowelDataSet {
  static constexpr std::string_view kClassName = "VowelDataSet";

  std::vector<VowelData> Data;

  static void Members(auto& m) { m.List("Data", &VowelDataSet::Data); }

  /// Replaces the track of the first entry of that name, or appends the entry.
  void Add(const VowelData& data);
  void Clear() { Data.clear(); }
  /// The first entry of that name, or null.
  const VowelData* Find(std::string_view voice_name) const;
};

}  // namespace virir
