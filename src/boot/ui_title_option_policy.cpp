/*
 * Loads the rows of all three texts first, then walks to each page's node and fills it with its
 * first row.
 */
#include "boot/ui_title_option_policy.h"

#include "boot/policy_text.h"

namespace virir {

void UITitleOptionPolicy::OnCreate() {
  setupPolicyText();
  setPolicyText("UserPolicy", userPolicy);
  setPolicyText("Tokutei", tokutei);
  setPolicyText("Rights", rights);
}

void UITitleOptionPolicy::setupPolicyText() {
  userPolicy = PolicyText::Read(PolicyText::kUserPolicy);
  tokutei = PolicyText::Read(PolicyText::kTradingLaw);
  rights = PolicyText::Read(PolicyText::kRights);
}

void UITitleOptionPolicy::setPolicyText(std::string_view page,
                                        const std::vector<std::string>& texts) {
  Node* node = Walk(&GetNode(), page, false);
  // A page that is not found or a text without rows is skipped; front() on an empty vector would
  // be undefined.
  if (node && !texts.empty()) PolicyText::Fill(*node, texts.front());
}

}  // namespace virir
