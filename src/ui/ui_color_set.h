#pragma once
// Gives every graphic on its node (image, text) a colour of the colour table, when it starts and,
// if asked, again whenever the entry is changed.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "flow/color_define.h"

namespace virir {

class UIColorSet : public Component {
 public:
  static void Describe(Fields<UIColorSet>& f);

  ColorDefine::Define ColorID = ColorDefine::Define::test;
  bool isUpdateChange = false;

  /// Applies ColorID now.
  void SetColor();

 protected:
  void OnStart() override { SetColor(); }
  void OnUpdate() override;

 private:
  ColorDefine::Define old_ = ColorDefine::Define::test;
};

}  // namespace virir
