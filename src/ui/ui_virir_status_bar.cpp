/*
 * Offers the status bar through static operations that find the one instance with Bar() and pass
 * the work to its header and footer. With no instance they do nothing or return null.
 */
#include "ui/ui_virir_status_bar.h"

#include "ui/ui_virir_os_footer.h"
#include "ui/ui_virir_os_header.h"

namespace virir {

void UIVirirStatusBar::OnCreate() {
  CheckInstance();
  // The handles are filled before the node is switched off, so Header() and Footer() still reach
  // the parts of a closed bar.
  Header_.Reset(GetDeepChildComponent<UIVirirOsHeader>("OS_Header"));
  Footer_.Reset(GetDeepChildComponent<UIVirirOsFooter>("OS_Footer"));
  GetNode().SetActive(false);
}

// The bar's node is inactive while it is closed, where a search would not find it: the instance
// is recorded when it is made.
UIVirirStatusBar* UIVirirStatusBar::Bar() { return HasInstance() ? Ins() : nullptr; }

void UIVirirStatusBar::Open() {
  UIVirirStatusBar* bar = Bar();
  if (!bar) return;
  bar->GetNode().SetActive(true);
  // Makes the header's node active without picking a mode, so the last one chosen shows again.
  if (UIVirirOsHeader* header = bar->Header_.Get()) header->Open();
  if (UIVirirOsFooter* footer = bar->Footer_.Get()) footer->Open();
}

void UIVirirStatusBar::OpenOnlyHeader(const std::string& categoryName) {
  UIVirirStatusBar* bar = Bar();
  if (!bar) return;
  bar->GetNode().SetActive(true);
  if (UIVirirOsHeader* header = bar->Header_.Get()) {
    header->Open();
    header->OpenCategoryName(categoryName, true);
  }
  if (UIVirirOsFooter* footer = bar->Footer_.Get()) footer->Close();
}

void UIVirirStatusBar::Close() {
  // The header and footer keep their own active state: a footer closed by OpenOnlyHeader stays
  // closed until Open.
  if (UIVirirStatusBar* bar = Bar()) bar->GetNode().SetActive(false);
}

UIVirirOsHeader* UIVirirStatusBar::Header() {
  UIVirirStatusBar* bar = Bar();
  return bar ? bar->Header_.Get() : nullptr;
}

UIVirirOsFooter* UIVirirStatusBar::Footer() {
  UIVirirStatusBar* bar = Bar();
  return bar ? bar->Footer_.Get() : nullptr;
}

}  // namespace virir
