#pragma once
// What the story engine and the visit table ask of the collections that hold the player's items,
// stills, calls and gallery visits. Each is implemented by its own manager here; the story finds it
// with FindService, and while one is missing its calls are skipped and its questions answer no.

#include <string>

namespace virir {

/// The item list.
class IStoryItems {
 public:
  virtual ~IStoryItems() = default;
  /// The player owns the item, its count raised by `num` (stored).
  virtual void GetItem(const std::string& itemID, int num) = 0;
  /// The player has owned the item.
  virtual bool IsHad(const std::string& itemID) const = 0;
};

/// The stills.
class IStoryStills {
 public:
  virtual ~IStoryStills() = default;
  /// The still becomes owned and new (stored); an unknown or owned still changes nothing.
  virtual void GetStill(const std::string& stillID) = 0;
};

/// The telephone table.
class IVisitCalls {
 public:
  virtual ~IVisitCalls() = default;
  /// The call tied to a visit: true and its id in `callID`, else false and an empty id.
  virtual bool CheckSetVisit(const std::string& visitID, std::string& callID) const = 0;
};

/// The gallery's list of visits, which the visit table fills as it loads.
class IGalleryVisits {
 public:
  virtual ~IGalleryVisits() = default;
  virtual void SetVisitEntry(const std::string& visitID, bool isNew, bool isHave) = 0;
};

}  // namespace virir
