// The still viewer on the cooked content, over the common screen: opening a still or an item
// picture, the zoom and its transitions, the banner, the back button's fade, closing by button and
// by back key, and the magnifier of an item dialog.

#include "collections/item_man.h"
#include "collections/still_controller.h"
#include "collections/ui_item_list.h"
#include "engine/render/gl_device.h"
#include "engine/render/gl_test_context.h"
#include "engine/render/image.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/ui/group.h"
#include "engine/ui/scroll_view.h"
#include "ui/common_screen.h"

#include <cmath>
#include <filesystem>

namespace virir::test {
namespace {

using State = StillController::State;

// Sets up the common screen with the viewer's prefab placed under a MainMenu node, and gives the
// tests short ways to touch it and read it. The viewer pointer stays null when the prefab does not
// load. The device and font are passed on to the screen; the logic tests leave them null.
struct Viewer {
  CommonScreen s;
  StillController* viewer = nullptr;

  explicit Viewer(Vec2 screen = {1080, 1920}, RenderDevice* device = nullptr,
                  std::shared_ptr<const Font> font = nullptr)
      : s(screen, device, std::move(font)) {
    auto t = s.engine.GetAssets().Load<Template>("Prefabs/UI/Common/StillViewer");
    // EXPECT and not ASSERT, since a fatal check returns from its function and cannot be used in a
    // constructor. The null check after it keeps a failed load from crashing here.
    EXPECT_TRUE(t);
    if (t) viewer = Instantiate(*t, s.world().CreateNode("MainMenu"))->Get<StillController>();
    s.corners->SetAction([] {}, nullptr, nullptr, [] {});
    s.Frames(2);
  }
  // Dereferences what Find returns, so the path has to exist in the prefab. Hidden parts are found
  // as well, which the checks for inactive panels rely on.
  Node& Part(const char* path) { return *viewer->GetNode().Find(path); }
  float StillScale() { return Part("StillPanel").LocalScale().x; }
  // A press and release at the middle of the default 1080 by 1920 screen. No frame is run, so
  // transitions and fades have not moved on until the test calls Frames.
  void Touch() {
    s.Push(InputEvent::Kind::Down, {540, 960});
    s.Push(InputEvent::Kind::Up, {540, 960});
  }
  // Judges the corner buttons by the disc image of the Back button; a button without that image
  // counts as not shown.
  bool CornersShown() {
    const UiImage* disc = s.Button(CornerButton::ButtonType::Back)->Get<UiImage>();
    return disc && disc->Enabled();
  }
};

TEST(StillViewer, OpensAStillOverEverythingAndClosesByTheBackKey) {
  Viewer v;
  ASSERT_NE(v.viewer, nullptr);
  EXPECT_FALSE(v.viewer->GetNode().ActiveSelf()) << "hidden until a picture opens";

  v.viewer->OpenStill({"st_z00", "ses_z00"}, false);
  v.s.Frames(1);
  // This is the scale a zoomed still takes on this screen; the zoom test finds the same 0.75 on
  // the StillPanel.
  EXPECT_FLOAT_EQ(v.viewer->SizeFitScale(), 0.75f) << "the 'zoom' of a portrait screen";
  EXPECT_TRUE(v.viewer->IsDispStill());
  EXPECT_TRUE(v.viewer->GetNode().ActiveSelf());
  EXPECT_TRUE(v.Part("StillPanel").ActiveSelf());
  EXPECT_FALSE(v.Part("Item").ActiveSelf());
  EXPECT_FALSE(v.Part("StillGet").ActiveSelf());
  // A still has an opaque backdrop, unlike an item picture, whose alpha is 240/255.
  EXPECT_FLOAT_EQ(v.Part("Image").Get<UiImage>()->GetColor().a, 1);
  EXPECT_FALSE(v.CornersShown());

  v.viewer->OpenItem("icon_badge");  // dropped while a picture shows
  EXPECT_TRUE(v.Part("StillPanel").ActiveSelf());

  v.s.Back();
  v.s.Frames(1);
  EXPECT_FALSE(v.viewer->IsDispStill());
  EXPECT_FALSE(v.viewer->GetNode().ActiveSelf());
  EXPECT_TRUE(v.CornersShown());
  // The whole list is compared, so closing gives a single effect, and neither opening the still
  // nor the dropped OpenItem adds one.
  EXPECT_EQ(v.s.Effects(), std::vector<std::string>{"207"});
}

TEST(StillViewer, ATouchZoomsAndTheNextReturnsTouchesInTransitionAreIgnored) {
  Viewer v;
  v.viewer->OpenStill({"st_z00", "ses_z00"}, false);
  v.s.Frames(1);
  EXPECT_EQ(v.viewer->CurrentState(), State::Wait);
  v.s.Push(InputEvent::Kind::Down, {540, 960});
  // The press alone starts the transition; the release that follows must not count as a second
  // touch.
  EXPECT_EQ(v.viewer->CurrentState(), State::WaitToZoom);
  v.s.Push(InputEvent::Kind::Up, {540, 960});
  v.Touch();  // within the 0.1 s
  // Thirty frames make a second here, so the 0.1 s transition takes three and the fourth makes
  // sure it is over. Had the touch during the transition been accepted, the state would not have
  // settled in Zoom.
  v.s.Frames(4);
  EXPECT_EQ(v.viewer->CurrentState(), State::Zoom);
  EXPECT_FLOAT_EQ(v.StillScale(), 0.75f);
  v.Touch();
  v.s.Frames(4);
  EXPECT_EQ(v.viewer->CurrentState(), State::Wait);
  EXPECT_FLOAT_EQ(v.StillScale(), 1);

  // Closed while zoomed, the next picture opens at its own size.
  v.Touch();
  v.s.Frames(4);
  // The viewer is closed and opened again with no frame between, so the state and the scale must
  // be put back by those calls themselves and cannot wait for an update.
  v.viewer->OnBack();
  v.viewer->OpenStill("ses_z01");
  EXPECT_EQ(v.viewer->CurrentState(), State::Wait);
  EXPECT_FLOAT_EQ(v.StillScale(), 1);
}

TEST(StillViewer, AnItemPictureIsNeverZoomedAndLetsTheScreenShowThrough) {
  Viewer v;
  v.viewer->OpenItem("icon_badge");
  v.s.Frames(1);
  EXPECT_TRUE(v.Part("Item").ActiveSelf());
  EXPECT_FALSE(v.Part("StillPanel").ActiveSelf());
  EXPECT_NEAR(v.Part("Image").Get<UiImage>()->GetColor().a, 240.f / 255, 1e-6);
  v.Touch();
  // Five frames are longer than the 0.1 s a zoom needs, so a zoom started by mistake would show in
  // the scale.
  v.s.Frames(5);
  EXPECT_FLOAT_EQ(v.Part("Item").LocalScale().x, 1);
}

TEST(StillViewer, TheBannerRunsItsCourseWhateverTheTouches) {
  Viewer v;
  v.viewer->OpenStill({"st_z00", "ses_z00"}, true);
  v.s.Frames(1);
  EXPECT_TRUE(v.Part("StillGet").ActiveSelf());
  // Half a second for the entrance; after it the banner stands in its Wait state.
  v.s.Frames(15);  // the entrance
  EXPECT_EQ(v.viewer->Banner()->Current(), StillController::StillGet::State::Wait);
  v.Touch();  // zooms, but the banner waits on
  EXPECT_EQ(v.viewer->Banner()->Current(), StillController::StillGet::State::Wait);
  // Three more seconds carry the banner from Wait to Close. The touch before it has not shortened
  // the wait.
  v.s.Frames(90);
  EXPECT_EQ(v.viewer->Banner()->Current(), StillController::StillGet::State::Close);
  v.s.Frames(20);
  EXPECT_FALSE(v.Part("StillGet").ActiveSelf());
  // The end of the banner hides the banner alone; the still goes on showing.
  EXPECT_TRUE(v.viewer->IsDispStill());
}

TEST(StillViewer, TheBackButtonFadesAwayAndComesBackWithATouch) {
  Viewer v;
  v.viewer->OpenStill("ses_z00");
  Group* fade = v.Part("MessageHome").Get<Group>();
  ASSERT_NE(fade, nullptr);
  v.s.Frames(10);
  EXPECT_FLOAT_EQ(fade->Alpha(), 1);
  // With the 10 frames before, 120 have run. The 2.5 s shown and the 1 s fade take 75 + 30 = 105,
  // so the fade is over with 15 to spare.
  v.s.Frames(75 + 35);  // 2.5 s shown, then the 1 s fade
  EXPECT_LT(fade->Alpha(), 0.05f);
  // Faded out, the button must not take presses either, or an unseen button would close the
  // picture.
  EXPECT_FALSE(fade->Interactable());
  v.Touch();
  v.s.Frames(10);
  EXPECT_FLOAT_EQ(fade->Alpha(), 1);
  EXPECT_TRUE(fade->Interactable());
  // Its button closes the viewer as the back key does.
  v.viewer->GetNode().Find("MessageHome")->Get<UIButton>()->Action();
  v.s.Frames(1);
  EXPECT_FALSE(v.viewer->GetNode().ActiveSelf());
}

TEST(StillViewer, ClosesWhenShownEvenWithItsFlagCleared) {
  Viewer v;
  v.viewer->OpenStill("ses_z00");
  v.s.Frames(1);
  v.viewer->SetFalseDispStillFlag();  // as the messenger does when its time line starts
  EXPECT_TRUE(v.viewer->GetNode().ActiveSelf()) << "the flag alone changes";
  // The flag is already false here. Closing must therefore go by whether the viewer is shown; if
  // it went by IsDispStill, the viewer would stay open with the corner buttons hidden.
  v.s.Back();
  v.s.Frames(1);
  EXPECT_FALSE(v.viewer->GetNode().ActiveSelf());
  EXPECT_TRUE(v.CornersShown());
  // Hidden, the back key is not the viewer's: nothing sounds from it.
  v.s.Frames(30);
  v.s.Back();
  EXPECT_FALSE(v.viewer->GetNode().ActiveSelf());
}

TEST(StillViewer, TheMagnifierOpensTheItemsPictureAndRefusesAnIconOfNoItem) {
  Viewer v;
  ItemMan* items = v.s.world().CreateNode("ItemMan")->Add<ItemMan>();
  items->OnTriggerInitialize();
  // The argument is an icon's id, looked up in the item table just loaded. With no item behind it
  // the call returns false and leaves the viewer hidden.
  EXPECT_FALSE(v.viewer->OpenItemPicture("icon_nothing"));
  EXPECT_FALSE(v.viewer->GetNode().ActiveSelf());
  v.s.errors.clear();
  ASSERT_TRUE(v.viewer->OpenItemPicture("item_ID_adge"));  // no picture of its own: its icon
  EXPECT_TRUE(v.Part("Item").ActiveSelf());
  // The refusal comes from the picture already showing, since the same icon was accepted a moment
  // ago.
  EXPECT_FALSE(v.viewer->OpenItemPicture("item_ID_adge")) << "one picture at a time";
}

TEST(ItemList, BuildsOnePanelAnEntryOrThePlaceholderAndHoldsStillUnderTheViewer) {
  Viewer v;
  auto t = v.s.engine.GetAssets().Load<Template>("Prefabs/UI/Common/ItemList");
  ASSERT_TRUE(t) << testing::PrintToString(v.s.errors);
  auto* list = Instantiate(*t, v.s.world().CreateNode("Gallery"))->Get<UIItemList>();
  ASSERT_NE(list, nullptr);
  list->Open(true);
  // An empty list shows the LockedItem placeholder in place of panels; the filled list below hides
  // it again.
  list->CreateItemList({});
  v.s.Frames(1);
  EXPECT_TRUE(list->GetNode().Find("LockedItem")->ActiveSelf());
  EXPECT_TRUE(list->Panels().empty());

  std::vector<std::string> pressed;
  std::vector<UIItemParam> params;
  // The ids are deliberately out of alphabetical order, so the check on the names shows that
  // panels follow the order given and are not sorted.
  for (const char* id : {"it_c", "it_a", "it_b"}) {
    ItemMan::ItemData d;
    d.ID = id;
    d.Name = std::string("名") + id;
    d.HaveCount = 2;
    d.ItemType = ItemMan::PossesNum::One;
    // The callback holds pressed by reference; pressed is declared before params and so outlives
    // it.
    params.push_back(
        UIItemParam::Convert(d, [&](const ItemMan::ItemData& i) { pressed.push_back(i.ID); }));
  }
  // Two are held, but a One item shows a maximum of 1, the same split between count and shown
  // maximum as in the store.
  EXPECT_EQ(params[0].Max, 1);
  EXPECT_TRUE(params[0].IsNew);
  list->CreateItemList(params);
  list->CreateItemList(params);  // rebuilt, not added to
  v.s.Frames(2);
  EXPECT_FALSE(list->GetNode().Find("LockedItem")->ActiveSelf());
  // Two builds from the same three entries must leave 3 panels, not 6.
  ASSERT_EQ(list->Panels().size(), 3u);
  Node* grid = list->GetNode().Find("ItemList/panel/ListPanel00");
  std::vector<std::string> names;
  // The grid also holds the hidden template that panels are made from, so inactive children are
  // skipped.
  for (const auto& child : grid->Children())
    if (child->ActiveSelf()) names.push_back(child->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Item_it_c", "Item_it_a", "Item_it_b"}));
  EXPECT_FALSE(grid->Find("ItemIcon")->ActiveSelf()) << "the template stays hidden";

  list->ClearNew("it_a");
  EXPECT_FALSE(grid->Find("Item_it_a/IconImage/Icon_New")->ActiveSelf());
  EXPECT_TRUE(grid->Find("Item_it_b/IconImage/Icon_New")->ActiveSelf());
  grid->Find("Item_it_b")->Get<UIButton>()->Action();
  EXPECT_EQ(pressed, std::vector<std::string>{"it_b"});

  auto* scroll = list->GetNode().Find("ItemList")->Get<ScrollView>();
  v.s.Frames(1);
  EXPECT_TRUE(scroll->Enabled());
  v.viewer->OpenStill("ses_z00");
  // The list takes up the viewer's state during a frame, so one has to run after opening and again
  // after closing before the scroll view is checked.
  v.s.Frames(1);
  EXPECT_FALSE(scroll->Enabled()) << "the list holds still under the viewer";
  v.viewer->OnBack();
  v.s.Frames(1);
  EXPECT_TRUE(scroll->Enabled());
}

// Draws a still with its banner over the common screen with the real renderer, for a person to
// look at: build/<preset>/shots/still_viewer.png. The town's picture stands in for a still.
TEST(StillViewerShot, DrawsAStillWithItsBanner) {
  VIRIR_REQUIRE_GL();
  auto created = GlDevice::Create();
  ASSERT_TRUE(created.device) << created.error;
  created.device->SetVisible(false);
  const auto face = FontFace::FromFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                       "Noto Sans CJK TC");
  ASSERT_TRUE(face.face) << face.error;
  // created is declared before v, so the device outlives the engine that draws through the raw
  // pointer.
  Viewer v({1080, 1920}, created.device.get(), std::make_shared<Font>(face.face, nullptr));
  v.viewer->OpenStill({"st_z00", "ses_z00"}, true);
  // Set after OpenStill, so that opening the still cannot put its own sprite over this one.
  v.Part("StillPanel")
      .Get<UiImage>()
      ->SetSprite(v.s.engine.GetAssets().Load<Sprite>("Textures/Images/BG/bg_coast_dusk"));
  // One second: past the banner's entrance of about 15 frames and well before it closes, so the
  // banner stands in the shot.
  v.s.Frames(30);
  auto image = v.s.engine.GetPresenter().Shot();
  ASSERT_TRUE(image);
  const std::string dir = std::string(VIRIR_SHOTS_DIR);
  std::filesystem::create_directories(dir);
  std::string error;
  EXPECT_TRUE(WritePng(*image, dir + "/still_viewer.png", &error)) << error;
}

}  // namespace
}  // namespace virir::test
