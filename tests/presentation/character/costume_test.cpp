#include "presentation/character/costume_change.h"

#include "chara_fixture.h"
#include "core/nrbf_write.h"
#include "engine/render/null_device.h"
#include "engine/render/presenter.h"
#include "engine/scene/node.h"
#include "presentation/character/model_joint_data.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace virir::test {
namespace {

struct CostumeFixture : CharaFixture {
  Node* chara;
  CostumeChange* costume;
  explicit CostumeFixture(int chara_no = 0) {
    // Row i: No i, for the characters 1 + i mod 3, showing he0100, he0300 and part i.
    WriteAsset("Data/CostumeFlag.bytes", CoreFixture("costumes.bytes"));
    main->SetCharacterNoNow(chara_no);
    chara = BuildModel();
    chara->Add<ModelJointData>();
    costume = chara->Add<CostumeChange>();
    chara->SetActive(true);
  }
  /// The shown parts among the model's, in costume-table order.
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    auto* joints = chara->Get<ModelJointData>();
    for (std::string_view name : CostumeChange::Obj_Parts)
      if (Node* n = joints->getParts(name); n && n->ActiveSelf()) out.emplace_back(name);
    return out;
  }
};

using Parts = std::vector<std::string>;

TEST(CostumeChange, DressesTheModelInTheRowForItsCostumeAndCharacter) {
  // costume | character | parts shown afterwards (the model starts with all shown)
  struct Case {
    int no;
    int chara;
    Parts shown;
  } cases[] = {
      {0, 0, {"bo0100", "he0100", "he0300"}},
      {6, 0, {"do0000", "he0100", "he0300"}},
      {1, 1, {"he0100", "he0300"}},  // bit 1 is bo0101, which the model lacks
      {1,
       0,
       {"bo0100", "do0000", "do0001", "ha0100", "ha0102", "he0100", "he0300", "rh0100",
        "lh0100"}},  // row 1 is for the second man alone: nothing changes
      {7, 1, {"do0001", "he0100", "he0300"}},
  };
  for (const Case& c : cases) {
    CostumeFixture f(c.chara);
    f.costume->ApplyModel(c.no);
    EXPECT_EQ(f.Shown(), c.shown) << c.no << " " << c.chara;
  }
}

TEST(CostumeChange, WhileHiddenOnlyTheNumberIsKeptAndShowingDressesTheModel) {
  CostumeFixture f;
  f.costume->SetVisible(false);
  f.costume->SetVisible(false);  // no change
  EXPECT_EQ(f.Shown(), Parts{});
  f.costume->ApplyModel("h_07");
  EXPECT_EQ(f.Shown(), Parts{});
  EXPECT_EQ(f.costume->CurrentCostume(), CostumeNo::h_07);
  f.costume->ApplyModel("h_99");  // no such costume
  f.costume->ApplyModel("");
  EXPECT_EQ(f.costume->CurrentCostume(), CostumeNo::h_07);
  f.costume->SetVisible(true);
  EXPECT_EQ(f.Shown(), (Parts{"do0000", "he0100", "he0300"}));
  // The flipped hair goes again with a costume whose bit 21 is clear.
  f.costume->FilpHair(true);
  EXPECT_EQ(f.Shown(), (Parts{"do0000", "ha0102", "he0100", "he0300"}));
  f.costume->ApplyModel(CostumeNo::h_10);
  EXPECT_EQ(f.Shown(), (Parts{"he0100", "he0300"}));  // do0003 is not in this model
}

// The outfit that a costume puts on has its pictures decoded on the store's worker, before the
// frame that first draws it; a part that stays off, or a picture already up, waits.
TEST(CostumeChange, ACostumePutOnDecodesItsOutfitsPicturesAhead) {
  NullDevice device;  // outlives the world's presenter
  CostumeFixture f;
  Presenter& presenter = f.world->AddSystem<Presenter>(Phase::Draw, device);
  presenter.SetPresenting(true);
  std::atomic<int> decodes = 0;
  auto picture = [&decodes] {
    auto t = std::make_shared<Texture>();
    t->width = t->height = 1;
    t->decode = [&decodes] {
      ++decodes;
      return std::vector<uint8_t>{1, 2, 3, 255};
    };
    return t;
  };
  auto outfit = picture(), off = picture(), up = picture();
  auto dress = [&](const char* part, const std::shared_ptr<Texture>& t) {
    f.chara->Find(part)->Get<SkinnedMesh>()->materials[0].texture = t;
  };
  dress("hm001/do0000", outfit);
  dress("hm001/bo0100", off);
  dress("hm101/he0100", up);
  up->pixels = {1, 2, 3, 255};
  presenter.Upload(*up);
  f.costume->ApplyModel(CostumeNo::h_07);  // do0000 and he0100 on, bo0100 off
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!outfit->DecodedAhead() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(outfit->DecodedAhead());
  EXPECT_EQ(decodes, 1);
  EXPECT_EQ(outfit->Pixels(), (std::vector<uint8_t>{1, 2, 3, 255}));
  EXPECT_EQ(decodes, 1) << "the first draw takes what the worker made";
  EXPECT_FALSE(off->DecodedAhead());
  EXPECT_FALSE(up->DecodedAhead());
}

TEST(CostumeChange, AMissingTableOrJointIndexChangesNothing) {
  CharaFixture f;
  Node* chara = f.BuildModel();
  auto* costume = chara->Add<CostumeChange>();
  chara->SetActive(true);
  costume->ApplyModel(CostumeNo::h_01);
  costume->SetVisible(false);
  EXPECT_TRUE(chara->Find("hm001/do0000")->ActiveSelf());
  EXPECT_TRUE(costume->IsVisible());
  EXPECT_TRUE(costume->Table().List.empty());
}

TEST(CostumeChange, ZeroMasksHideEveryPart) {
  CostumeFixture f;
  CostumeList list = CostumeList::Empty();
  list.List[2].TargetChara = 1;
  f.WriteAsset("Data/CostumeFlag.bytes", nrbf::WriteGraph(list));
  f.costume->LoadResource();
  f.costume->ApplyModel(CostumeNo::h_03);
  EXPECT_EQ(f.Shown(), Parts{});
}

TEST(ModelJointData, IndexesTheFaceFirstAndOnlyActiveJoints) {
  CharaFixture f;
  Node* chara = f.BuildModel();
  Node* eye = chara->Find("hm101/null/_j000/_j001/_j002/_j003/_j004/eye_L");
  eye->SetActive(false);
  auto* joints = chara->Add<ModelJointData>();
  chara->SetActive(true);
  EXPECT_EQ(joints->getJoint("_j004"), chara->Find("hm101/null/_j000/_j001/_j002/_j003/_j004"));
  EXPECT_EQ(joints->getJoint("eye_L"), nullptr);
  EXPECT_EQ(joints->getJoint(""), nullptr);
  EXPECT_EQ(joints->getParts("do0000"), chara->Find("hm001/do0000"));
  EXPECT_EQ(joints->getParts("null"), nullptr);
  eye->SetActive(true);
  EXPECT_EQ(joints->getJoint("eye_L"), nullptr);
  joints->Reset();
  EXPECT_EQ(joints->getJoint("eye_L"), eye);

  Node* broken = f.world->CreateNode("broken");
  f.world->CreateNode("hm001", broken);
  auto* none = broken->Add<ModelJointData>();
  EXPECT_EQ(none->getJoint("null"), nullptr);
  EXPECT_FALSE(f.errors.empty());
}

}  // namespace
}  // namespace virir::test
