/*
 * Looks up mKey once, at creation, and writes the text to the label on the same node.
 */
#include "ui/yxk_key_text.h"

#include "core/platform_log.h"
#include "engine/ui/text.h"
#include "ui/localization.h"

namespace virir {

void YxkKeyText::OnCreate() {
  Text* label = GetNode().Get<Text>();
  if (!label) {
    PlatformLogError("YxkKeyText \"" + mKey + "\" on " + GetNode().Name() + " has no text");
    return;
  }
  std::string text = localization::GetInstance().getKey(mKey);
  // Goes on just past the inserted line break: in "a<br>b" the match is at 1 and the search
  // resumes at 2.
  for (size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at + 1))
    text.replace(at, 4, "\n");
  label->SetText(std::move(text));
}

}  // namespace virir
