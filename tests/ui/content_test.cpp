// The UI texts and the colour table as the build cooks them, read through the game's own
// readers: every key that code or content names has a text, no cell holds a comma, and the
// game's face has every glyph the texts show.

#include "cooked_game.h"
#include "core/table_text.h"
#include "core/text_asset_utility.h"
#include "engine/text/font_face.h"
#include "engine/text/utf.h"
#include "flow/color_define.h"
#include "ui/color_man.h"
#include "ui/localization.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace virir::test {
namespace {

// The keys that the screens look up, by the class that looks them up; those of the screens that
// are not written yet are listed here so that their texts are there when they come.
const std::vector<std::string> kScreenKeys = {
    // map places and content kinds
    "yxk_cs_location_myroom", "yxk_cs_location_shop", "yxk_cs_location_park",
    "yxk_cs_location_cafe", "yxk_cs_location_cafeteria", "yxk_cs_location_farm",
    "yxk_cs_location_library", "yxk_cs_location_loadmaster", "yxk_cs_location_beach",
    "yxk_cs_location_woodarea", "yxk_cs_location_landfills", "yxk_cs_location_windCape",
    "yxk_cs_TitleSystem_catecory_01", "yxk_ui_UIDef_ContentType_ExtraVisitation",
    "yxk_ui_UIDef_ContentType_MemorialVisitation", "yxk_ui_UIDef_ContentType_SpecialVisitation",
    "yxk_ui_UIDef_ContentType_Accessory", "yxk_ui_UIDef_ContentType_TelephoneEvent",
    // tag replacement; the nicknames are numbered
    "yxk_cs_TextReplace_san", "yxk_cs_TextReplace_jam", "yxk_cs_textReplace_zududi1",
    "yxk_cs_textReplace_zududi2", "yxk_cs_textReplace_zududi3", "yxk_cs_textReplace_zududi4",
    "yxk_cs_textReplace_zududi5", "yxk_cs_textReplace_zududi6", "yxk_cs_textReplace_duv1",
    "yxk_cs_textReplace_duv2", "yxk_cs_textReplace_duv3", "yxk_cs_textReplace_duv4",
    "yxk_cs_textReplace_duv5", "yxk_cs_textReplace_EarRingFlag", "yxk_cs_textReplace_PierceFlag",
    // phone shell, monitoring, messenger
    "yxk_cs_GenericDudaController_duda", "yxk_cs_GiftSystem_text",
    "yxk_cs_MessageQuestClearStamp_clear", "yxk_cs_MessageQuestClearStamp_stillget",
    "yxk_cs_MessageQuestClearStamp_stillshow", "yxk_mainmenu_message_list_normal",
    "yxk_mainmenu_message_list_murmur", "yxk_mainmenu_message_list_quest", "yxk_title_detail_stroy",
    "yxk_mainmenu_message_mypanel_unread",
    // adventure
    "yxk_cs_AdvShopController_text01", "yxk_cs_AdvShopController_text02",
    "yxk_cs_UIAdventureNameInputDialog01_san", "yxk_cs_UIMapPanel_go", "yxk_ui_Dialog_Shop1_Text02",
    // gallery
    "yxk_mainmenu_menu_gallery", "yxk_ui_SelectContentsUI_Btn_02", "yxk_ui_SelectContentsUI_Btn_03",
    "yxk_ui_shop_selectContent_panelTop_Btn4", "yxk_cs_GalleryVisit_text",
    "yxk_cs_GalleryVisit_text_01", "yxk_cs_GalleryVisit_text_02",
    "yxk_cs_sysyem_gallery_categoly_prologue", "yxk_cs_sysyem_gallery_categoly_episode",
    "yxk_cs_sysyem_gallery_categoly_ending", "yxk_cs_UIGalleryTelephone_Name1",
    "yxk_cs_UIGalleryTelephone_Name2", "yxk_cs_UIGalleryTelephoneCalling_income",
    "yxk_cs_UIGalleryTelephoneCalling_talking", "yxk_cs_UIGalleryTelephoneCalling_calling",
    "yxk_cs_UIGalleryTelephoneMenuItem_episode3", "yxk_cs_UishopInfo_text",
    // boot and title
    "yxk_cs_OBBLoadSystem_permission_text1", "yxk_cs_OBBLoadSystem_permission_text2",
    "yxk_cs_OBBLoadSystem_permission_text3", "yxk_cs_OBBLoadSystem_permission_text4",
    "yxk_cs_OBBLoadSystem_Reclaim_text1", "yxk_cs_OBBLoadSystem_Reclaim_text2",
    "yxk_cs_OBBLoadSystem_Reclaim_text3", "yxk_cs_OBBLoadSystem_Confirmation_text1",
    "yxk_cs_OBBLoadSystem_Confirmation_text2", "yxk_cs_OBBLoadSystem_Confirmation_text3",
    "yxk_cs_OBBLoadSystem_Confirmation_text4", "yxk_cs_OBBLoadSystem_Error_text1",
    "yxk_cs_OBBLoadSystem_Error_text2", "yxk_cs_OBBLoadSystem_Error_text3",
    "yxk_cs_OBBLoadSystem_Error_text4", "yxk_cs_TitleSystem_header",
    "yxk_cs_UiTitleEpisodeLoadItem_header", "yxk_cs_UiTitleEpisodeLoadItem_end",
    "yxk_cs_UiTitleEpisodeLoadList_backfile", "yxk_cs_UiTitleEpisodeLoadList_charaname_01",
    "yxk_cs_UiTitleEpisodeLoadList_charaname_02"};

// Every whole key written in the sources (a literal of its own) and the content (a label's key):
// keys built from a prefix and a number are listed above.
std::set<std::string> KeysNamedIn(const std::filesystem::path& root) {
  static const std::regex key(R"((?:"|mKey: *)(yxk_\w*[A-Za-z0-9])(?:"|\s|,|\}|$))");
  std::set<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h" && ext != ".yaml") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    for (auto it = std::sregex_iterator(text.begin(), text.end(), key);
         it != std::sregex_iterator(); ++it)
      keys.insert((*it)[1].str());
  }
  return keys;
}

TEST(UiTextContent, EveryKeyThatCodeOrContentNamesHasAText) {
  CookedGame g;
  std::set<std::string> keys(kScreenKeys.begin(), kScreenKeys.end());
  EXPECT_EQ(keys.size(), 86u);
  keys.merge(KeysNamedIn(VIRIR_SOURCE_DIR "/src"));
  keys.merge(KeysNamedIn(VIRIR_SOURCE_DIR "/data"));
  localization& texts = localization::GetInstance();
  for (const std::string& k : keys) EXPECT_NE(texts.getKey(k), k) << "no text for " << k;
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(UiTextContent, EveryRowHasThreeCellsAndTheGameFaceHasEveryGlyph) {
  CookedGame g;
  const auto face = FontFace::FromFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                       "Noto Sans CJK TC");
  ASSERT_TRUE(face) << face.error;
  const std::unique_ptr<ByteStream> stream = TextAssetUtility::OpenStream(localization::path);
  ASSERT_NE(stream, nullptr);
  TextLineReader reader(stream->Bytes());
  std::string line;
  std::set<std::string> keys;
  while (reader.ReadLine(line)) {
    const std::string where = "line " + std::to_string(reader.LineNumber());
    const std::vector<std::string> cells = TableText::SplitCells(line);
    // A fourth cell is a comma in a text, which the reader would cut there.
    ASSERT_EQ(cells.size(), 3u) << where << ": " << line;
    EXPECT_TRUE(keys.insert(cells[0]).second) << where << ": " << cells[0] << " again";
    EXPECT_FALSE(cells[2].empty()) << where;
    for (char32_t c : DecodeUtf8(cells[2]))
      EXPECT_TRUE(face.face->HasCodePoint(c))
          << where << ": the face lacks U+" << std::hex << uint32_t(c) << " in " << cells[2];
  }
  EXPECT_GE(keys.size(), 86u);
}

TEST(ColorTableContent, HoldsEveryNamedColourInOrder) {
  CookedGame g;
  const ColorDataBase& db = ColorMan::Get().DB();
  ASSERT_EQ(db.DataBase.size(), size_t(ColorDefine::kCount));
  for (int i = 0; i < ColorDefine::kCount; ++i)
    EXPECT_EQ(db.DataBase[size_t(i)].name, EnumName(ColorDefine::Define(i))) << i;
  EXPECT_EQ(ColorMan::Get().GetStringHEX(ColorDefine::Define::fadeblack), "101733FF");
  EXPECT_EQ(ColorMan::Get().GetStringHEX(ColorDefine::Define::fadewhite), "FBF7F0FF");
  EXPECT_EQ(g.LoggedError(), "");
}

}  // namespace
}  // namespace virir::test
