#pragma once
// What the game-wide state asks of the adventure manager, which lives further down the folder order
// and implements this. Found with FindService; while none exists the calls are skipped.

namespace virir {

class IAdventureMan {
 public:
  virtual ~IAdventureMan() = default;
  /// Draws the cafeteria menu of the new day; whether anything was picked.
  virtual bool SelectCafeItem() = 0;
  /// Refills the map's general event tasks for a new episode section.
  virtual void RegenerateGeneralEventTaskOnEPChange() = 0;
};

}  // namespace virir
