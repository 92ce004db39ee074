#pragma once
// The phone's status bar on the common screen: a header along the top and a footer along the
// bottom. Every scene that shows the phone's frame reaches it through the static operations; it
// is hidden when it is made, and stays as the last screen set it.

#include "core/singleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string>

namespace virir {

class UIVirirOsFooter;
class UIVirirOsHeader;

class UIVirirStatusBar : public Singleton<UIVirirStatusBar> {
 public:
  static void Describe(Fields<UIVirirStatusBar>&) {}

  /// The bar with its header and footer.
  static void Open();
  /// The bar with the header's title on its strip, and no footer.
  static void OpenOnlyHeader(const std::string& categoryName);
  static void Close();
  static UIVirirOsHeader* Header();
  static UIVirirOsFooter* Footer();

 protected:
  void OnCreate() override;

 private:
  static UIVirirStatusBar* Bar();

  Handle<UIVirirOsHeader> Header_;
  Handle<UIVirirOsFooter> Footer_;
};

}  // namespace virir
