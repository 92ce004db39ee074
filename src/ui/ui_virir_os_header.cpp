/*
 * Switches the parts of the header between its modes. Each mode method sets the clock, the tab
 * bar, the title and the frame together, so the outcome does not depend on the mode before it.
 * They run Setup first, which finds the children once, because a screen may pick a mode before
 * OnStart. A child that was not found leaves an empty handle and is passed over. OnLate works
 * apart from the modes and looks at the corner buttons alone.
 */
#include "ui/ui_virir_os_header.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui/corner_button.h"
#include "ui/ui_duda_header_tab.h"
#include "ui/ui_header_time.h"

namespace virir {

void UIVirirOsHeader::CategoryName::Setup(Node* obj) {
  Obj_.Reset(obj);
  // Without a node the text and strip handles stay empty, and Open and Close then have nothing to
  // act on.
  if (!obj) return;
  Text_.Reset(NodeComponent::GetDeepChildObject(obj, "Text")
                  ? NodeComponent::GetDeepChildObject(obj, "Text")->Get<Text>()
                  : nullptr);
  Node* bg = NodeComponent::GetDeepChildObject(obj, "Header");
  BgImage_.Reset(bg ? bg->Get<UiImage>() : nullptr);
}

void UIVirirOsHeader::CategoryName::Open(const std::string& name, bool isRectangle) {
  if (Node* obj = Obj_.Get()) obj->SetActive(true);
  if (Text* text = Text_.Get()) text->SetText(name);
  // Switches off the strip's image and leaves its node active.
  if (UiImage* bg = BgImage_.Get()) bg->SetEnabled(isRectangle);
}

void UIVirirOsHeader::CategoryName::Close() {
  if (Node* obj = Obj_.Get()) obj->SetActive(false);
}

void UIVirirOsHeader::Setup() {
  // Setup closes the tab bar, the clock and the title, so a second run from OnStart would undo a
  // mode that a screen had already opened. The flag is raised even if children are missing, and
  // they are not searched for again.
  if (IsInitEnd_) return;
  IsInitEnd_ = true;
  Tab_.Reset(GetDeepChildComponent<UIDudaHeaderTab>("Tab_00"));
  if (UIDudaHeaderTab* tab = Tab_.Get()) tab->Close();
  TimeZone_.Reset(GetDeepChildComponent<UIHeaderTime>("Time_mask"));
  if (UIHeaderTime* time = TimeZone_.Get()) time->Close();
  ImageFrame_.Reset(GetDeepChildComponent<UiImage>("ImageFrame_T"));
  CategoryName_.Setup(GetDeepChildObject("CategoryName"));
  CategoryName_.Close();
  Brand_.Reset(GetDeepChildObject("Brand"));
}

// The phone's name sits in the upper left corner, where screens that lead back put their back
// and home buttons: it gives way to them.
void UIVirirOsHeader::OnLate() {
  Node* brand = Brand_.Get();
  if (!brand) return;
  const CornerButton* corners = CornerButton::Ins();
  using B = CornerButton::ButtonType;
  // With no corner button instance the brand counts as uncovered and is shown.
  const bool covered = corners && (corners->IsShown(B::Back) || corners->IsShown(B::Home));
  // Equal values mean the state is wrong: shown while covered, or hidden while free. SetActive is
  // thus called on a change and not every frame.
  if (brand->ActiveSelf() == covered) brand->SetActive(!covered);
}

UIDudaHeaderTab* UIVirirOsHeader::Tab() {
  Setup();
  return Tab_.Get();
}

UIHeaderTime* UIVirirOsHeader::TimeZone() {
  Setup();
  return TimeZone_.Get();
}

void UIVirirOsHeader::SetFrame(bool on) {
  if (UiImage* frame = ImageFrame_.Get()) frame->SetEnabled(on);
}

// Relies on the caller having run Setup; before that Tab_ is empty and nothing would open.
void UIVirirOsHeader::OpenOneTab(const std::string& name) {
  if (UIDudaHeaderTab* tab = Tab_.Get()) {
    tab->Open();
    tab->ClearAndCreatePanel(name);
  }
}

void UIVirirOsHeader::OpenTimeZone() {
  Setup();
  if (UIHeaderTime* time = TimeZone_.Get()) time->Open();
  if (UIDudaHeaderTab* tab = Tab_.Get()) tab->Close();
  CategoryName_.Close();
  SetFrame(true);
}

void UIVirirOsHeader::OpenCategoryName(const std::string& name, bool isRectangle) {
  Setup();
  if (UIHeaderTime* time = TimeZone_.Get()) time->Close();
  if (UIDudaHeaderTab* tab = Tab_.Get()) tab->Close();
  CategoryName_.Open(name, isRectangle);
  // Strip and frame exclude each other: a title on its strip turns the frame off, and a title
  // without the strip turns it on.
  SetFrame(!isRectangle);
}

void UIVirirOsHeader::OpenTimeZoneAndOneTab(const std::string& oneTabName) {
  Setup();
  if (UIHeaderTime* time = TimeZone_.Get()) time->Open();
  OpenOneTab(oneTabName);
  CategoryName_.Close();
  SetFrame(true);
}

void UIVirirOsHeader::OpenCategoryNameAndOneTab(const std::string& categoryName,
                                                const std::string& oneTabName) {
  Setup();
  if (UIHeaderTime* time = TimeZone_.Get()) time->Close();
  OpenOneTab(oneTabName);
  // The title goes without its strip here because the frame is on.
  CategoryName_.Open(categoryName, false);
  SetFrame(true);
}

void UIVirirOsHeader::Close() {
  Setup();
  if (UIHeaderTime* time = TimeZone_.Get()) time->Close();
  if (UIDudaHeaderTab* tab = Tab_.Get()) tab->Close();
  CategoryName_.Close();
  SetFrame(false);
}

}  // namespace virir
