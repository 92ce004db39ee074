#pragma once
/// The game's named colours: fades, speakers' names, highlighted words. Answers an entry of the
/// colour table as a colour or as the eight hexadecimal digits (RRGGBBAA) of a rich-text colour
/// tag. The table is read when the manager starts or at the first request, and kept.
///
/// The fades further up the folder order find it as their colour service. Its accessors are
/// members, reached through Get(), since the service's GetColor has the same name.

#include "core/singleton.h"
#include "flow/color_define.h"
#include "flow/i_color_table.h"
#include "ui/color32.h"
#include "ui/color_data_base.h"

#include <optional>
#include <string>

namespace virir {

class ColorMan : public Singleton<ColorMan>, public IColorTable {
 public:
  /// The manager of this world; made on first use when the game has not placed one.
  static ColorMan& Get();

  Color GetColor(ColorDefine::Define define) const override;
  Color32 GetColor32(ColorDefine::Define define) const;
  /// "RRGGBBAA" in capitals.
  std::string GetStringHEX(ColorDefine::Define define) const;
  static std::string Color32ToStringHEX(Color32 color);

  /// The table, read on first use.
  const ColorDataBase& DB() const;
  bool DBCheck() const { return DB_.has_value(); }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  // An entry that the table lacks is a content error: it is reported once and reads as white.
  mutable std::optional<ColorDataBase> DB_;
  mutable std::vector<bool> Reported_;
};

}  // namespace virir
