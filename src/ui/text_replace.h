#pragma once
/// Expands the tags of texts from tables and scripts just before they are shown: the player's
/// names and the forms of address between the player and the two crew members, the ear word,
/// colours and line breaks. Holds the chosen names and forms, takes them from the player's
/// answers and keeps them in the PlayerTag record of the current character.

#include "core/init_singleton.h"

#include <string>
#include <string_view>

namespace virir {

class TextReplace : public InitSingleton<TextReplace> {
 public:
  static constexpr std::string_view EarRingFlag = "fwo2_0100";
  static constexpr std::string_view PierceFlag = "fwo2_0101";

  /// The texts put in place of the name tags.
  struct Replacements {
    std::string Reg_PL_M;  // <PL_M>: the player's last name
    std::string Reg_PL_N;  // <PL_N>: the player's first name
    std::string Reg_PL_H;  // <PL_H> and <PL_A>: how the crew member addresses the player
    std::string Reg_Chara1 = "zav先生";  // <zududi>: how the player calls the first crew member
    std::string Reg_Chara2 = "dez先生";  // <duv>: how the player calls the second
  };

  /// `str` with every tag expanded, in a fixed order: a replacement that holds a later tag (a name
  /// typed as "<red>", say) is expanded by the later step. Null or empty gives empty.
  static std::string ReplaceStr(std::string_view str);
  /// `str` without its "/n" break markers.
  static std::string DelecteNewLine(std::string_view str);
  /// The speaker field of a script row names the player.
  static bool IsPlayerTag(std::string_view RawName);

  /// The name-entry dialog's answer; stored also during a gallery replay.
  void SetPlayerNameFirst(std::string_view strM, std::string_view strN);
  /// An address command ("PL_H_2"); ignored during a gallery replay.
  void SetAndSavePlayerNameH(std::string_view commandstring);
  /// A nickname command ("zududiN_3"); ignored during a gallery replay or when empty.
  void SetZududiName(std::string_view commandString);
  void SetDuvName(std::string_view commandString);
  /// The word for the second crew member's ear ornament, by the two player flags.
  std::string GetEar() const;
  /// Developer helper: writes placeholder names into the record and reloads.
  void NameDefine();

  /// Reloads the names and forms from the current character's PlayerTag record.
  void OnTriggerInitialize() override { LoadNameForSaveData(); }
  void LoadNameForSaveData();

  const Replacements& Values() const { return Values_; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static std::string AddressFor(std::string_view command, const Replacements& values);
  /// Both crew members' nickname commands share one saved command: the last one given.
  static void SetNickname(std::string_view command, std::string_view chara, int count,
                          std::string& value);

  Replacements Values_;
};

}  // namespace virir
