/*
 * Connects the UI to the engine in two separate steps. RegisterUiComponents ties content names to
 * component types, and InstallUi gives one world the systems that make those components work.
 * Within a frame, input comes first, layout then settles the rectangles, and drawing reads them.
 */
#include "engine/ui/ui.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/column_layout.h"
#include "engine/ui/event_system.h"
#include "engine/ui/fit_to_content.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/group.h"
#include "engine/ui/layout_size.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/row_layout.h"
#include "engine/ui/scale_to_screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/submit_key.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/texture_image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_context.h"
#include "engine/ui/ui_draw_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace virir {

// The second type argument names the C++ base class, as with Toggle and Control. Each base is
// registered above the types that name it; keep that order when adding a type.
void RegisterUiComponents(ComponentRegistry& r) {
  constexpr auto kEngine = ComponentKind::Engine;
  constexpr auto kWidget = ComponentKind::Widget;
  r.Add<UiRect>("UiRect", kEngine);
  r.Add<Canvas>("Canvas", kEngine);
  r.Add<ScaleToScreen>("ScaleToScreen", kEngine);
  // The one type here with a kind of its own, neither engine nor widget.
  r.Add<Raycaster>("Raycaster", ComponentKind::Raycaster);
  r.Add<Group>("Group", kEngine);
  r.Add<Graphic>("Graphic", kEngine);
  r.Add<UiImage, Graphic>("UiImage", kEngine);
  r.Add<TextureImage, Graphic>("TextureImage", kEngine);
  r.Add<Text, Graphic>("Text", kEngine);
  r.Add<Mask>("Mask", kEngine);
  r.Add<RectMask>("RectMask", kEngine);
  r.Add<Control>("Control", kWidget);
  r.Add<Button, Control>("Button", kWidget);
  r.Add<Toggle, Control>("Toggle", kWidget);
  r.Add<ToggleGroup>("ToggleGroup", kWidget);
  r.Add<Slider, Control>("Slider", kWidget);
  r.Add<Scrollbar, Control>("Scrollbar", kWidget);
  r.Add<TextField, Control>("TextField", kWidget);
  r.Add<ScrollView>("ScrollView", kWidget);
  r.Add<SubmitKey>("SubmitKey", kWidget);
  r.Add<LineLayout>("LineLayout", kEngine);
  r.Add<RowLayout, LineLayout>("RowLayout", kEngine);
  r.Add<ColumnLayout, LineLayout>("ColumnLayout", kEngine);
  r.Add<GridLayout>("GridLayout", kEngine);
  r.Add<LayoutSize>("LayoutSize", kEngine);
  r.Add<FitToContent>("FitToContent", kEngine);
}

void InstallUi(World& world, std::shared_ptr<TextEngine> text) {
  // The context takes over this reference to the text engine; given null, its Text() falls back to
  // its own block engine. It is added ahead of EventSystem, which shares its phase.
  world.AddSystem<UiContext>(Phase::Input, std::move(text));
  world.AddSystem<EventSystem>(Phase::Input);
  world.AddSystem<LayoutSystem>(Phase::Layout);
  // Drawing has to follow layout, because the painter turns each element's current rectangle into
  // screen positions.
  world.AddSystem<UiDrawSystem>(Phase::Draw);
}

}  // namespace virir
