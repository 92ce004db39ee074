#include "engine/render/presenter.h"

#include "engine/render/hasher.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace virir {

Presenter::~Presenter() {
  for (auto& [texture, u] : uploaded_) device_.DestroyTexture(u.handle);
}

void Presenter::SetSurface(int pixel_width, int pixel_height, Vec2 logical_size) {
  ScreenLayout next(logical_size, pixel_width, pixel_height);
  if (!(next == layout_)) {
    layout_ = next;
    device_.Invalidate();
  }
}

namespace {

// Whether a use of a picture can be served by its copy at half size. Pictures made in memory keep
// their pixels beside the copy and may change, and one byte a pixel is the glyphs', made at the
// size they are shown: those stay whole.
bool Halves(const Texture& t, float texel_pixels) {
  return texel_pixels <= Presenter::kHalfDetail && t.decode && !t.coverage && t.width >= 2 &&
         t.height >= 2;
}

// The picture at half its size (an odd last row or column alone in its texels), premultiplied:
// each texel is the mean of four, weighted by their alpha, so that a clear texel lends its
// neighbours none of its colour.
std::vector<uint8_t> HalfPremultiplied(std::span<const uint8_t> rgba, int width, int height,
                                       bool opaque) {
  const int w = (width + 1) / 2, h = (height + 1) / 2;
  std::vector<uint8_t> half(size_t(w) * size_t(h) * 4);
  const size_t row = size_t(width) * 4;
  for (int y = 0; y < h; ++y) {
    const uint8_t* top = rgba.data() + size_t(2 * y) * row;
    const uint8_t* bottom = 2 * y + 1 < height ? top + row : top;
    uint8_t* out = half.data() + size_t(y) * size_t(w) * 4;
    for (int x = 0; x < w; ++x, out += 4) {
      const size_t left = size_t(2 * x) * 4;
      const size_t right = 2 * x + 1 < width ? left + 4 : left;
      const uint8_t* texels[4] = {top + left, top + right, bottom + left, bottom + right};
      if (opaque) {
        for (int c = 0; c < 4; ++c)
          out[c] = uint8_t((texels[0][c] + texels[1][c] + texels[2][c] + texels[3][c] + 2) / 4);
        continue;
      }
      unsigned alpha = 0, sum[3] = {};
      for (const uint8_t* p : texels) {
        alpha += p[3];
        for (int c = 0; c < 3; ++c) sum[c] += p[c] * unsigned(p[3]);
      }
      for (int c = 0; c < 3; ++c) out[c] = uint8_t((sum[c] + 510) / 1020);  // / 255 / 4
      out[3] = uint8_t((alpha + 2) / 4);
    }
  }
  return half;
}

}  // namespace

TextureHandle Presenter::Upload(const Texture& t, float texel_pixels) {
  if (t.width <= 0 || t.height <= 0) return {};
  Uploaded& u = uploaded_[t.Serial()];
  // Lists built earlier in this step may hold the handle, which must stay as it is until drawn.
  const bool handed = u.handle && u.used == steps_;
  u.used = steps_;
  if (!Halves(t, texel_pixels)) u.whole = true;
  const bool half = !u.whole;
  if (u.handle && u.version == t.version && (u.half == half || handed)) return u.handle;
  const size_t bytes = size_t(t.width) * size_t(t.height) * (t.coverage ? 1 : 4);
  if (t.pixels.size() < bytes && !t.decode) return u.handle;  // broken
  const int width = half ? (t.width + 1) / 2 : t.width;
  const int height = half ? (t.height + 1) / 2 : t.height;
  const size_t copy_bytes = half ? size_t(width) * size_t(height) * 4 : bytes;
  if (upload_budget_ && uploaded_bytes_ > 0 && uploaded_bytes_ + copy_bytes > *upload_budget_) {
    ++waiting_now_;
    return u.handle;
  }
  // A picture whose pixels went after its last upload decodes them for this one alone, unless
  // they were decoded ahead.
  std::vector<uint8_t> decoded;
  std::span<const uint8_t> pixels = t.pixels;
  if (pixels.size() < bytes) pixels = decoded = t.Pixels();
  if (pixels.size() < bytes) return u.handle;  // broken
  uploaded_bytes_ += copy_bytes;
  if (u.handle) touched_.insert(u.handle.id);
  // An opaque picture is its own premultiplied form, so the device takes it as it stands (the
  // multiplying, by bands, costs more than the copy), as it takes a half copy, premultiplied as it
  // is made. A copy made that way and now to be multiplied is made again, since an update keeps
  // the way the device was told to take the pixels.
  bool opaque = !t.coverage;
  for (size_t i = 3; opaque && i < bytes; i += 4) opaque = pixels[i] == 255;
  std::vector<uint8_t> halved;
  if (half) pixels = halved = HalfPremultiplied(pixels.first(bytes), t.width, t.height, opaque);
  const bool as_is = opaque || half;
  if (u.handle && u.width == width && u.height == height && (as_is || !u.as_is)) {
    device_.UpdateTexture(u.handle, PixelRect{0, 0, width, height}, pixels);
  } else {
    if (u.handle) {
      opaque_.erase(u.handle.id);
      device_.DestroyTexture(u.handle);
    }
    TextureDesc desc;
    desc.width = width;
    desc.height = height;
    desc.format = t.coverage ? TextureFormat::R8 : TextureFormat::Rgba8;
    desc.premultiplied = as_is;
    u.handle = device_.CreateTexture(desc, pixels);
    touched_.insert(u.handle.id);
    u.width = width;
    u.height = height;
    u.as_is = as_is;
    u.owner = t.weak_from_this();
    u.owned = !u.owner.expired();
  }
  u.version = t.version;
  u.half = half;
  if (opaque)
    opaque_.insert(u.handle.id);
  else
    opaque_.erase(u.handle.id);
  if (u.handle) t.DropPixels();
  return u.handle;
}

bool Presenter::IsUp(const Texture& t) const {
  const auto it = uploaded_.find(t.Serial());
  return it != uploaded_.end() && it->second.handle && it->second.version == t.version;
}

void Presenter::Submit(PassOrder order, const SceneDrawList& list) {
  passes_.push_back({order, &list});
}

void Presenter::Submit(PassOrder order, const UiDrawList& list) {
  passes_.push_back({order, &list});
}

std::optional<uint32_t> Presenter::ScreenCover(const Pass& pass) const {
  const auto* ui = std::get_if<const UiDrawList*>(&pass.list);
  if (!ui) return std::nullopt;
  const Vec2 size = layout_.LogicalSize();
  return (*ui)->LastCover({0, 0, size.x, size.y},
                          [this](TextureHandle t) { return opaque_.count(t.id) > 0; });
}

bool Presenter::Hides(PassOrder order) const {
  for (const Pass& p : passes_)
    if (order < p.order && ScreenCover(p)) return true;
  return false;
}

Frame Presenter::BuildFrame() {
  Frame frame;
  frame.layout = layout_;
  frame.clear = clear;
  frame.covered = covered_screen_;
  for (const Pass& p : last_passes_) std::visit([&frame](auto* list) { frame.Add(*list); }, p.list);
  return frame;
}

void Presenter::Evict(bool idle) {
  for (auto it = uploaded_.begin(); it != uploaded_.end();) {
    const Uploaded& u = it->second;
    // A picture that nobody holds any more is never drawn again; one not drawn for a while can
    // come back, from its pixels or its file.
    const bool gone = u.owned && u.owner.expired() && u.used < steps_;
    it = gone || (idle && steps_ - u.used > kEvictAfter) ? Drop(it) : std::next(it);
  }
}

void Presenter::Release(const Texture& texture) {
  if (auto it = uploaded_.find(texture.Serial()); it != uploaded_.end()) Drop(it);
}

std::unordered_map<uint64_t, Presenter::Uploaded>::iterator Presenter::Drop(
    std::unordered_map<uint64_t, Uploaded>::iterator it) {
  if (const TextureHandle handle = it->second.handle) {
    opaque_.erase(handle.id);
    touched_.insert(handle.id);
    device_.DestroyTexture(handle);
  }
  return uploaded_.erase(it);
}

void Presenter::TakePasses() {
  std::stable_sort(passes_.begin(), passes_.end(),
                   [](const Pass& a, const Pass& b) { return a.order < b.order; });
  // What an opaque panel or picture hides over the whole screen is neither drawn nor asks for a
  // new picture when it moves: a 3D room left running under a full-screen menu costs nothing.
  covered_screen_ = false;
  for (size_t i = passes_.size(); i-- > 0;) {
    const auto cover = ScreenCover(passes_[i]);
    if (!cover) continue;
    if (*cover > 0) {
      covered_.CopyFrom(*std::get<const UiDrawList*>(passes_[i].list), *cover);
      passes_[i].list = &covered_;
    }
    passes_.erase(passes_.begin(), passes_.begin() + ptrdiff_t(i));
    covered_screen_ = true;
    break;
  }
  last_passes_ = std::move(passes_);
  passes_.clear();
}

namespace {

uint64_t HashOf(const SceneDrawList& list) {
  Hasher h;
  list.AddToHash(h);
  return h.Value();
}

template <class T>
bool SameBytes(std::span<const T> a, std::span<const T> b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// The same quads, textures, clips and masks, each quad within `units` of where it was and
// within `colour` of its colour.
bool Near(const UiDrawList& shown, const UiDrawList& now, float units, float colour) {
  if (!SameBytes(shown.Ops(), now.Ops()) || !SameBytes(shown.Clips(), now.Clips())) return false;
  const auto a = shown.Quads(), b = now.Quads();
  if (a.size() != b.size()) return false;
  auto close = [](float x, float y, float limit) { return std::abs(x - y) <= limit; };
  for (size_t i = 0; i < a.size(); ++i) {
    const UiQuad& p = a[i];
    const UiQuad& q = b[i];
    if (p.texture != q.texture || p.flags != q.flags) return false;
    for (int c = 0; c < 4; ++c)
      if (p.uv[c] != q.uv[c] || !close(p.pos[c].x, q.pos[c].x, units) ||
          !close(p.pos[c].y, q.pos[c].y, units))
        return false;
    if (!close(p.color.r, q.color.r, colour) || !close(p.color.g, q.color.g, colour) ||
        !close(p.color.b, q.color.b, colour) || !close(p.color.a, q.color.a, colour))
      return false;
  }
  return true;
}

// One step of drawing a UI list: a quad, or a quad of a mask's shape pushed or popped, at the
// mask depth it is drawn at. A pixel shows what the steps that cover it make of it, in order.
struct UiStep {
  UiDrawList::OpKind kind;
  int depth;
  uint32_t quad;
};

std::vector<UiStep> StepsOf(const UiDrawList& list) {
  std::vector<UiStep> steps;
  steps.reserve(list.Quads().size());
  int depth = 0;
  for (const UiDrawList::Op& op : list.Ops()) {
    const int at = depth;
    if (op.kind == UiDrawList::OpKind::PushMask) ++depth;
    if (op.kind == UiDrawList::OpKind::PopMask) {
      if (depth == 0) continue;  // a pop with nothing pushed draws nothing
      --depth;
    }
    for (uint32_t i = op.begin; i < op.end; ++i) steps.push_back({op.kind, at, i});
  }
  return steps;
}

bool SameStep(const UiDrawList& a, const UiStep& p, const UiDrawList& b, const UiStep& q) {
  return p.kind == q.kind && p.depth == q.depth &&
         std::memcmp(&a.Quads()[p.quad], &b.Quads()[q.quad], sizeof(UiQuad)) == 0 &&
         a.Clips()[p.quad] == b.Clips()[q.quad];
}

// The whole pixels a quad may touch within its clip, and one more around them for the rounding
// of its corners on their way there; none when its clip leaves nothing of it.
std::optional<PixelRect> PixelsOf(const UiDrawList& list, uint32_t quad,
                                  const ScreenLayout& layout) {
  const UiQuad& q = list.Quads()[quad];
  const Vec4& clip = list.Clips()[quad];
  Vec2 lo = q.pos[0], hi = q.pos[0];
  for (const Vec2& p : q.pos) lo = glm::min(lo, p), hi = glm::max(hi, p);
  lo = glm::max(lo, Vec2(clip.x, clip.y));
  hi = glm::min(hi, Vec2(clip.z, clip.w));
  if (lo.x >= hi.x || lo.y >= hi.y) return std::nullopt;
  lo = layout.LogicalToPixels(lo);
  hi = layout.LogicalToPixels(hi);
  const int x0 = int(std::floor(lo.x)) - 1, y0 = int(std::floor(lo.y)) - 1;
  const int x1 = int(std::ceil(hi.x)) + 1, y1 = int(std::ceil(hi.y)) + 1;
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

// Steps alike at both ends of the two lists draw alike; what lies between them changed, in
// either list, and so did every step showing a picture that changed.
void AddChanges(const UiDrawList& shown, const UiDrawList& now,
                const std::unordered_set<uint32_t>& touched, const ScreenLayout& layout,
                std::vector<PixelRect>& parts) {
  const std::vector<UiStep> a = StepsOf(shown), b = StepsOf(now);
  const size_t n = std::min(a.size(), b.size());
  size_t front = 0, back = 0;
  while (front < n && SameStep(shown, a[front], now, b[front])) ++front;
  while (back < n - front && SameStep(shown, a[a.size() - 1 - back], now, b[b.size() - 1 - back]))
    ++back;
  auto add = [&](const UiDrawList& list, const std::vector<UiStep>& steps) {
    for (size_t k = 0; k < steps.size(); ++k) {
      const uint32_t quad = steps[k].quad;
      if (k < front || k >= steps.size() - back) {
        if (touched.count(list.Quads()[quad].texture.id) == 0) continue;
      }
      if (const auto part = PixelsOf(list, quad, layout)) parts.push_back(*part);
    }
  };
  add(shown, a);
  add(now, b);
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Joins parts until none meet, no two of them are drawn as cheaply together, and at most `most`
// are left: each costs the device a pass over the lists, about as much as kPartPixels more pixels
// would, and one that covers two costs the pixels between them.
void Join(std::vector<PixelRect>& parts, size_t most) {
  constexpr int64_t kPartPixels = 64 * 64;
  // Beyond a few dozen, choosing costs more than it saves.
  constexpr size_t kChosen = 48;
  if (parts.size() > kChosen) {
    for (size_t i = 1; i < parts.size(); ++i) parts[0] = Union(parts[0], parts[i]);
    parts.resize(1);
    return;
  }
  while (parts.size() > 1) {
    size_t bi = 0, bj = 1;
    int64_t best = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < parts.size(); ++i) {
      for (size_t j = i + 1; j < parts.size(); ++j) {
        // Parts that meet are always joined: the device draws each pass in every part in turn.
        const int64_t waste =
            parts[i].Intersect(parts[j]).Empty()
                ? Union(parts[i], parts[j]).Area() - parts[i].Area() - parts[j].Area()
                : -1;
        if (waste < best) best = waste, bi = i, bj = j;
      }
    }
    if (best > kPartPixels && parts.size() <= most) return;
    parts[bi] = Union(parts[bi], parts[bj]);
    parts.erase(parts.begin() + ptrdiff_t(bj));
  }
}

}  // namespace

std::optional<std::vector<PixelRect>> Presenter::Changed() const {
  if (!device_.HasPicture() || clear != shown_clear_ || shown_.size() != last_passes_.size())
    return std::nullopt;
  // Meshes and the pictures of a 3D view are not followed one by one.
  const bool resources = device_.Generation() != shown_generation_;
  bool scenes = false;
  std::vector<PixelRect> parts;
  for (size_t i = 0; i < shown_.size(); ++i) {
    const Pass& p = last_passes_[i];
    if (const auto* scene = std::get_if<const SceneDrawList*>(&p.list)) {
      const auto* hash = std::get_if<uint64_t>(&shown_[i]);
      if (resources || !hash || *hash != HashOf(**scene)) return std::nullopt;
      scenes = true;
    } else {
      const auto* ui = std::get_if<UiDrawList>(&shown_[i]);
      if (!ui) return std::nullopt;
      AddChanges(*ui, *std::get<const UiDrawList*>(p.list), touched_, layout_, parts);
    }
  }
  // A 3D view drawn again for each part would cost more than the pixels it saves.
  Join(parts, scenes ? 1 : kParts);
  return parts;
}

bool Presenter::Drifts() const {
  if (!device_.HasPicture() || device_.Generation() != shown_generation_) return false;
  if (clear != shown_clear_) return false;
  if (shown_.size() != last_passes_.size()) return false;
  const float units = kDriftPixels / std::max(layout_.Scale(), 1e-6f);
  for (size_t i = 0; i < shown_.size(); ++i) {
    const Pass& p = last_passes_[i];
    if (const auto* scene = std::get_if<const SceneDrawList*>(&p.list)) {
      const auto* hash = std::get_if<uint64_t>(&shown_[i]);
      if (!hash || *hash != HashOf(**scene)) return false;
    } else {
      const auto* ui = std::get_if<UiDrawList>(&shown_[i]);
      if (!ui || !Near(*ui, *std::get<const UiDrawList*>(p.list), units, kDriftColour))
        return false;
    }
  }
  return true;
}

void Presenter::KeepShown() {
  shown_.resize(last_passes_.size());
  for (size_t i = 0; i < last_passes_.size(); ++i) {
    const Pass& p = last_passes_[i];
    if (const auto* scene = std::get_if<const SceneDrawList*>(&p.list))
      shown_[i] = HashOf(**scene);
    else
      shown_[i] = *std::get<const UiDrawList*>(p.list);
  }
  shown_generation_ = device_.Generation();
  shown_clear_ = clear;
  shown_for_ = 0;
  touched_.clear();
}

void Presenter::Step(World& world) {
  Evict(steps_ > 0 && steps_ % kEvictAfter == 0);
  ++steps_;
  waiting_ = std::exchange(waiting_now_, 0);
  uploaded_bytes_ = 0;
  TakePasses();
  drew_ = false;
  if (!presenting_) return;
  shown_for_ += world.GetTime().real_delta;
  if (shown_for_ < kDriftSeconds && Drifts()) {
    stats_ = {};
    return;
  }
  Frame frame = BuildFrame();
  if (auto parts = Changed()) {
    if (parts->empty()) {
      stats_ = {};  // what changed shows nowhere
      return;
    }
    frame.redraw = std::move(*parts);
  }
  stats_ = device_.Render(frame);
  drew_ = stats_.drawn;

  if (drew_) KeepShown();
}

std::optional<Image> Presenter::Shot() {
  if (!presenting_) {
    // The last step built no lists: have them built now, from the state that step left, with
    // every picture up.
    const std::optional<size_t> budget = std::exchange(upload_budget_, std::nullopt);
    passes_.clear();
    for (const auto& paint : painters_) paint();
    TakePasses();
    upload_budget_ = budget;
  }
  RenderTargetHandle target =
      device_.CreateRenderTarget(layout_.PixelWidth(), layout_.PixelHeight());
  if (!target) return std::nullopt;
  Frame frame = BuildFrame();
  frame.target = target;
  device_.Render(frame);
  std::optional<Image> image = device_.ReadPixels(target);
  device_.DestroyRenderTarget(target);
  return image;
}

}  // namespace virir
