/*
 * Assembles a whole platform from scripted parts. Each part is owned by a base-class slot in
 * Platform, while ScriptedPlatform keeps a raw pointer of the concrete type to the same object.
 * Those pointers are valid only as long as the slots keep their parts.
 */
#include "platform/platform.h"
#include "platform/scripted_browser.h"
#include "platform/scripted_clock.h"
#include "platform/scripted_display.h"
#include "platform/scripted_expansion.h"
#include "platform/scripted_files.h"
#include "platform/scripted_gyroscope.h"
#include "platform/scripted_keyboard.h"
#include "platform/scripted_log.h"
#include "platform/scripted_permission.h"
#include "platform/scripted_runner.h"

namespace virir {

namespace {
// Moves a new part into its slot and keeps a typed view of it.
template <class Concrete, class Base>
Concrete* Install(std::unique_ptr<Base>& slot, std::unique_ptr<Concrete> part) {
  // Taken before the move, which leaves `part` null.
  Concrete* view = part.get();
  slot = std::move(part);
  return view;
}
}  // namespace

Platform::~Platform() = default;

// Reads as not killed while no files part is installed.
bool ScriptedPlatform::Killed() const { return scripted_files && scripted_files->Killed(); }

void ScriptedPlatform::InstallContent(std::string archive) {
  // Both parts must already be installed, as they are after MakeScriptedPlatform(); there is no
  // null check here.
  scripted_permission->SetGranted(true);
  scripted_expansion->SetPresent(std::move(archive));
}

std::unique_ptr<ScriptedPlatform> MakeScriptedPlatform(const std::string& dir, Vec2 screen) {
  auto p = std::make_unique<ScriptedPlatform>();
  p->scripted_log = Install(p->log, std::make_unique<ScriptedLog>());
  // The log is installed first so that this failure has somewhere to go. It does not stop the
  // build: the caller still gets a platform, with the error as a line in its log.
  if (FileError e = MakeDirs(dir); !e.ok()) p->log->Error(e.message);
  p->scripted_clock = Install(p->clock, std::make_unique<ScriptedClock>());
  p->scripted_files = Install(p->files, std::make_unique<ScriptedFiles>(dir));
  p->scripted_display = Install(p->display, std::make_unique<ScriptedDisplay>(screen));
  p->scripted_keyboard = Install(p->keyboard, std::make_unique<ScriptedKeyboard>());
  p->scripted_permission = Install(p->permission, std::make_unique<ScriptedPermission>());
  p->scripted_expansion = Install(p->expansion, std::make_unique<ScriptedExpansion>());
  p->scripted_browser = Install(p->browser, std::make_unique<ScriptedBrowser>());
  p->scripted_gyroscope = Install(p->gyroscope, std::make_unique<ScriptedGyroscope>());
  // Built last because it takes the clock, keyboard and gyroscope made above.
  p->scripted_runner =
      Install(p->runner, std::make_unique<ScriptedRunner>(*p->scripted_clock, p->scripted_keyboard,
                                                          p->scripted_gyroscope));
  return p;
}

}  // namespace virir
