#include "app/key_panel_view.h"

#include "app/key_button.h"
#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scale_to_screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "platform/key_panel.h"

#include <algorithm>

namespace virir {

namespace {

constexpr Color Rgb(uint32_t rgb) {
  return {float((rgb >> 16) & 0xFF) / 255, float((rgb >> 8) & 0xFF) / 255, float(rgb & 0xFF) / 255,
          1};
}
constexpr Color kInk = Rgb(0x1B2440);

// Canvas units; the canvas is 1080 wide. The key pictures carry their own shadow margin (8 a side,
// 4 above and 11 below, at the half size they are drawn at), which also makes the gap between two
// keys: so the rows start 8 inside the screen's margin of 40, and the keys' rectangles touch.
constexpr float kCanvasWidth = 1080;
constexpr float kSide = 32;
constexpr float kTop = 36, kBottom = 36;
constexpr float kKeyHeight = 130;  // the key itself is 115 of it
constexpr float kFontSize = 46;
constexpr float kKeyLeft = 8, kKeyBelow = 11, kKeyRight = 8, kKeyAbove = 4;
// The panel picture's paper lies 32 inside its sides and 24 below its top; its bottom corners go
// off screen.
constexpr float kPaperSide = 32, kPaperTop = 24, kPaperBelow = 96;

// The kit's pill buttons at half their border and margins: the keys' corners are smaller than a
// button's, and the shadow smaller with them.
std::shared_ptr<const Sprite> Half(std::shared_ptr<const Sprite> s) {
  if (!s) return nullptr;
  auto half = std::make_shared<Sprite>(*s);
  half->pixels_per_unit = (s->pixels_per_unit > 0 ? s->pixels_per_unit : 1) * 2;
  return half;
}

UiRect* AddRect(Node& node, Vec2 anchor_min, Vec2 anchor_max, Vec2 offset_min, Vec2 offset_max) {
  auto* rect = node.Add<UiRect>();
  rect->SetAnchors(anchor_min, anchor_max);
  rect->SetOffsetMin(offset_min);
  rect->SetOffsetMax(offset_max);
  return rect;
}

}  // namespace

KeyPanelView* KeyPanelView::Create(World& world) {
  Node* root = world.CreateNode("KeyPanel");
  root->KeepAcrossLoads();
  root->Add<UiRect>();
  root->Add<Canvas>()->SetSortOrder(kSortOrder);
  root->Add<ScaleToScreen>();  // 1080 x 1920, by the width
  root->Add<Raycaster>();
  return root->Add<KeyPanelView>();
}

void KeyPanelView::OnCreate() { Build(); }

void KeyPanelView::Build() {
  World& world = GetNode().GetWorld();
  Assets* assets = Assets::Of(world);
  auto picture = [assets](const char* name) -> std::shared_ptr<const Sprite> {
    return assets ? assets->Load<Sprite>(std::string("Textures/UI/") + name) : nullptr;
  };

  const auto& rows = KeyPanel::Rows();
  height_ = kTop + float(rows.size()) * kKeyHeight + kBottom;
  Node* sheet = world.CreateNode("Sheet", &GetNode());
  auto* rect = sheet->Add<UiRect>();
  rect->SetAnchors({0, 0}, {1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetSizeDelta({0, height_});
  sheet_.Reset(sheet);
  sheet_rect_.Reset(rect);

  // The paper takes the taps that miss a key, so that none falls through to the scene.
  Node* paper = world.CreateNode("Paper", sheet);
  AddRect(*paper, {0, 0}, {1, 1}, {-kPaperSide, -kPaperBelow}, {kPaperSide, kPaperTop});
  auto* paper_image = paper->Add<UiImage>();
  paper_image->SetSprite(picture("T_UI_panel"));
  paper_image->SetType(ImageType::Sliced);

  const KeyButton::Look plain{Half(picture("T_UI_button_secondary_pressed")),
                              Half(picture("T_UI_button_secondary_disabled"))};
  const KeyButton::Look accent{Half(picture("T_UI_button_primary_pressed")),
                               Half(picture("T_UI_button_primary_disabled"))};
  const auto plain_rest = Half(picture("T_UI_button_secondary"));
  const auto accent_rest = Half(picture("T_UI_button_primary"));

  const float unit = (kCanvasWidth - 2 * kSide) / KeyPanel::kRowWidth;
  for (size_t r = 0; r < rows.size(); ++r) {
    Node* row = world.CreateNode("Row" + std::to_string(r + 1), sheet);
    const float top = kTop + float(r) * kKeyHeight;
    AddRect(*row, {0, 1}, {1, 1}, {0, -top - kKeyHeight}, {0, -top});
    float x = kSide;
    for (const PanelKey& key : rows[r]) {
      const bool done = key.kind == PanelKeyKind::Done;
      Node* node = world.CreateNode(key.text, row);
      const float width = key.width * unit;
      AddRect(*node, {0, 0}, {0, 1}, {x, 0}, {x + width, 0});
      x += width;
      auto* image = node->Add<UiImage>();
      image->SetSprite(done ? accent_rest : plain_rest);
      image->SetType(ImageType::Sliced);
      auto* button = node->Add<KeyButton>();
      button->SetLook(done ? accent : plain);
      button->on_click.Add(
          [this, kind = key.kind, text = key.text] {
            GetNode().GetWorld().GetInput().PressKey(kind, text);
          },
          this);

      Node* label = world.CreateNode("Label", node);
      UiRect* label_rect =
          AddRect(*label, {0, 0}, {1, 1}, {kKeyLeft, kKeyBelow}, {-kKeyRight, -kKeyAbove});
      auto* text = label->Add<Text>();
      text->SetText(key.text);
      text->SetFontSize(kFontSize);
      text->SetAlignment(Alignment::Center);
      text->SetWrap(false);
      text->SetColor(kInk);
      text->SetRaycastTarget(false);
      button->SetLabel(label_rect);
    }
  }
  // A key that moves under the finger between its press and its release would take neither, or
  // the wrong one: while the sheet slides, a clear cover over the keys takes the taps instead.
  Node* cover = world.CreateNode("Cover", sheet);
  AddRect(*cover, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  cover->Add<UiImage>()->SetColor(Color::Clear());
  cover_.Reset(cover);

  Place();
  sheet->SetActive(false);
}

void KeyPanelView::Place() {
  UiRect* rect = sheet_rect_.Get();
  if (!rect) return;
  // Hidden, the sheet and the shadow above it are just below the screen.
  const float hidden = -(height_ + kPaperTop + 8);
  const float y = hidden * (1 - ApplyEase(Ease::OutCubic, shown_));
  if (rect->AnchoredPosition().y != y) rect->SetAnchoredPosition({0, y});
}

void KeyPanelView::OnLate() {
  World& world = GetNode().GetWorld();
  const bool open = world.GetInput().Keyboard().visible;
  const float step = world.GetTime().delta / kSlideSeconds;
  const float shown = std::clamp(shown_ + (open ? step : -step), 0.0f, 1.0f);
  Node* sheet = sheet_.Get();
  Node* cover = cover_.Get();
  if (!sheet || !cover || (shown == shown_ && sheet->ActiveSelf() == (shown > 0))) return;
  shown_ = shown;
  Place();
  sheet->SetActive(shown_ > 0);
  cover->SetActive(!(open && shown_ == 1));
}

}  // namespace virir
