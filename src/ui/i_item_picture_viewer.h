#pragma once
// What the magnifier of a picture dialog asks of the full-screen viewer and the item tables, which
// live further down the folder order and implement this. Found as a service; while there is none,
// the magnifier opens nothing.

#include <string_view>

namespace virir {

class IItemPictureViewer {
 public:
  virtual ~IItemPictureViewer() = default;
  /// Opens the viewer on the picture of the item whose icon is `icon_id`: its still, its cut-in
  /// or its icon, as its gallery row says. False when nothing opened (no such item, or the viewer
  /// is open already); the viewer switches the dialog layer's input on again when it closes.
  virtual bool OpenItemPicture(std::string_view icon_id) = 0;
};

}  // namespace virir
