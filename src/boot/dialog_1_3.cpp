/*
 * Fills one window with the texts and the action of the case at hand, and leaves its motion to
 * BootWindow. Init comes before each Open, because the window keeps what the last Init wrote. A
 * missing button or text is passed over, and the rest is still filled in.
 */
#include "boot/dialog_1_3.h"

#include "core/node_extensions.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/localization.h"

#include <array>
#include <vector>

namespace virir {

namespace {

// Keys into the text table, not the words shown.
struct Texts {
  std::string_view title;
  std::vector<std::string_view> body;  // joined by line breaks
};

// The entries stand in the order of Type, whose value is the index: Error is 3 and takes the
// fourth. A new type needs its entry at the same place.
const Texts& TextsOf(Dialog_1_3::Type type) {
  static const std::array<Texts, 4> texts = {{
      {"yxk_cs_OBBLoadSystem_permission_text1",
       {"yxk_cs_OBBLoadSystem_permission_text2", "yxk_cs_OBBLoadSystem_permission_text3",
        "yxk_cs_OBBLoadSystem_permission_text4"}},
      {"yxk_cs_OBBLoadSystem_Reclaim_text1",
       {"yxk_cs_OBBLoadSystem_Reclaim_text2", "yxk_cs_OBBLoadSystem_Reclaim_text3"}},
      {"yxk_cs_OBBLoadSystem_Confirmation_text1",
       {"yxk_cs_OBBLoadSystem_Confirmation_text2", "yxk_cs_OBBLoadSystem_Confirmation_text3",
        "yxk_cs_OBBLoadSystem_Confirmation_text4"}},
      {"yxk_cs_OBBLoadSystem_Error_text1",
       {"yxk_cs_OBBLoadSystem_Error_text2", "yxk_cs_OBBLoadSystem_Error_text3",
        "yxk_cs_OBBLoadSystem_Error_text4"}},
  }};
  return texts[size_t(type)];
}

}  // namespace

Dialog_1_3::Dialog_1_3(std::shared_ptr<BootWindow::Shared> shared)
    : window_(std::move(shared), kDialogPath, "Window") {}

void Dialog_1_3::Init(Node& root, std::function<void()> action, Type type) {
  window_.Find(root);
  Node* dialog = window_.Dialog();
  if (!dialog) return;
  if (auto* ok = NodeExtensions::GetDeepChildComponent<Button>(dialog, kOkPath)) {
    // Wrappers can share this button, so without the clearing a press would also run the action of
    // an earlier Init.
    ok->on_click.RemoveAll();
    ok->on_click.Add([action = std::move(action)] {
      if (action) action();
    });
  }
  localization& texts = localization::GetInstance();
  const Texts& keys = TextsOf(type);
  if (auto* title = NodeExtensions::GetDeepChildComponent<Text>(dialog, "Window/Title/Text00"))
    title->SetText(texts.getKey(keys.title));
  if (auto* body =
          NodeExtensions::GetDeepChildComponent<Text>(dialog, "Window/TextAreaSet_1/Text_1")) {
    std::string joined;
    for (std::string_view key : keys.body) {
      // The break goes in front of a line: three texts give two breaks, and an empty first one
      // gives no blank line on top.
      if (!joined.empty()) joined += '\n';
      joined += texts.getKey(key);
    }
    body->SetText(std::move(joined));
  }
}

void Dialog_1_3::Open() { window_.Open(); }

void Dialog_1_3::Close() {
  if (Node* dialog = window_.Dialog())
    if (auto* ok = NodeExtensions::GetDeepChildComponent<Animator>(dialog, kOkPath))
      ok->Play("Normal", 0, 0.f);
  window_.Close();
}

void Dialog_1_3::update() { window_.Update(); }

}  // namespace virir
