#pragma once
// A map panel that also lists what the place offers today, one row per entry, made from a row
// template that the panel keeps hidden. The general shop's goods panel and the cafeteria's menu
// panel differ only in their place and in the rows they list.

#include "adventure/ui_map_panel_base.h"

#include <string>
#include <vector>

namespace virir {

class UIMapListPanel : public UIMapPanelBase {
 public:
  void SetupAction(std::function<void()> ok, std::function<void()> cancel);
  void Open();
  void Close() { ClosePanel(); }
  /// The rows shown now.
  size_t RowCount() const { return TopicList_.size(); }

 protected:
  explicit UIMapListPanel(UIDef::Location location) : Location_(location) {}
  void OnCreate() override { Init(); }
  /// Today's rows, each its whole text.
  virtual std::vector<std::string> Rows() const = 0;

 private:
  void Init();
  void UpdateTopicPanel();
  Node* CreateTopicPanel(const std::string& msg);
  void DestroyTopicPanel();

  const UIDef::Location Location_;
  Handle<Node> ListParent_;
  Handle<Node> TopicTemplate_;
  std::vector<Handle<Node>> TopicList_;
  bool IsEndInit_ = false;
};

}  // namespace virir
