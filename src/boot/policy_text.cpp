/*
 * Turns a policy table into a list of texts and puts one text on its scrolling page. Read never
 * lets a ContentError out, so its callers only have to handle an empty list.
 */
#include "boot/policy_text.h"

#include "core/content_error.h"
#include "core/node_extensions.h"
#include "core/platform_log.h"
#include "core/text_asset_utility.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "ui/text_replace.h"

namespace virir::PolicyText {

std::vector<std::string> Read(std::string_view table) {
  std::vector<std::string> texts;
  try {
    // Keeps the first cell of each row and ignores further columns.
    texts = CreateDataListFromDat(table, [](const TableRow& row) { return row[0]; });
  } catch (const ContentError& e) {
    PlatformLogError(e.what());
    return {};
  }
  if (texts.empty()) PlatformLogError(std::string(table) + ": the policy table has no text");
  return texts;
}

void Fill(Node& page, const std::string& text) {
  auto* label = NodeExtensions::GetDeepChildComponent<Text>(&page, "TextContent/Text");
  if (!label) return;
  // Each "/n" joined on here goes through the same replacement as those inside the text.
  label->SetText(TextReplace::ReplaceStr("/n" + text + "/n"));
  auto* bar = NodeExtensions::GetDeepChildComponent<Scrollbar>(&page, "TextContent/Scrollbar");
  if (!bar) return;
  // Set twice, so that a bar already at the top still tells its scroll view.
  bar->SetValue(1);
  bar->SetValue(0.99999f);
}

}  // namespace virir::PolicyText
