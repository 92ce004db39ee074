#pragma once
// The top half of the phone's status bar: its frame, the clock of the time of day, one tab bar
// and a category title on its own strip. Each screen picks one of the header's modes when it is
// entered; the mode stays until another screen picks another.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string>

namespace virir {

class Text;
class UiImage;
class UIDudaHeaderTab;
class UIHeaderTime;

class UIVirirOsHeader : public NodeComponent {
 public:
  /// The category title: the node "CategoryName" with its text and the strip behind it.
  class CategoryName {
   public:
    void Setup(Node* obj);
    void Open(const std::string& name, bool isRectangle);
    void Close();

   private:
    Handle<Node> Obj_;
    Handle<Text> Text_;
    Handle<UiImage> BgImage_;
  };

  static void Describe(Fields<UIVirirOsHeader>&) {}

  void Open() { GetNode().SetActive(true); }
  /// The clock alone.
  void OpenTimeZone();
  /// The title alone: on its strip, or on the header's frame.
  void OpenCategoryName(const std::string& name, bool isRectangle);
  void OpenTimeZoneAndOneTab(const std::string& oneTabName);
  void OpenCategoryNameAndOneTab(const std::string& categoryName, const std::string& oneTabName);
  /// Hides every part and the frame.
  void Close();

  UIDudaHeaderTab* Tab();
  UIHeaderTime* TimeZone();

 protected:
  void OnStart() override { Setup(); }
  /// After the screens have set the corner buttons for this frame.
  void OnLate() override;

 private:
  void Setup();
  void SetFrame(bool on);
  void OpenOneTab(const std::string& name);

  Handle<UIDudaHeaderTab> Tab_;
  Handle<UIHeaderTime> TimeZone_;
  CategoryName CategoryName_;
  Handle<UiImage> ImageFrame_;
  Handle<Node> Brand_;
  bool IsInitEnd_ = false;
};

}  // namespace virir
