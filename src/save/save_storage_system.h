#pragma once
// The storage root of one world: the platform's files and log, and the cipher, for the save
// components to find. The app adds it to the world at boot; a world booted again gets a new one,
// so nothing of the save layer outlives its world but the files.

#include "engine/scene/world.h"
#include "save/cipher.h"
#include "save/storage.h"

namespace virir {

class SaveStorageSystem final : public WorldSystem {
 public:
  SaveStorageSystem(Files& files, PlatformLog& log,
                    SaveWriter::Mode writes = SaveWriter::Mode::Inline,
                    const Cipher& cipher = Cipher::Build())
      : storage_(files, log, cipher, writes) {}

  const Storage& GetStorage() const { return storage_; }

  /// The current world's, or null when the app added none.
  static const Storage* Find() {
    World* w = World::Current();
    SaveStorageSystem* s = w ? w->FindSystem<SaveStorageSystem>() : nullptr;
    return s ? &s->storage_ : nullptr;
  }

 private:
  Storage storage_;
};

}  // namespace virir
