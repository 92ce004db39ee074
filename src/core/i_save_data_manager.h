#pragma once
// What the core framework asks of the save store, which lives further down the folder order and
// implements this. Found like a singleton (FindService); while no save store exists the question
// is not asked.

namespace virir {

class ISaveDataManager {
 public:
  virtual ~ISaveDataManager() = default;
  /// Progress of installing the current character's records, 0..1; 1 once they are ready.
  virtual float InitRate() const = 0;
};

}  // namespace virir
