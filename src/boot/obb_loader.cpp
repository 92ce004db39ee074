#include "boot/obb_loader.h"

#include "boot/device_services.h"
#include "core/platform_log.h"
#include "engine/assets/assets.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace virir {

namespace {

Handle<OBBLoader>& Live() {
  // Handles never resolve across worlds, so a game booted again starts with none.
  static Handle<OBBLoader> live;
  return live;
}

bool StorageAvailable() {
  DeviceServices* device = DeviceServices::Find();
  return device && device->GetPermission().StorageGranted();
}

std::optional<std::string> ArchivePath() {
  DeviceServices* device = DeviceServices::Find();
  return device ? device->GetExpansion().Location() : std::nullopt;
}

void RunAll(const std::vector<OBBLoader::Action>& actions) {
  for (const OBBLoader::Action& action : actions)
    if (action) action();
}

}  // namespace

OBBLoader* OBBLoader::I() { return Live().Get(); }

void OBBLoader::OnCreate() {
  if (Live() && Live().Get() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  Live().Reset(this);
  // The common UI asks it in every later scene.
  if (!GetNode().Parent()) GetNode().KeepAcrossLoads();
}

void OBBLoader::OnDestroy() {
  if (Live().Get() == this) Live().Reset(nullptr);
}

bool OBBLoader::IsDone() {
  if (IsFetching_) return false;
  if (!IsDone_) IsDone_ = IsExistOBB();
  return IsDone_;
}

bool OBBLoader::IsReady() { return !IsFetching_ && !IsDone(); }

bool OBBLoader::Fetch(Action on_done, Action on_failed) {
  if (!IsReady()) return false;
  AddListenerOnDone(std::move(on_done));
  AddListenerOnFailed(std::move(on_failed));
  IsFetching_ = true;
  if (LoadMainOBB_)
    CheckOBB();
  else
    Done();
  return true;
}

bool OBBLoader::AddListenerOnDone(Action action) {
  if (!action || !IsReady()) return false;
  OnDone_.push_back(std::move(action));
  return true;
}

bool OBBLoader::AddListenerOnFailed(Action action) {
  if (!action || !IsReady()) return false;
  OnFailed_.push_back(std::move(action));
  return true;
}

bool OBBLoader::IsExistOBB() {
  if (!StorageAvailable()) {
    Failed("OBBLoader IsExistOBB : Storage is not available!!");
    return false;
  }
  if (!LoadMainOBB_) return true;
  const std::optional<std::string> path = ArchivePath();
  return path && Mount(*path);
}

void OBBLoader::CheckOBB() {
  if (!StorageAvailable()) {
    Failed("OBBLoader CheckOBB : Storage is not available!!");
    return;
  }
  // A fetch starts only while the archive is absent or does not mount: either way the download
  // puts a whole one in its place.
  DeviceServices::Find()->GetExpansion().StartDownload();
  Downloading_ = true;
  Download_ = {ExpansionFile::Status::Downloading, 0, {}};
  StartRoutine(LoadRoutine());
}

// The platform's download runs on by itself; here it is moved on once a frame.
void OBBLoader::OnUpdate() {
  if (!Downloading_) return;
  DeviceServices* device = DeviceServices::Find();
  if (!device) return;
  Download_ = device->GetExpansion().Poll();
  Downloading_ = Download_.status == ExpansionFile::Status::Downloading;
}

Routine OBBLoader::LoadRoutine() {
  co_await Seconds(1);
  // A running download is waited for without a time limit; one that the platform reports as
  // failed ends the fetch, so that the player is offered a retry.
  std::optional<std::string> path;
  for (;;) {
    if (!Downloading_ && Download_.status != ExpansionFile::Status::Done) {
      Failed("OBBLoader : " + Download_.message);
      co_return;
    }
    if (!Downloading_ && (path = ArchivePath())) break;
    co_await Seconds(1);
  }
  const std::string url = "file://" + *path;
  if (!Mount(*path)) {
    Failed("OBBLoader : the expansion archive " + url + " does not open");
    co_return;
  }
  if (DeviceServices* device = DeviceServices::Find())
    device->Log().Info("Main obb's path = " + url);
  co_await Seconds(0.5f);
  Done();
}

bool OBBLoader::Mount(const std::string& path) {
  if (Mounted_ == path) return true;
  Assets* assets = Assets::Of(GetNode().GetWorld());
  if (!assets || !assets->MountArchive(path)) return false;
  Mounted_ = path;
  return true;
}

void OBBLoader::Done() {
  // Taken first: a listener may start the next scene, and none of them may see the next fetch's.
  std::vector<Action> done = std::move(OnDone_);
  OnDone_.clear();
  OnFailed_.clear();
  RunAll(done);
  IsFetching_ = false;
  IsDone_ = true;
}

void OBBLoader::Failed(const std::string& text) {
  PlatformLogError(text);
  std::vector<Action> failed = std::move(OnFailed_);
  OnDone_.clear();
  OnFailed_.clear();
  IsFetching_ = false;
  RunAll(failed);
}

}  // namespace virir
