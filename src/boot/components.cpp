#include "boot/components.h"

#include "boot/title_chara_detail.h"
#include "boot/title_chara_info_man.h"
#include "boot/title_chara_stage.h"
#include "boot/title_system.h"
#include "boot/ui_title_episode_load_item.h"
#include "boot/ui_title_episode_load_list.h"
#include "boot/ui_title_scroll.h"
#include "engine/scene/registry.h"

namespace virir {

namespace {

// The title, its character select, detail pages and backup list.
void RegisterTitle(ComponentRegistry& r) {
  r.Add<TitleSystem>("TitleSystem");
  r.Add<UITitleScroll>("UITitleScroll");
  r.Add<TitleCharaStage>("TitleCharaStage");
  r.Add<TitleCharaInfoMan>("TitleCharaInfoMan");
  r.Add<TitleCharaDetail>("TitleCharaDetail");
  r.Add<UITitleEpisodeLoadList>("UITitleEpisodeLoadList");
  r.Add<UITitleEpisodeLoadItem>("UITitleEpisodeLoadItem");
}

}  // namespace

// Content names a component by its class name.
void RegisterBootFolder(ComponentRegistry& r) { RegisterTitle(r); }

}  // namespace virir
