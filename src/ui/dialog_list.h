#pragma once
// A queue of dialogs shown one after another, each when the one before has closed: the Dream menu
// announces stage results and rewards with it. A plain object that its owner steps each frame.

#include <functional>
#include <string>
#include <vector>

namespace virir {

class DialogList {
 public:
  struct DialogInfo {
    std::string id;
    std::function<void()> action;  // runs when the dialog's first button is pressed; may be empty
    std::string image;             // the picture of a "変動" row
    std::string text00;            // the main text's "{0}"
    std::string text01;            // and "{1}"
  };

  void Init();
  void AddDialog(std::string id, std::function<void()> action, std::string image,
                 std::string text00, std::string text01);
  /// Opens the next entry once no dialog is open, with the clear jingle.
  void Update();
  /// Every entry has been opened (the last one may still be on screen).
  bool isEndDialogList() const { return dialogIdx_ >= dialogList_.size(); }

 private:
  std::vector<DialogInfo> dialogList_;
  size_t dialogIdx_ = 0;
  // Bumped by Init, so that a dialog opened before the list was emptied runs no action.
  std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace virir
