#pragma once
/// Marks of the options screen's three legal pages, by which the screen finds them. They have no
/// fields and no behaviour of their own.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

/// The terms of use.
class UITitleUserPolicy : public Component {
 public:
  static void Describe(Fields<UITitleUserPolicy>&) {}
};

/// The trading-law notice.
class UITitleTradingLaw : public Component {
 public:
  static void Describe(Fields<UITitleTradingLaw>&) {}
};

/// The rights notation.
class UITitleRights : public Component {
 public:
  static void Describe(Fields<UITitleRights>&) {}
};

}  // namespace virir
