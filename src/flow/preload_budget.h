#pragma once
// The shared rules of the preload caches: the folder that a texture name is loaded from, how a
// cache fills and indexes its sprites, and the per-frame time budget that their load routines hand
// the frame back under.

#include "engine/assets/asset.h"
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

/// Real seconds a load routine may use in one frame (the single-precision 1/30).
inline constexpr float kFrameBudget = 1.0f / 30.0f;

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

/// Measures real time, not game time, since the routine last took the frame.
class FrameBudget {
 public:
  explicit FrameBudget(World& world) : time_(world.GetTime()), mark_(time_.RealSeconds()) {}
  /// More than the budget has been used since the mark.
  bool Spent() const { return time_.RealSeconds() - mark_ > double(kFrameBudget); }
  void Restart() { mark_ = time_.RealSeconds(); }

 private:
  const Time& time_;
  double mark_;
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
