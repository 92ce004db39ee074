/*
 * Turns the component's fields into text settings, then asks the world's text engine to measure or
 * build with them. Measurements and built glyphs are each kept with the text and settings they
 * came from, and are redone when those differ. Build turns the kept glyphs into quads on every
 * call, so tint, fade and visible length can change without a new layout.
 */
#include "engine/ui/text.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_context.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <cmath>

namespace virir {

void Text::Describe(Fields<Text>& f) {
  f.Field("text", &Text::text_)
      .Field("fontSize", &Text::font_size_)
      .Field("alignment", &Text::alignment_)
      .Field("wrap", &Text::wrap_)
      .Field("lineSpacing", &Text::line_spacing_)
      .Field("overflow", &Text::overflow_)
      .Field("visibleLength", &Text::visible_length_);
  f.Handler("SetText", &Text::SetText);
}

// Without in_box the width and height stay unset, so the text is unbounded and never truncated;
// PreferredSize starts from that.
TextSettings Text::Settings(bool in_box) const {
  TextSettings s;
  s.size = font_size_;
  s.color = color_;
  s.alignment = alignment_;
  s.line_spacing = line_spacing_;
  s.wrap = wrap_;
  if (in_box) {
    if (const UiRect* ui = GetRect()) {
      const Vec2 size = ui->Size();
      s.width = std::abs(size.x);
      s.height = std::abs(size.y);
    }
    s.truncate = overflow_ == TextOverflow::Truncate;
  }
  return s;
}

// Each slot answers one kind of question. Sharing one would make the differing settings push each
// other out and measure again on every call.
TextMetrics Text::Measure(const TextSettings& s, int slot) {
  Measured& m = measured_[slot];
  if (!m.valid || m.text != text_ || !(m.settings == s)) {
    m.metrics = UiContext::TextOf(GetNode().GetWorld()).Measure(text_, s);
    m.text = text_;
    m.settings = s;
    m.valid = true;
  }
  return m.metrics;
}

float Text::PreferredSize(int axis) {
  TextSettings s = Settings(false);
  if (axis == 0) {
    s.wrap = false;
    return Measure(s, 0).size.x;
  }
  if (const UiRect* ui = GetRect()) s.width = std::abs(ui->Size().x);
  return Measure(s, 1).size.y;
}

TextMetrics Text::Metrics() { return Measure(Settings(true), 2); }

void Text::Build(std::vector<UiFrame::Quad>& out, const GraphicContext& ctx) {
  const UiRect* ui = GetRect();
  if (!ui || text_.empty()) return;
  const TextSettings s = Settings(true);
  TextEngine& engine = UiContext::TextOf(GetNode().GetWorld());
  const bool same = built_.valid && built_.text == text_ && built_.settings == s &&
                    built_.scale == ctx.raster_scale;
  // Keep is asked even when nothing changed, because it marks the glyphs as used this frame and
  // reports whether the atlas still holds them.
  if (!same || !engine.Keep(built_.glyphs)) {
    built_.glyphs.clear();
    engine.Build(text_, s, ctx.raster_scale, built_.glyphs);
    built_.text = text_;
    built_.settings = s;
    built_.scale = ctx.raster_scale;
    built_.valid = true;
  }
  const Rect r = ui->LocalRect();
  // A rectangle may have a negative size: x 100 with w -50 has its left edge at 50.
  const float left = std::min(r.x, r.x + r.w), top = std::max(r.y, r.y + r.h);
  // The element's own colour is already in the glyphs through the settings, so only tint and fade
  // are applied here.
  Color over = tint_;
  over.a *= fade_;
  for (const TextGlyph& g : built_.glyphs) {
    if (visible_length_ >= 0 && g.text_index >= uint32_t(visible_length_)) continue;
    UiFrame::Quad q;
    const float x0 = left + g.box.x, x1 = x0 + g.box.w;
    // Glyph boxes measure y downwards and the rectangle upwards: with top 100, a box at y 10 and
    // 20 high spans 70 to 90.
    const float y1 = top - g.box.y, y0 = y1 - g.box.h;
    q.pos[0] = {x0, y0}, q.pos[1] = {x1, y0}, q.pos[2] = {x1, y1}, q.pos[3] = {x0, y1};
    const Rect& uv = g.uv;  // v from the top: the glyph's top row is uv.y
    q.uv[0] = {uv.x, uv.y + uv.h}, q.uv[1] = {uv.x + uv.w, uv.y + uv.h};
    q.uv[2] = {uv.x + uv.w, uv.y}, q.uv[3] = {uv.x, uv.y};
    q.color = g.color * over;
    q.texture = g.atlas;
    // A glyph without an atlas is a solid block, so it has no coverage to sample.
    q.flags = g.atlas ? uint32_t(UiFrame::kCoverage) : 0u;
    out.push_back(q);
  }
}

}  // namespace virir
