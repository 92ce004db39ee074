/*
 * Answers colour requests by using the enum value as an index into a table that is loaded once, on
 * demand. The other colour getters go through GetColor32, so they share its fallback and its
 * reporting.
 */
#include "ui/color_man.h"

#include "core/enum_text.h"
#include "core/platform_log.h"

#include <cstdio>

namespace virir {

namespace {

constexpr Color32 kMissing{255, 255, 255, 255};

}  // namespace

ColorMan& ColorMan::Get() {
  if (ColorMan* found = Ins()) return *found;
  Node* node = World::Current()->CreateNode("ColorMan");
  node->KeepAcrossLoads();
  return *node->Add<ColorMan>();
}

void ColorMan::OnCreate() {
  // A second copy removes only its own component; the node it sits on stays.
  if (Ins() != this) GetNode().GetWorld().Destroy(this);
}

void ColorMan::OnStart() { DB(); }

const ColorDataBase& ColorMan::DB() const {
  // The optional is filled before Load runs, so a table that came out empty is not read again.
  if (!DB_) DB_.emplace().Load();
  return *DB_;
}

Color32 ColorMan::GetColor32(ColorDefine::Define define) const {
  const std::vector<ColorData>& list = DB().DataBase;
  const int i = int(define);
  if (i >= 0 && size_t(i) < list.size()) return list[size_t(i)].color;
  if (i >= 0) {
    // The flags grow to the highest missing entry asked for: entry 5 makes the list 6 long.
    // Negative values skip this and read as white without a report.
    if (Reported_.size() <= size_t(i)) Reported_.resize(size_t(i) + 1);
    if (!Reported_[size_t(i)]) {
      Reported_[size_t(i)] = true;
      PlatformLogError(std::string(ColorDataBase::kPath) + ": no colour for entry " +
                       std::to_string(i) + " (" + std::string(EnumName(define)) +
                       "), the table has " + std::to_string(list.size()));
    }
  }
  return kMissing;
}

Color ColorMan::GetColor(ColorDefine::Define define) const { return GetColor32(define).ToColor(); }

std::string ColorMan::GetStringHEX(ColorDefine::Define define) const {
  return Color32ToStringHEX(GetColor32(define));
}

std::string ColorMan::Color32ToStringHEX(Color32 color) {
  // Eight digits and the terminator; {255, 128, 0, 255} gives "FF8000FF".
  char digits[9];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
  return digits;
}

}  // namespace virir
