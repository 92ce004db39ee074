#pragma once
// The title's list of a man's episode backups: it opens over the character select, asks three
// times, restores the chosen backup, deletes the backups of the later episodes and hands over to
// the title's continue. A restore that fails deletes nothing and continues nothing: the list comes
// back, rebuilt, without the backup that no longer passes the check.

#include "core/node_component.h"
#include "core/state_machine.h"
#include "core/ui_def.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "save/episode_backups.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace virir {

class UITitleEpisodeLoadItem;

class UITitleEpisodeLoadList : public NodeComponent {
 public:
  enum class State : int {
    Init = 0,
    Open = 1,
    Dialog1 = 2,
    Dialog2 = 3,
    Dialog3 = 4,
    FadeInContinuing = 5
  };

  static void Describe(Fields<UITitleEpisodeLoadList>&) {}

  /// Shows the list of `chara`'s backups; `action` runs after a restore.
  void Open(UIDef::Chara chara, std::function<void()> action);
  void Close();

  State CurrentState() const { return StateMachine_.CurrentState(); }
  const std::vector<Handle<UITitleEpisodeLoadItem>>& Items() const { return ItemList_; }

  /// "０" to "６" for 0 to 6, empty for any other value.
  static std::string ToEpisodeNumver(int value);
  static std::string ToCharaName(UIDef::Chara chara);

 protected:
  void OnCreate() override;

 private:
  void SetupStates();
  void CreateList(UIDef::Chara chara);
  void CreateItem(UIDef::Chara chara, int episodeNumber, const BackUpData& backup);
  void DestroyItem();
  void OnItemTap(const BackUpData& backup);
  void Continue();

  Handle<UITitleEpisodeLoadItem> OriginItem_;
  std::vector<Handle<UITitleEpisodeLoadItem>> ItemList_;
  Handle<Node> ListTransform_;
  std::function<void()> ContinueAction_ = [] {};
  StateMachine<State> StateMachine_;
  std::optional<BackUpData> TemporaryBackUpData_;
  UIDef::Chara Chara_ = UIDef::Chara::Zududi;
};

}  // namespace virir
