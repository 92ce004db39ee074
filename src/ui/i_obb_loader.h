#pragma once
// What the common UI set-up asks of the expansion-file loader, which lives further down the
// folder order and implements this. Found as a service; while there is none, the file is not
// ready.

namespace virir {

class IObbLoader {
 public:
  virtual ~IObbLoader() = default;
  /// The expansion file is present (remembered once true). Asking may mount it.
  virtual bool IsDone() = 0;
};

}  // namespace virir
