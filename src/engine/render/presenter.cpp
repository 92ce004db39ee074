#include "engine/render/presenter.h"

#include <algorithm>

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

TextureHandle Presenter::Upload(const Texture& t) {
  if (t.width <= 0 || t.height <= 0) return {};
  Uploaded& u = uploaded_[t.Serial()];
  u.used = steps_;
  if (u.handle && u.version == t.version) return u.handle;
  const size_t bytes = size_t(t.width) * size_t(t.height) * (t.coverage ? 1 : 4);
  // A picture whose pixels went after its last upload decodes them for this one alone.
  std::vector<uint8_t> decoded;
  std::span<const uint8_t> pixels = t.pixels;
  if (pixels.size() < bytes && t.decode) pixels = decoded = t.decode();
  if (pixels.size() < bytes) return u.handle;  // broken
  if (u.handle && u.width == t.width && u.height == t.height) {
    device_.UpdateTexture(u.handle, PixelRect{0, 0, t.width, t.height}, pixels);
  } else {
    if (u.handle) device_.DestroyTexture(u.handle);
    TextureDesc desc;
    desc.width = t.width;
    desc.height = t.height;
    desc.format = t.coverage ? TextureFormat::R8 : TextureFormat::Rgba8;
    u.handle = device_.CreateTexture(desc, pixels);
    u.width = t.width;
    u.height = t.height;
    u.owner = t.weak_from_this();
    u.owned = !u.owner.expired();
  }
  u.version = t.version;
  if (u.handle) t.DropPixels();
  return u.handle;
}

void Presenter::Submit(PassOrder order, const SceneDrawList& list) {
  passes_.push_back({order, &list});
}

void Presenter::Submit(PassOrder order, const UiDrawList& list) {
  passes_.push_back({order, &list});
}

Frame Presenter::BuildFrame() {
  Frame frame;
  frame.layout = layout_;
  frame.clear = clear;
  for (const Pass& p : last_passes_) std::visit([&frame](auto* list) { frame.Add(*list); }, p.list);
  return frame;
}

void Presenter::Evict(bool idle) {
  for (auto it = uploaded_.begin(); it != uploaded_.end();) {
    const Uploaded& u = it->second;
    // A picture that nobody holds any more is never drawn again; one not drawn for a while can
    // come back, from its pixels or its file.
    const bool gone = u.owned && u.owner.expired() && u.used < steps_;
    if (gone || (idle && steps_ - u.used > kEvictAfter)) {
      device_.DestroyTexture(u.handle);
      it = uploaded_.erase(it);
    } else {
      ++it;
    }
  }
}

void Presenter::TakePasses() {
  std::stable_sort(passes_.begin(), passes_.end(),
                   [](const Pass& a, const Pass& b) { return a.order < b.order; });
  last_passes_ = std::move(passes_);
  passes_.clear();
}

void Presenter::Step(World&) {
  Evict(steps_ > 0 && steps_ % kEvictAfter == 0);
  ++steps_;
  TakePasses();
  drew_ = false;
  if (!presenting_) return;
  stats_ = device_.Render(BuildFrame());
  drew_ = stats_.drawn;
}

std::optional<Image> Presenter::Shot() {
  if (!presenting_) {
    // The last step built no lists: have them built now, from the state that step left.
    passes_.clear();
    for (const auto& paint : painters_) paint();
    TakePasses();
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
