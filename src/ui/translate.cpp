/*
 * Turns personality values into fixed labels by using the number of each value as an index into a
 * table. Label checks that index for the table overloads; the ending point overload uses the
 * enumerator's name instead.
 */
#include "ui/translate.h"

#include "core/enum_text.h"

#include <array>
#include <string_view>

namespace virir {

namespace {

// The label of value i, or the empty text for None and any value out of range.
template <size_t N, class E>
std::string Label(const std::array<std::string_view, N>& labels, E value) {
  const int i = int(value);
  // The sign is tested before the cast, since a negative number would become a huge index. With
  // three labels, 2 gives the third label, while 3 and -1 give the empty text.
  return i >= 0 && size_t(i) < N ? std::string(labels[size_t(i)]) : std::string();
}

}  // namespace

std::string Translate::TranslatePersona(MainSystem::Persona3Kan value) {
  // Entries stand in the numeric order of the enumeration, here and in the tables below, so a
  // reordered enumerator needs its label moved too.
  static constexpr std::array<std::string_view, 3> kLabels = {"感情（３感）", "感覚（３感）",
                                                              "直観（３感）"};
  return Label(kLabels, value);
}

std::string Translate::TranslatePersona(MainSystem::Persona2Kou value) {
  static constexpr std::array<std::string_view, 2> kLabels = {"外向（２向）", "内向（２向）"};
  return Label(kLabels, value);
}

std::string Translate::TranslatePersona(MainSystem::PersonaJung value) {
  static constexpr std::array<std::string_view, 6> kLabels = {
      "外向感情（ユング）", "内向感情（ユング）", "外向感覚（ユング）",
      "内向感覚（ユング）", "外向直観（ユング）", "内向直観（ユング）"};
  return Label(kLabels, value);
}

std::string Translate::TranslatePersona(MainSystem::Persona2Type value) {
  static constexpr std::array<std::string_view, 2> kLabels = {"真相（２タイプ）",
                                                              "恋愛（２タイプ）"};
  return Label(kLabels, value);
}

std::string Translate::TranslatePersona(MainSystem::PersonaAction value) {
  static constexpr std::array<std::string_view, 4> kLabels = {
      "うたがう（面会行動）", "うたがわない（面会行動）", "あおる（面会行動）",
      "あおらない（面会行動）"};
  return Label(kLabels, value);
}

std::string Translate::TranslatePersona(MainSystem::EndingPoint value) {
  const int i = int(value);
  // A number outside the range is returned as bare digits, so EnumName is asked only about values
  // from 0 to None.
  if (i < 0 || i > int(MainSystem::EndingPoint::None)) return std::to_string(i);
  return "エンディングポイント : " + std::string(EnumName(value));
}

}  // namespace virir
