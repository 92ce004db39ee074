#pragma once
// The Adventure scene's UI owner: the background with its tone and cross-fades, the text window,
// the choice list and the small picture window, the name input, and the in-scene menu behind the
// corner log button (back log, settings, and ending a replay from the gallery).

#include "adventure/adventure_event_man.h"
#include "adventure/ui_adventure_select_item.h"
#include "adventure/ui_adventure_shop_dialog.h"
#include "core/singleton.h"
#include "engine/assets/asset.h"
#include "engine/scene/handle.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace virir {

class AdvEventController;
class UIAdventureMiniWindow;
class UIAdventureTextArea;

class AdventureSystem : public Singleton<AdventureSystem> {
 public:
  using ChoicesPair = UIAdventureSelectItem::ChoicesPair;

  static void Describe(Fields<AdventureSystem>& f);

  // --- background ----------------------------------------------------------------------------
  void SetBGTexture(const std::string& id);
  void SetBGCrossFade(const std::string& id, float seconds);
  void SetBGDirection(AdventureEventMan::BGDirection direction);
  const std::string& BgId() const { return bgId_; }
  Node* BGObject() const { return bgObj_.Get(); }
  AdventureEventMan::BGDirection BGDirection() const { return bgDirection_; }
  /// "bg_00" is the player's room at the time of day; other ids stand as they are.
  static std::string MapBGId(const std::string& id);
  /// For a background that a later row will show: starts decoding its picture on the store's
  /// worker, so that the frame that shows it only puts it up. The picture of one decoded ahead
  /// that was never shown lets its pixels go when another is asked for. Headless nothing is
  /// decoded, and nothing is for a background already on the device.
  void DecodeBGAhead(const std::string& id);

  // --- person, picture window and choices ----------------------------------------------------
  void SetNPCTexture(const std::string& id, AdventureEventMan::NPCDirection direction);
  void SetBGDirectionNPCTexture();
  void Set2DMiniWindow(const std::string& id, AdventureEventMan::WindowDirection direction);
  bool IsInMiniWindow() const;
  void CreateChoicesUI(const std::string& title, std::span<const ChoicesPair> choices);
  std::string LastChoice() const;
  void SetLastChoice(std::string id);
  bool IsChoiceComplete() const;

  UIAdventureTextArea* TextArea() const { return textArea_.Get(); }
  UIAdventureSelectItem* SelectItem() const { return selectItem_.Get(); }
  UIAdventureMiniWindow* MiniWindow() const { return miniWindow_.Get(); }

  // --- the shop's and the cafeteria's list ------------------------------------------------------
  /// Each shows the list window, then fills it.
  void CreateCafeteriaShopUI();
  void CreateGeneralShopUI();
  void DispShopUI(bool flag);
  /// Enables the rows and clears the selection.
  void ShopUIReset();
  /// The row the player tapped; none while nothing is chosen.
  std::optional<UIAdventureShopDialog::Item> SelectedItem() const;
  /// True while the list window is hidden, which its close mark does.
  bool IsBackButton() const;
  UIAdventureShopDialog* ShopDialog() const { return shopDialog_.Get(); }

  // --- name input ----------------------------------------------------------------------------
  void SetNameDialog();
  void CloseNameDialog();
  Node* NameUIObject() const { return nameUIObject_.Get(); }

  // --- the menu ------------------------------------------------------------------------------
  void OnTapMenu();
  void AddController(AdvEventController* controller);
  void crosstest() { SetBGCrossFade(testid, testtime); }

  std::string testid;
  float testtime = 1;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Node* MakeBackground(const std::string& id);
  /// The sprite of a background drawn from a picture; empty for one made by a template of its own.
  static std::string BackgroundSprite(const std::string& id);
  void ResumeToMenu();
  void ForceFinishGalleryVisitation();

  std::string bgId_;
  Handle<Node> bgObj_;
  std::string aheadBgId_;  // mapped
  std::shared_ptr<const Texture> aheadBg_;
  Handle<UIAdventureMiniWindow> miniWindow_;
  Handle<UIAdventureTextArea> textArea_;
  Handle<UIAdventureSelectItem> selectItem_;
  Handle<UIAdventureShopDialog> shopDialog_;
  Handle<Node> settingInstance_;
  AdventureEventMan::BGDirection bgDirection_ = AdventureEventMan::BGDirection::Num;
  Handle<AdvEventController> AdvEventController_;
  Handle<Node> nameUIObject_;
};

}  // namespace virir
