#pragma once
/// Makes sure the expansion archive, which holds the story's content, is present and mounted:
/// answers whether it is, and when it is not, has the platform download it, mounts it and tells
/// the listeners of that fetch how it ended. It outlives the boot scene, since the common UI asks
/// it each frame in every later scene whether the content is ready.
///
/// An archive that is there but does not mount counts as absent, at boot and on a retry, so that
/// the fetch replaces it; the loader is done only once the archive has mounted.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"
#include "platform/expansion_file.h"
#include "ui/i_obb_loader.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace virir {

class OBBLoader : public Component, public IObbLoader {
 public:
  using Action = std::function<void()>;

  /// The archive is required. The platform has one archive and no patch file, so nothing else is.
  static constexpr bool LoadMainOBB_ = true;

  static void Describe(Fields<OBBLoader>&) {}

  /// The live loader of this world, or null. The class-level questions below are asked of it;
  /// without one they answer false.
  static OBBLoader* I();

  /// False while a fetch runs. Otherwise, until it is true once, looks again whether the archive
  /// is there and mounts (see IsExistOBB).
  bool IsDone() override;
  /// No fetch runs and the archive is not done: a fetch may start.
  bool IsReady();
  /// Starts a fetch with one listener for each end; false, doing nothing, unless IsReady.
  bool Fetch(Action on_done = {}, Action on_failed = {});
  /// Only while IsReady; true when the listener was added.
  bool AddListenerOnDone(Action action);
  bool AddListenerOnFailed(Action action);

  bool IsFetching() const { return IsFetching_; }
  /// Where the running download stands (Idle before the first one).
  const ExpansionFile::Progress& DownloadProgress() const { return Download_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  /// The storage may be used and the archive is there and mounts; reports "Storage is not
  /// available" as a failure when the storage may not be used.
  bool IsExistOBB();
  /// Starts the platform's download and the routine that waits for it.
  void CheckOBB();
  Routine LoadRoutine();
  /// Mounts the archive at `path` once; false when it does not open.
  bool Mount(const std::string& path);
  void Done();
  void Failed(const std::string& text);

  bool IsFetching_ = false;
  std::vector<Action> OnDone_;
  std::vector<Action> OnFailed_;
  bool IsDone_ = false;
  bool Downloading_ = false;
  ExpansionFile::Progress Download_;
  std::optional<std::string> Mounted_;
};

}  // namespace virir
