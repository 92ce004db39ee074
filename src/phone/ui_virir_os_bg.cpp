/*
 * Reads the background's list of templates and counts from scene data, then at start fills its own
 * node with that many copies of each template.
 */
#include "phone/ui_virir_os_bg.h"

#include "engine/scene/value.h"

namespace virir {

bool FieldTraits<UIVirirOsBg::UIVirirOsBgCopyData>::Load(const Value& v, void* f,
                                                         LoadContext& ctx) const {
  auto& out = *static_cast<UIVirirOsBg::UIVirirOsBgCopyData*>(f);
  if (!v.IsMap()) {
    ctx.Error(v, "a background entry is {Source: template, Num: count}");
    return false;
  }
  // An absent key keeps its default, so an entry without Num makes 5 copies. Both keys are read
  // even when the first one fails.
  bool ok = true;
  if (const Value* source = v.Find("Source"))
    ok &= CodecFor<std::shared_ptr<const Template>>().Load(*source, &out.Source, ctx);
  if (const Value* num = v.Find("Num")) ok &= CodecFor<int>().Load(*num, &out.Num, ctx);
  return ok;
}

void UIVirirOsBg::OnStart() {
  for (const UIVirirOsBgCopyData& entry : setting_) {
    if (!entry.Source || !entry.Source->root) continue;
    for (int i = 0; i < entry.Num; ++i)
      if (Node* copy = CreateFromTemplate(entry.Source->root.Get(), &GetNode(), true))
        copy->SetLocalScale(Vec3(1));
  }
}

}  // namespace virir
