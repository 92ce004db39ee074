#include "save/cipher.h"

// Both come from the CMake cache (see src/save/CMakeLists.txt).
#ifndef VIRIR_SAVE_SALT
#error "VIRIR_SAVE_SALT is set by the build"
#endif
#ifndef VIRIR_SAVE_PASS
#error "VIRIR_SAVE_PASS is set by the build"
#endif

namespace virir {

const Cipher& Cipher::Build() {
  static const Cipher cipher(VIRIR_SAVE_SALT, VIRIR_SAVE_PASS);
  return cipher;
}

}  // namespace virir
