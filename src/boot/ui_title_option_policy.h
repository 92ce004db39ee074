#pragma once
/// Fills the options screen's three legal pages (terms of use, trading-law notice, rights
/// notation) from their tables, once, when it is created; the options screen only shows and
/// hides them. It keeps every row's text, though only the first is shown.

#include "core/init_singleton.h"
#include "engine/scene/fields.h"

#include <string>
#include <vector>

namespace virir {

class UITitleOptionPolicy : public InitSingleton<UITitleOptionPolicy> {
 public:
  static void Describe(Fields<UITitleOptionPolicy>&) {}

  std::vector<std::string> userPolicy;
  std::vector<std::string> tokutei;
  std::vector<std::string> rights;

 protected:
  void OnCreate() override;
  /// Replaces the base's start: it is never set up from the save data.
  void OnStart() override {}

 private:
  void setupPolicyText();
  void setPolicyText(std::string_view page, const std::vector<std::string>& texts);
};

}  // namespace virir
