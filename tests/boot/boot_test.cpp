// The way in on the real game: the maker's logo, the storage permission and the expansion
// archive, each failure leading through its dialogs to a retry that works, and the terms of use,
// asked for until accepted once.

#include "boot/android_permission_bridge.h"
#include "boot/logo_manager.h"
#include "boot/obb_loader.h"
#include "boot_game.h"
#include "engine/ui/ui_image.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"
#include "ui/ui_man.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace virir::test {
namespace {

using State = OBBLoadSystem::State;
using Download = ScriptedExpansion::Case;

// The dialogs' titles, as the UI text table gives them.
constexpr const char* kPermissionTitle = "需要存取儲存空間";
constexpr const char* kReclaimTitle = "尚未取得存取權限";
constexpr const char* kConfirmTitle = "下載遊戲資料";
constexpr const char* kErrorTitle = "無法取得遊戲資料";

void Installed(ScriptedPlatform& p) { p.InstallContent(kArchive); }

// The states the boot scene passes through, each once in a row.
struct StateTrail {
  std::vector<State> states;
  void Note(State s) {
    if (states.empty() || states.back() != s) states.push_back(s);
  }
};

TEST(BootScene, ANormalBuildShowsTheLogoForFourSecondsAndNoDialog) {
  BootGame g(Installed);
  StateTrail trail;
  float brightest = 0;
  int frames = 0;
  ASSERT_TRUE(g.RunUntil([&] { return g.world().FindPath("Logo") != nullptr; }, 300,
                         [&] {
                           ++frames;
                           trail.Note(g.State());
                           EXPECT_FALSE(g.Shown(kDialog));
                           EXPECT_FALSE(g.Shown(kLoading));
                           if (Node* logo =
                                   g.world().FindPath("Boot/Canvas/RootPanel/title_tolvex_0"))
                             brightest = std::max(brightest, logo->Get<UiImage>()->GetColor().a);
                         }));
  EXPECT_EQ(trail.states, (std::vector<State>{State::TOLVEX, State::CheckPermission,
                                              State::CheckOBB, State::Uninit}));
  EXPECT_GE(frames, 120) << "four seconds at thirty frames";
  EXPECT_LE(frames, 126);
  EXPECT_FLOAT_EQ(brightest, 1);
  ASSERT_NE(OBBLoader::I(), nullptr) << "the loader outlives the boot scene";
  EXPECT_TRUE(OBBLoader::I()->IsDone());
  EXPECT_FALSE(OBBLoader::I()->Fetch()) << "nothing to fetch";
  EXPECT_EQ(g.LoggedError(), "");
}

// How one boot goes: the phone's archive and downloads, and the dialogs that the player answers.
struct ArchiveCase {
  const char* name;
  enum { Absent, Truncated, Garbage } present;
  std::vector<Download> downloads;  // one per fetch; the last works
  std::vector<State> trail;
};

TEST(BootScene, EachWayTheArchiveFailsLeadsThroughItsDialogsToARetryThatWorks) {
  using S = State;
  const std::vector<State> once = {S::TOLVEX, S::CheckPermission, S::CheckOBB, S::Dialog,
                                   S::Load,   S::Uninit};
  const std::vector<State> retried = {S::TOLVEX, S::CheckPermission, S::CheckOBB, S::Dialog,
                                      S::Load,   S::Error,           S::Load,     S::Uninit};
  const ArchiveCase cases[] = {
      {"missing", ArchiveCase::Absent, {Download::Works}, once},
      {"cut download", ArchiveCase::Absent, {Download::Cut, Download::Works}, retried},
      {"corrupt download", ArchiveCase::Absent, {Download::Corrupt, Download::Works}, retried},
      {"nothing to download", ArchiveCase::Absent, {Download::Missing, Download::Works}, retried},
      {"denied download", ArchiveCase::Absent, {Download::Denied, Download::Works}, retried},
      // An archive that does not mount counts as absent: the fetch replaces it.
      {"cut archive", ArchiveCase::Truncated, {Download::Works}, once},
      {"corrupt archive", ArchiveCase::Garbage, {Download::Works}, once},
  };
  for (const ArchiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir files;
    std::string broken;
    if (c.present != ArchiveCase::Absent) {
      std::ifstream in(kArchive, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), {});
      broken = files.path() + "/broken.zip";
      std::ofstream(broken, std::ios::binary)
          << (c.present == ArchiveCase::Truncated ? bytes.substr(0, bytes.size() / 2)
                                                  : std::string(4096, 'x'));
    }
    BootGame g([&](ScriptedPlatform& p) {
      p.scripted_permission->SetGranted(true);
      if (!broken.empty()) p.scripted_expansion->SetPresent(broken);
    });
    StateTrail trail;
    auto note = [&] { trail.Note(g.State()); };
    for (size_t fetch = 0; fetch < c.downloads.size(); ++fetch) {
      ASSERT_TRUE(g.RunUntil([&] { return g.DialogOpen(); }, 400, note));
      EXPECT_EQ(g.DialogTitle(), fetch == 0 ? kConfirmTitle : kErrorTitle);
      EXPECT_FALSE(g.Shown(kLoading)) << "no loading window over a dialog";
      g.platform().scripted_expansion->SetDownload(c.downloads[fetch], kArchive);
      g.TapOk();
      note();
      EXPECT_TRUE(g.Shown(kLoading));
      EXPECT_FALSE(OBBLoader::I()->Fetch()) << "one fetch at a time";
    }
    ASSERT_TRUE(g.RunUntil([&] { return g.world().FindPath("Logo") != nullptr; }, 400, note));
    EXPECT_EQ(trail.states, c.trail);
    EXPECT_TRUE(OBBLoader::I()->IsDone());
    EXPECT_EQ(g.platform().scripted_expansion->Location().value_or(""), kArchive);
  }
}

// The error dialog shares its window with the confirmation: reopened by one, it is not hidden by
// the other's closing, and a fetch that fails at once leaves no loading window over it.
TEST(BootScene, AFetchThatFailsAtOnceShowsTheErrorDialogAloneAndStaysOpen) {
  BootGame g([](ScriptedPlatform& p) { p.scripted_permission->SetGranted(true); });
  ASSERT_TRUE(g.RunUntil([&] { return g.DialogOpen(); }, 400));
  EXPECT_EQ(g.DialogTitle(), kConfirmTitle);
  // The storage goes away behind the confirmation: the fetch fails inside the tap.
  g.platform().scripted_permission->SetGranted(false);
  g.TapOk();
  EXPECT_EQ(g.State(), State::Error);
  g.Frames(30);
  EXPECT_TRUE(g.DialogOpen());
  EXPECT_EQ(g.DialogTitle(), kErrorTitle);
  EXPECT_FALSE(g.Shown(kLoading));
  EXPECT_NE(g.LoggedError().find("Storage is not available"), std::string::npos);

  g.platform().scripted_permission->SetGranted(true);
  g.platform().scripted_expansion->SetDownload(Download::Works, kArchive);
  g.TapOk();
  EXPECT_TRUE(g.RunUntil([&] { return g.world().FindPath("Logo") != nullptr; }, 400));
}

TEST(BootScene, ADeniedPermissionIsAskedForAgainUntilItIsGranted) {
  BootGame g([](ScriptedPlatform& p) {
    p.scripted_expansion->SetPresent(kArchive);
    p.scripted_permission->SetAnswer(Permission::Answer::Denied);
  });
  std::vector<std::string> titles;
  for (int ask = 0; ask < 3; ++ask) {
    ASSERT_TRUE(g.RunUntil([&] { return g.DialogOpen(); }, 400));
    titles.push_back(g.DialogTitle());
    if (ask == 2) g.platform().scripted_permission->SetAnswer(Permission::Answer::Granted);
    g.TapOk();
    if (ask < 2) g.Frames(10);  // the dialog closes before the next one opens
  }
  EXPECT_EQ(titles, (std::vector<std::string>{kPermissionTitle, kReclaimTitle, kReclaimTitle}));
  EXPECT_TRUE(g.RunUntil([&] { return g.world().FindPath("Logo") != nullptr; }, 400));
  EXPECT_EQ(g.platform().scripted_permission->TimesAsked(), 3);
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(PermissionBridge, OnlyTheLatestRequestHearsTheAnswer) {
  BootGame g([](ScriptedPlatform& p) { p.scripted_permission->SetGranted(true); });
  g.Frames(1);
  std::vector<std::string> heard;
  using P = AndroidPermissionBridge::Permission;
  AndroidPermissionBridge::RequestPermission(
      P::WRITE_EXTERNAL_STORAGE, [&] { heard.push_back("first"); },
      [&] { heard.push_back("first denied"); });
  AndroidPermissionBridge::RequestPermission(
      P::READ_EXTERNAL_STORAGE, [&] { heard.push_back("second"); },
      [&] { heard.push_back("second denied"); });
  EXPECT_TRUE(heard.empty()) << "the phone answers in a later frame";
  g.Frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
  // Only the storage permission is known to the phone: any other is refused.
  AndroidPermissionBridge::RequestPermission(
      P::CAMERA, [&] { heard.push_back("camera"); }, [&] { heard.push_back("no camera"); });
  g.Frames(1);
  EXPECT_EQ(heard.back(), "no camera");
  EXPECT_EQ(AndroidPermissionBridge::PermissionString(P::WRITE_EXTERNAL_STORAGE),
            "android.permission.WRITE_EXTERNAL_STORAGE");
}

TEST(LogoScene, AsksForTheTermsUntilAcceptedOnceAndSavesThemAtThePress) {
  TempDir home;
  {
    BootGame g(Installed, home.path());
    ASSERT_TRUE(g.RunUntil([&] { return g.Shown(kAccept); }, 400));
    LogoManager* logo = LogoManager::Ins();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->CurrentState(), LogoManager::State::UserPolicy);
    const Text* text =
        g.world().FindPath("Logo/Canvas/RootPanel/UserPolicy/TextContent/Text")->Get<Text>();
    EXPECT_EQ(text->GetText().rfind("\n<b>使用條款</b>\n", 0), 0u)
        << "an empty line above the text";
    EXPECT_EQ(text->GetText().back(), '\n');
    // The common UI stands once the content is mounted.
    EXPECT_NE(g.world().FindPath("Common/CommonCanvas/RootPanel/UICommonCtrl/Btn_Corner"), nullptr);
    EXPECT_NE(g.world().FindPath("Common/SingletonCreater/OverrideHardwareButton"), nullptr);
    g.Frames(30);
    EXPECT_EQ(logo->CurrentState(), LogoManager::State::UserPolicy) << "it waits for the player";
    g.Tap(kAccept);
    // Saved at the press: a kill now must not ask again.
    auto system = SaveDataManager::I()->GetSaveData<Save::SystemData>();
    EXPECT_TRUE(system->IsEndUserPolicy);
    EXPECT_FALSE(SaveDataManager::I()->IsPendingSave() && system->IsUpdate);
    EXPECT_TRUE(g.Reach(SceneMan::Scene::Title));
    EXPECT_FALSE(UIMan::Static().IsEndStartup) << "accepted in this run, not before it";
    EXPECT_EQ(g.LoggedError(), "");
  }
  BootGame again(Installed, home.path());
  int policy_frames = 0;
  ASSERT_TRUE(again.RunUntil([&] { return again.world().FindPath("Title") != nullptr; }, 600,
                             [&] { policy_frames += again.Shown(kAccept); }));
  EXPECT_EQ(policy_frames, 0) << "accepted once is accepted";
  EXPECT_TRUE(UIMan::Static().IsEndStartup);
  EXPECT_EQ(again.LoggedError(), "");
}

}  // namespace
}  // namespace virir::test
