/*
 * Keeps a panel's rows in step with what Rows() returns by rebuilding them at each opening. Init
 * finds the list and its template, Open refills the list through OpenPanel, and TopicList_
 * remembers the copies so that the next refill can remove them.
 */
#include "adventure/ui_map_list_panel.h"

#include "engine/ui/text.h"

namespace virir {

namespace {
// Depth first, with the node itself before its children, so the topmost Text on the earliest
// branch wins.
Text* FirstText(Node* node) {
  if (!node) return nullptr;
  if (Text* t = node->Get<Text>()) return t;
  for (size_t i = 0; i < node->ChildCount(); ++i)
    if (Text* t = FirstText(node->Child(i))) return t;
  return nullptr;
}
}  // namespace

// Runs on whichever comes first, the component's creation or the map's SetupAction, which can
// reach a panel whose node has not been created yet.
void UIMapListPanel::Init() {
  if (IsEndInit_) return;
  IsEndInit_ = true;
  ListParent_.Reset(GetDeepChildObject("panel/List/ListPanel"));
  TopicTemplate_.Reset(GetDeepChildObject("panel/List/ListPanel/Topic"));
  // Copies are switched on one by one in CreateTopicPanel; the template stays out of TopicList_,
  // so clearing the rows leaves it in place.
  if (Node* row = TopicTemplate_.Get()) row->SetActive(false);
  SetupParts();
}

void UIMapListPanel::SetupAction(std::function<void()> ok, std::function<void()> cancel) {
  Init();
  SetButtonActions(std::move(ok), std::move(cancel));
}

void UIMapListPanel::Open() {
  OpenPanel([this] {
    UpdateTopicPanel();
    if (UIMapICon* icon = MapIcon()) icon->SetIconAndEventIcon(Location_);
  });
}

void UIMapListPanel::UpdateTopicPanel() {
  DestroyTopicPanel();
  for (const std::string& row : Rows()) CreateTopicPanel(row);
}

Node* UIMapListPanel::CreateTopicPanel(const std::string& msg) {
  Node* parent = ListParent_.Get();
  Node* original = TopicTemplate_.Get();
  if (!parent || !original) return nullptr;
  Node* row = CreateFromTemplate(original, parent, false);
  if (!row) return nullptr;
  row->SetActive(true);
  TopicList_.emplace_back(row);
  // An empty message leaves the row with the template's own text.
  if (!msg.empty())
    if (Text* text = FirstText(row)) text->SetText(msg);
  return row;
}

void UIMapListPanel::DestroyTopicPanel() {
  for (Handle<Node>& row : TopicList_)
    if (Node* n = row.Get()) GetNode().GetWorld().Destroy(n);
  TopicList_.clear();
}

}  // namespace virir
