#pragma once
// The resident manager that sets up the registered managers from the save data: when a game is
// started or continued it waits until the save store's records are ready, then calls each
// manager's OnTriggerInitialize, one per frame, in the order in which they registered.

#include "core/i_initializer.h"
#include "core/singleton.h"
#include "engine/scene/routine.h"

#include <vector>

namespace virir {

class InGameInitializer : public Singleton<InGameInitializer> {
 public:
  /// Progress of the last pass, 0..1.
  float Rate();
  void SetRate(float rate) { Rate_ = rate; }

  /// An initializer exists.
  static bool IsReady() { return Ins() != nullptr; }
  /// Registers a manager; while no initializer exists nothing happens, and nothing registers it
  /// later.
  static void Entry(IInitializer* init);
  static void Exit(IInitializer* init);

  void Add(IInitializer* init);
  /// Starts a pass and returns at once; with the save store ready the first manager is set up
  /// inside this call.
  void Initialize();

  size_t Count() const { return InitializeList_.size(); }

 protected:
  void OnCreate() override;

 private:
  void Remove(IInitializer* init);
  Routine Pass(std::vector<Handle<IInitializer>> list);

  std::vector<Handle<IInitializer>> InitializeList_;
  float Rate_ = 0;
};

}  // namespace virir
