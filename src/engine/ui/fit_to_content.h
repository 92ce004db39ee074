#pragma once
// Sizes its own element to what its contents ask for (its minimum or its preferred size), per
// axis: a panel that grows with its column of lines, a label that grows with its text.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout_source.h"

namespace virir {

enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };

template <>
struct EnumNames<FitMode> {
  static constexpr std::string_view names[] = {"Unconstrained", "MinSize", "PreferredSize"};
};

class FitToContent : public Component, public LayoutController {
 public:
  static void Describe(Fields<FitToContent>& f);

  void SetFit(FitMode horizontal, FitMode vertical) {
    horizontal_ = horizontal, vertical_ = vertical;
  }

  void SetLayout(int axis) override;

 private:
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace virir
