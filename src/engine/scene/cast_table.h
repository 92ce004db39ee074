#pragma once
// What ComponentCast has worked out for one component class: for each type that anything has
// asked for, where that type's part lies in an object of the class, or that it has none. A type
// asked for gets a slot number the first time; the table of a class is filled slot by slot as
// the questions come. A table belongs to the class, not to a world: like the class's type
// information it lives as long as the program, so that a component that outlives its world's
// registry still finds it. Every thread shares the tables: a slot is written with the one answer
// the class allows, so a race only writes it twice.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace virir {

class CastTable {
 public:
  static constexpr int32_t kUnknown = INT32_MIN;   // not asked yet
  static constexpr int32_t kNone = INT32_MIN + 1;  // the class does not implement the type
  static constexpr size_t kSlots = 128;            // types past these go the slow way

  CastTable() {
    for (auto& s : slots_) s.store(kUnknown, std::memory_order_relaxed);
  }
  CastTable(const CastTable&) = delete;
  CastTable& operator=(const CastTable&) = delete;

  /// The table of the class `type`, made at its first use.
  static const CastTable& For(const std::type_info& type);

  /// The slot of the type T, the same in every table.
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }

  int32_t Offset(size_t slot) const { return slots_[slot].load(std::memory_order_relaxed); }
  void SetOffset(size_t slot, int32_t offset) const {
    slots_[slot].store(offset, std::memory_order_relaxed);
  }

 private:
  static size_t NextSlot();
  mutable std::array<std::atomic<int32_t>, kSlots> slots_;
};

}  // namespace virir
