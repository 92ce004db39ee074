// The title's backup list in the real game: the backups a new game's records were copied into
// are listed after a restart, asked about three times, restored, and the later ones deleted; a
// restore that fails deletes nothing and continues nothing.

#include "boot/ui_title_episode_load_item.h"
#include "boot/ui_title_episode_load_list.h"
#include "engine/render/gl_device.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/ui/text.h"
#include "offscreen_gl.h"
#include "title_game.h"
#include "ui/ui_virir_status_bar.h"

#include <cstdlib>
#include <vector>

namespace virir::test {
namespace {

using Chara = UIDef::Chara;
using EP = UIDef::Episode;

/// A new game for Zududi whose records are copied into the backups of every episode.
void MakeBackups(const std::string& home) {
  TitleGame g(home);
  g.ToCharaSelect();
  g.Tap("CharaSelect/UI/ButtonNewGame");
  for (int i = 0; i < 900 && (SceneMan::Ins()->IsSceneChange() ||
                              SceneMan::Ins()->CurrentScene() == SceneMan::Scene::Title);
       ++i)
    g.Frames(1);
  ASSERT_NE(g.store().InGame(), nullptr);
  for (int ep = 0; ep <= 6; ++ep)
    ASSERT_TRUE(
        g.store().Backups().CreateEpisodeBackup(*g.store().InGame(), EP(ep), Chara::Zududi));
}

std::vector<int> Listed(TitleGame& g) {
  std::vector<int> out;
  for (const BackUpData& b : g.store().Backups().GetBackUpList(Chara::Zududi))
    out.push_back(int(b.EpisodeInfo()));
  return out;
}

struct ListGame : TitleGame {
  using TitleGame::TitleGame;
  /// With VIRIR_SHOTS set, the frame drawn by the real renderer goes to that folder.
  void Shot(Game& game, const std::string& name) {
    const char* dir = std::getenv("VIRIR_SHOTS");
    if (!dir) return;
    if (auto image = game.GetEngine().GetPresenter().Shot()) {
      std::string error;
      EXPECT_TRUE(WritePng(*image, std::string(dir) + "/" + name, &error)) << error;
    }
  }
  UITitleEpisodeLoadList& list() { return *Below("EpLoadList")->Get<UITitleEpisodeLoadList>(); }
  Node* Entry(int number) {
    return Below("EpLoadList/ListPanel/item_episode_" + std::to_string(number));
  }
  void Open() {
    ToCharaSelect();
    Tap("CharaSelect/UI/ButtonEpisodeLoad");
    Seconds(0.2f);
  }
};

TEST(EpisodeBackupList, ListsAsksThreeTimesRestoresAndDeletesTheLaterBackups) {
  TempDir home;
  MakeBackups(home.path());
  std::string error;
  std::unique_ptr<OffscreenGl> gl;
  std::unique_ptr<RenderDevice> device;
  if (std::getenv("VIRIR_SHOTS")) gl = OffscreenGl::Create(error);
  if (gl) device = GlDevice::Create().device;
  ListGame g(home.path(), device.get());
  g.Open();
  ASSERT_TRUE(g.Below("EpLoadList")->ActiveSelf());
  ASSERT_TRUE(UIVirirStatusBar::HasInstance());
  EXPECT_TRUE(UIVirirStatusBar::Ins()->GetNode().ActiveSelf()) << "the phone's bar frames the list";
  EXPECT_EQ(g.list().Items().size(), 7u);
  EXPECT_EQ(
      g.Entry(7)->Get<UITitleEpisodeLoadItem>()->GetDeepChildComponent<Text>("Text")->GetText(),
      "第７章開始時");
  EXPECT_FALSE(g.Below("EpLoadList/ListPanel/List_01")->ActiveSelf())
      << "the template stays hidden";

  // The last episode before the ending has questions of its own, with no digit past it.
  g.Seconds(0.2f);
  g.Shot(g.game(), "backup_list.png");
  g.Tap(g.Entry(6));
  EXPECT_EQ(g.list().CurrentState(), UITitleEpisodeLoadList::State::Dialog1);
  EXPECT_NE(g.DialogText().find("第６章"), std::string::npos);
  EXPECT_NE(g.DialogText().find("最後一章的進度"), std::string::npos);
  g.Seconds(0.3f);
  g.Shot(g.game(), "backup_question.png");
  g.Tap(g.Entry(3));  // entries wait while a question is open
  EXPECT_EQ(g.list().CurrentState(), UITitleEpisodeLoadList::State::Dialog1);
  g.DialogButton(1);
  EXPECT_EQ(g.list().CurrentState(), UITitleEpisodeLoadList::State::Open);

  // The backup of episode value 2: three questions, then the restore.
  g.Tap(g.Entry(3));
  EXPECT_NE(g.DialogText().find("第３章重新開始"), std::string::npos);
  EXPECT_NE(g.DialogText().find("第４章以後"), std::string::npos);
  g.DialogButton(0);
  EXPECT_EQ(g.list().CurrentState(), UITitleEpisodeLoadList::State::Dialog2);
  g.DialogButton(0);
  EXPECT_EQ(g.list().CurrentState(), UITitleEpisodeLoadList::State::Dialog3);
  g.DialogButton(0);
  EXPECT_EQ(Listed(g), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(g.Below("EpLoadList")->ActiveSelf());
  EXPECT_TRUE(g.title().IsPushedStartOrContinue()) << "the title's continue runs";
  EXPECT_TRUE(SceneMan::Ins()->IsSceneChange());
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(EpisodeBackupList, AFailedRestoreDeletesNothingAndComesBackToTheRebuiltList) {
  TempDir home;
  MakeBackups(home.path());
  ListGame g(home.path());
  g.Open();
  g.Seconds(0.2f);
  g.Tap(g.Entry(5));
  g.DialogButton(0);
  g.DialogButton(0);
  // The backup is spoiled while the last question is open.
  const Storage& storage = *g.store().GetStorage();
  const std::string folder = EpisodeBackups::GetBackupDirectoryByEpisode(EP::EP4, Chara::Zududi);
  auto files = storage.List(folder);
  ASSERT_TRUE(files.ok() && !files.value.empty());
  ASSERT_TRUE(storage.DeleteFile(files.value.front(), folder));
  g.DialogButton(0);
  EXPECT_EQ(Listed(g), (std::vector<int>{0, 1, 2, 3, 5, 6})) << "nothing more is deleted";
  EXPECT_TRUE(g.Below("EpLoadList")->ActiveSelf());
  EXPECT_EQ(g.list().CurrentState(), UITitleEpisodeLoadList::State::Open);
  EXPECT_EQ(g.list().Items().size(), 6u);
  EXPECT_EQ(g.Entry(5), nullptr) << "the spoiled backup is gone from the list";
  EXPECT_FALSE(g.title().IsPushedStartOrContinue());
  EXPECT_FALSE(SceneMan::Ins()->IsSceneChange());

  // The corner back button closes the list.
  g.Seconds(0.2f);
  g.Tap(&CornerButton::Ins()->Button(CornerButton::ButtonType::Back)->GetNode());
  g.Frames(2);
  EXPECT_FALSE(g.Below("EpLoadList")->ActiveSelf());
  EXPECT_FALSE(UIVirirStatusBar::Ins()->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace virir::test
