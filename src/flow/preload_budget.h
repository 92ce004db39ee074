#pragma once
// The shared rules of the preload caches: the folder that a texture name is loaded from, how a
// cache fills and indexes its sprites, and the per-frame budget that their load routines hand the
// frame back under.

#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace virir {

namespace Preload {

/// Bytes of files a load routine may read in one frame: about 1/30 s of reading and decoding
/// pictures on a desktop. Loading is measured in bytes rather than on the clock so that a change
/// takes the same frames in the window, in the driver (whose clock stands still within a frame)
/// and in a test.
inline constexpr uint64_t kFrameBytes = uint64_t(256) << 10;

/// The resource path of a texture by the first tag its name contains (case-sensitive): "_BM_" is
/// never loaded (none), then "bg", "cutin", "T_UIIcon", "ses", "kqs", "tmp" and "T_" pick their
/// folders; a name with none of them is loaded by its bare name.
std::optional<std::string> TexturePath(std::string_view name);

using SpriteList = std::vector<std::shared_ptr<const Sprite>>;

/// Adds every sprite of the texture that `name` routes to at the end of `sprites`.
void LoadTextureSprites(std::string_view name, SpriteList& sprites);

/// Indexes the sprites by name, the first of a name winning; answers the names met again.
std::vector<std::string> IndexByName(const SpriteList& sprites,
                                     std::unordered_map<std::string, size_t>& index);

/// Starts decoding, on the store's worker, the pixels of the pictures that the template at `path`
/// shows and the device does not hold (or holds as well, with `even_up`, for a scene change that
/// may take them off it), and answers them: held until they are shown, they go up at once in the
/// frame that shows them. None headless, where nothing goes up.
std::vector<std::shared_ptr<const Texture>> DecodeTemplatePicturesAhead(World& world,
                                                                        std::string_view path,
                                                                        bool even_up = false);
/// Whether all of those have their pixels, so that showing them decodes nothing on the spot.
bool AllDecoded(const std::vector<std::shared_ptr<const Texture>>& pictures);

/// Counts the bytes the world's asset store has read since the routine last took the frame; what
/// the store already holds costs nothing. Without a store the budget is never spent.
class FrameBudget {
 public:
  explicit FrameBudget(World& world) : assets_(Assets::Of(world)), mark_(Read()) {}
  /// More than the budget has been read since the mark.
  bool Spent() const { return Read() - mark_ > kFrameBytes; }
  void Restart() { mark_ = Read(); }

 private:
  uint64_t Read() const { return assets_ ? assets_->BytesRead() : 0; }
  const Assets* assets_;
  uint64_t mark_;
};

/// Whether a cache's load routine runs, so that a second request joins it and a clear ends it.
/// The routine holds a Ticket: its end, however it comes (finished, stopped, or its node switched
/// off), clears the flag unless a newer pass has begun since.
class LoadPass {
 public:
  class Ticket {
   public:
    Ticket(LoadPass& pass, uint64_t serial) : pass_(pass), serial_(serial) {}
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    ~Ticket() {
      if (pass_.serial_ == serial_) pass_.running_ = false;
    }

   private:
    LoadPass& pass_;
    uint64_t serial_;
  };

  bool Running() const { return running_; }
  /// Marks a pass as running and answers the serial its Ticket takes.
  uint64_t Begin() {
    running_ = true;
    return ++serial_;
  }
  void Started(RoutineId id) { id_ = id; }
  /// Stops the running pass, if any.
  void Cancel(Component& owner) {
    ++serial_;
    running_ = false;
    owner.StopRoutine(std::exchange(id_, RoutineId{}));
  }

 private:
  uint64_t serial_ = 0;
  bool running_ = false;
  RoutineId id_;
};

}  // namespace Preload

}  // namespace virir
