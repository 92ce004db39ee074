/*
 * Cleans the text of a name field when the Check handler runs, with the text found at start as the
 * replacement for an empty result. The first read also looks up the widget, and SetText relies on
 * that lookup having been done.
 */
#include "ui/input_check.h"

#include "engine/text/utf.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace virir {

void InputCheck::Describe(Fields<InputCheck>& f) { f.Handler("Check", &InputCheck::Check); }

void InputCheck::OnStart() { defaultText = GetText(); }

void InputCheck::Check() { SetText(Clean(GetText(), defaultText)); }

std::string InputCheck::Clean(std::string_view text, std::string_view default_text) {
  std::string s(text);
  for (std::string_view word : delWord)
    for (size_t at = s.find(word); at != std::string::npos; at = s.find(word, at))
      s.erase(at, word.size());
  // The default passes through the length cut below as well.
  if (s.empty()) s = default_text;
  if (Utf16Length(s) <= kMaxLength) return s;
  std::string cut;
  size_t units = 0;
  for (char32_t c : DecodeUtf8(s)) {
    units += Utf16Units(c);
    // Four one-unit characters followed by a two-unit one reach 6, so the last is left out and
    // four remain.
    if (units > kMaxLength) break;
    AppendUtf8(cut, c);
  }
  return cut;
}

std::string InputCheck::GetText() {
  if (!looked_) {
    // Set before the search, so a failed lookup is reported once and not repeated.
    looked_ = true;
    TextField* entry = GetSafeDeepChildComponent<TextField>("Text");
    Entry_.Reset(entry ? entry : GetNode().Get<TextField>());
    Field_.Reset(GetSafeDeepChildComponent<Text>("Text"));
    if (!Entry_ && !Field_) ErrorUI("InputCheck: no text at Text");
  }
  if (TextField* entry = Entry_.Get()) return entry->GetText();
  if (Text* text = Field_.Get()) return text->GetText();
  return {};
}

void InputCheck::SetText(std::string text) {
  if (TextField* entry = Entry_.Get())
    entry->SetText(std::move(text));
  else if (Text* field = Field_.Get())
    field->SetText(std::move(text));
}

}  // namespace virir
