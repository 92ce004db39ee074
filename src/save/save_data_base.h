#pragma once
// The base of every save record. A record never touches the disk itself: a SaveSet pairs it with
// its file. Records are held by shared_ptr: the object given to SetSaveData becomes the stored
// record, and the caller's pointer keeps pointing at it.

#include "save/member_visitor.h"

#include <memory>
#include <string_view>

namespace virir {

class SaveDataBase : public Saved {
 public:
  /// The record has changes that its file lacks. Never stored in the record's JSON.
  bool IsUpdate = false;

  /// A copy of the record's own type: its numbers, flags and texts are a snapshot, its lists, bit
  /// sets and nested objects (Shared members) are the very objects of this record. IsUpdate comes
  /// along.
  virtual std::shared_ptr<SaveDataBase> Clone() const = 0;
  /// The record's key in its file: "Save." and the record's name.
  virtual std::string_view Key() const = 0;
};

/// Gives a record type its Clone, Key and Visit; `Derived::kName` is the record's name ("Option"),
/// `Derived::Members` its member list.
template <class Derived>
class SaveRecord : public SavedStruct<Derived, SaveDataBase> {
 public:
  std::shared_ptr<SaveDataBase> Clone() const override {
    return std::make_shared<Derived>(static_cast<const Derived&>(*this));
  }
  std::string_view Key() const override { return Derived::kKey; }
  /// Marks the stored record of this type again and clears its file's failed-read mark, writing
  /// the file at once with `withFlush`; see SaveStore::RecoverySaveData. No part of the game
  /// calls it. Defined with the store, in save_data_manager.h.
  void Recover(bool withFlush);
};

/// The element at `i`, or null when `i` is outside the list: lists read from a file keep the
/// length they were stored with, which may be shorter than the game expects.
template <class T>
T* At(std::vector<T>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace virir
