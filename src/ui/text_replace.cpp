/*
 * Expands tags by plain text substitution, using the replacements held by the singleton. The
 * setters turn each answer into a finished form and also write it to the PlayerTag record;
 * LoadNameForSaveData goes the other way and rebuilds the forms from the record. For the address
 * and the nicknames the record keeps the command, not the wording, so AddressFor and Nickname
 * derive the text again on each load.
 */
#include "ui/text_replace.h"

#include "flow/color_define.h"
#include "flow/main_system.h"
#include "flow/player_man.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "ui/color_man.h"
#include "ui/localization.h"
#include "ui/ui_man.h"

#include <array>
#include <utility>

namespace virir {

namespace {

using Define = ColorDefine::Define;

// Each search resumes behind the inserted text, so a replacement that contains its own tag is not
// expanded again and the loop ends. `from` must not be empty, as an empty pattern is found at
// every position and the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string Text(std::string_view key) { return localization::GetInstance().getKey(key); }

// A nickname command: "zududiN_1" to "zududiN_6", "duvN_1" to "duvN_5". Anything else gives the
// first nickname of that crew member.
std::string Nickname(std::string_view command, std::string_view chara, int count) {
  int number = 1;
  const std::string prefix = std::string(chara) + "N_";
  // Exactly one character may follow the prefix, so an empty command or "duvN_12" keeps 1. With
  // "duv" and a count of 5, "duvN_3" gives 3 and the key "yxk_cs_textReplace_duv3", while "duvN_6"
  // is above the count and gives 1.
  if (command.size() == prefix.size() + 1 && command.starts_with(prefix)) {
    const int n = command.back() - '0';
    if (n >= 1 && n <= count) number = n;
  }
  return Text("yxk_cs_textReplace_" + std::string(chara) + std::to_string(number));
}

// The highest number that Nickname accepts for each crew member. It goes straight into the
// localization key, so a raised count needs a text under the new key.
constexpr int kZududiNames = 6;
constexpr int kDuvNames = 5;

// Null when there is no save data manager, so callers test the result before they use it.
std::shared_ptr<Save::PlayerTag> TagRecord() {
  SaveDataManager* store = SaveDataManager::I();
  return store ? store->GetSaveData<Save::PlayerTag>() : nullptr;
}

void Store(const std::shared_ptr<Save::PlayerTag>& record) {
  if (SaveDataManager* store = SaveDataManager::I(); store && record) store->SetSaveData(record);
}

}  // namespace

// Keeps a single instance: a component other than the one Ins() returns has itself destroyed.
void TextReplace::OnCreate() {
  if (Ins() != this) GetNode().GetWorld().Destroy(this);
}

void TextReplace::OnStart() {
  // A second copy is removed at the end of its first frame; it must not register meanwhile.
  if (Ins() == this) InitSingleton<TextReplace>::OnStart();
}

std::string TextReplace::ReplaceStr(std::string_view str) {
  if (str.empty()) return {};
  const TextReplace* self = Ins();
  // Without an instance the defaults stand in: empty player names and the built-in nicknames.
  const Replacements values = self ? self->Values_ : Replacements{};

  // The seven colours first, then the tags in order over the whole text.
  const ColorMan& colors = ColorMan::Get();
  auto open = [&](Define d) { return "<color=\"#" + colors.GetStringHEX(d) + "\">"; };
  struct ColorTag {
    std::string_view open, close;
    std::string code;
  };
  const std::array<ColorTag, 7> colorTags = {{
      {"<red>", "</red>", open(Define::UI_Dialog_00)},
      {"<key>", "</key>", open(Define::UI_Text_00)},
      {"<c_boy>", "</c_boy>", open(Define::UI_Window_00)},
      {"<c_pl>", "</c_pl>", open(Define::UI_Window_01)},
      {"<d_con>", "</d_con>", open(Define::UI_Dialog_01)},
      {"<d_topic>", "</d_topic>", open(Define::UI_Dialog_02)},
      {"<d_item>", "</d_item>", open(Define::UI_Dialog_03)},
  }};

  std::string text(str);
  // The marker is a slash followed by the letter n, two plain characters, and becomes a real line
  // feed. This runs before the names go in, so a "/n" inside a name stays as typed.
  ReplaceAll(text, "/n", "\n");
  ReplaceAll(text, "<PL_M>", values.Reg_PL_M);
  ReplaceAll(text, "<PL_N>", values.Reg_PL_N);
  ReplaceAll(text, "<PL_H>", values.Reg_PL_H);
  ReplaceAll(text, "<PL_A>", values.Reg_PL_H);
  ReplaceAll(text, "<zududi>", values.Reg_Chara1);
  ReplaceAll(text, "<duv>", values.Reg_Chara2);
  // Only the second crew member wears the ornament; for the first the tag stays as written.
  if (const MainSystem* main = MainSystem::Ins(); main && main->CharacterNoNow() == 1 && self)
    ReplaceAll(text, "<ear>", self->GetEar());
  for (const ColorTag& tag : colorTags) {
    ReplaceAll(text, tag.open, tag.code);
    ReplaceAll(text, tag.close, "</color>");
  }
  return text;
}

// Removes the two-character marker only; real line feeds and other tags stay.
std::string TextReplace::DelecteNewLine(std::string_view str) {
  std::string text(str);
  ReplaceAll(text, "/n", "");
  return text;
}

// The whole field must equal one of the tags; a tag with other text around it does not count.
bool TextReplace::IsPlayerTag(std::string_view RawName) {
  return RawName == "<PL_M>" || RawName == "<PL_N>" || RawName == "<PL_H>" || RawName == "<PL_A>";
}

// Builds the address from the names in `values`, so these must be up to date before the call. For
// the first name 晴, form 1 is the name alone, form 3 puts the "jam" text before it and form 4 the
// "san" text after it. The fallback is the last name with the "san" text.
std::string TextReplace::AddressFor(std::string_view command, const Replacements& values) {
  const std::string san = Text("yxk_cs_TextReplace_san");
  if (command == "PL_H_1" || command == "PL_A_1") return values.Reg_PL_N;
  if (command == "PL_H_3" || command == "PL_A_3")
    return Text("yxk_cs_TextReplace_jam") + values.Reg_PL_N;
  if (command == "PL_H_4" || command == "PL_A_4") return values.Reg_PL_N + san;
  // "PL_H_2", "PL_A_2", none and anything else.
  return values.Reg_PL_M + san;
}

void TextReplace::SetPlayerNameFirst(std::string_view strM, std::string_view strN) {
  Values_.Reg_PL_M = strM;
  Values_.Reg_PL_N = strN;
  std::string command;
  if (auto record = TagRecord()) {
    record->LastName = strM;
    record->FirstName = strN;
    // The address form chosen earlier is kept and combined with the new names. Without a record
    // the command stays empty, which gives the fallback form.
    command = record->PlayerCommandString;
    Store(record);
  }
  Values_.Reg_PL_H = AddressFor(command, Values_);
}

void TextReplace::SetAndSavePlayerNameH(std::string_view commandstring) {
  // Returns before either the record or the held value is touched, so a replay leaves the player's
  // choice as it was.
  if (UIMan::IsGalleryVisit()) return;
  if (auto record = TagRecord()) {
    record->PlayerCommandString = commandstring;
    Store(record);
  }
  Values_.Reg_PL_H = AddressFor(commandstring, Values_);
}

void TextReplace::SetZududiName(std::string_view commandString) {
  SetNickname(commandString, "zududi", kZududiNames, Values_.Reg_Chara1);
}

void TextReplace::SetDuvName(std::string_view commandString) {
  SetNickname(commandString, "duv", kDuvNames, Values_.Reg_Chara2);
}

void TextReplace::SetNickname(std::string_view command, std::string_view chara, int count,
                              std::string& value) {
  if (UIMan::IsGalleryVisit() || command.empty()) return;
  // `value` is the Values_ entry of one crew member; the other's entry is not changed. A command
  // that Nickname does not recognise sets the first nickname, and is still saved as given.
  value = Nickname(command, chara, count);
  if (auto record = TagRecord()) {
    record->HisCommandString = command;
    Store(record);
  }
}

// Both flags must exist before a localized word is chosen; otherwise the plain "ear" is returned.
// After that the value of PierceFlag alone decides, and the value of EarRingFlag is not read.
std::string TextReplace::GetEar() const {
  const PlayerMan* flags = PlayerMan::Ins();
  const std::string earring(EarRingFlag);
  const std::string pierce(PierceFlag);
  if (!flags || !flags->PlayerFlags().contains(earring) || !flags->PlayerFlags().contains(pierce))
    return "ear";
  return Text(flags->PlayerFlag(pierce) ? "yxk_cs_textReplace_PierceFlag"
                                        : "yxk_cs_textReplace_EarRingFlag");
}

void TextReplace::NameDefine() {
  if (auto record = TagRecord()) {
    record->LastName = "海野";
    record->FirstName = "晴";
    Store(record);
  }
  // Goes back through the record so that the form of address is rebuilt along with the names.
  LoadNameForSaveData();
}

void TextReplace::LoadNameForSaveData() {
  const std::shared_ptr<Save::PlayerTag> record = TagRecord();
  // Stands in when there is no record, so every replacement is still assigned and nothing held
  // before the reload remains.
  const Save::PlayerTag empty;
  const Save::PlayerTag& tag = record ? *record : empty;
  // The record's names always win, empty ones too: a new game must not greet the player by the
  // name of the playthrough before it.
  Values_.Reg_PL_M = tag.LastName;
  Values_.Reg_PL_N = tag.FirstName;
  // Must follow the two names, because AddressFor reads them from Values_.
  Values_.Reg_PL_H = AddressFor(tag.PlayerCommandString, Values_);
  // Both start from their first nickname, and the one saved command then changes at most one of
  // them. With "duvN_3" saved, the first crew member gets nickname 1 and the second nickname 3.
  Values_.Reg_Chara1 = Nickname("", "zududi", kZududiNames);
  Values_.Reg_Chara2 = Nickname("", "duv", kDuvNames);
  const std::string_view his = tag.HisCommandString;
  if (his.starts_with("zududi")) Values_.Reg_Chara1 = Nickname(his, "zududi", kZududiNames);
  if (his.starts_with("duv")) Values_.Reg_Chara2 = Nickname(his, "duv", kDuvNames);
}

}  // namespace virir
