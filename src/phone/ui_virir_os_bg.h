#pragma once
// The phone home's animated background: copies of decoration templates, each of which floats on
// its own (see UIVirirOsBgParticle).

#include "core/node_component.h"
#include "engine/assets/template.h"
#include "engine/scene/fields.h"

#include <memory>
#include <vector>

namespace virir {

class UIVirirOsBg : public NodeComponent {
 public:
  /// A template and how many copies of it to make.
  struct UIVirirOsBgCopyData {
    std::shared_ptr<const Template> Source;
    int Num = 5;
  };

  static void Describe(Fields<UIVirirOsBg>& f) { f.Field("_setting", &UIVirirOsBg::setting_); }

 protected:
  void OnStart() override;

 private:
  std::vector<UIVirirOsBgCopyData> setting_;
};

/// An entry is written {Source: template path, Num: count}.
template <>
struct FieldTraits<UIVirirOsBg::UIVirirOsBgCopyData>
    : ValueCodec<UIVirirOsBg::UIVirirOsBgCopyData> {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override;
};

}  // namespace virir
