#include "app/game.h"

#include "app/components.h"
#include "app/key_panel_view.h"
#include "boot/device_services.h"
#include "core/gyroscope_switch.h"
#include "core/text_asset.h"
#include "core/web_browser.h"
#include "engine/input/input.h"
#include "engine/render/null_device.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "platform/platform.h"
#include "save/save_storage_system.h"

#include <filesystem>
#include <system_error>

namespace virir {

std::string BinaryFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

namespace {

// The game's face, from the system's fonts (Debian's fonts-noto-cjk).
constexpr const char* kFontFolder = "/usr/share/fonts/opentype/noto/";
constexpr const char* kFontFamily = "Noto Sans CJK TC";

std::shared_ptr<const Font> LoadFont(std::string& error) {
  const std::string regular = std::string(kFontFolder) + "NotoSansCJK-Regular.ttc";
  auto face = FontFace::FromFile(regular, kFontFamily);
  if (!face.face) {
    error = "the game's font is missing: " + face.error + " (install fonts-noto-cjk)";
    return nullptr;
  }
  // Without the bold face, bold text is thickened: a lesser look, not a reason to stop.
  auto bold = FontFace::FromFile(std::string(kFontFolder) + "NotoSansCJK-Bold.ttc", kFontFamily);
  return std::make_shared<Font>(face.face, bold.face);
}

}  // namespace

Game::Game(Platform& platform, RenderDevice* device, Options options)
    : platform_(platform), device_(device), options_(std::move(options)) {
  if (!device_) {
    null_device_ = std::make_unique<NullDevice>();
    device_ = null_device_.get();
  }
  RegisterGameComponents(engine_.Registry());
}

Game::~Game() = default;

bool Game::Boot(std::string& error) {
  data_dir_ = options_.data_dir.empty() ? BinaryFolder() + "/data" : options_.data_dir;
  EngineSettings settings;
  settings.font = LoadFont(error);
  if (!settings.font) return false;
  settings.clocks = platform_.clock->Bind();
  settings.seed = options_.seed;
  settings.screen = platform_.display->LogicalSize();
  settings.scenes = GameScenes();
  settings.log = [this](const std::string& line) { platform_.log->Error(line); };
  settings.device = device_;
  engine_.Boot(std::move(settings));
  engine_.GetWorld().GetInput().SetKeyboardHost(platform_.keyboard.get());
  engine_.GetWorld().AddSystem<SaveStorageSystem>(
      Phase::Late, *platform_.files, *platform_.log,
      platform_.background_writes ? SaveWriter::Mode::Thread : SaveWriter::Mode::Inline);
  if (platform_.browser) engine_.GetWorld().AddSystem<WebBrowser>(Phase::Late, *platform_.browser);
  engine_.GetWorld().AddSystem<DeviceServices>(Phase::Late, *platform_.permission,
                                               *platform_.expansion, *platform_.log);
  engine_.GetWorld().AddSystem<GyroscopeSwitch>(Phase::Late, *platform_.gyroscope);
  FitSurface();

  Assets& assets = engine_.GetAssets();
  RegisterTextAssetLoader(assets);
  if (!std::filesystem::is_directory(data_dir_)) {
    error = "the game's content is missing: no folder " + data_dir_;
    return false;
  }
  if (!assets.MountFolder(data_dir_)) {
    error = "the game's content cannot be read in " + data_dir_;
    return false;
  }
  // The boot scene mounts the content archive itself, once it knows the archive is there. A scene
  // opened in its place (the engine's showcase) finds the build's archive mounted already.
  const std::string first_name =
      options_.first_scene.empty() ? GameScenes().front() : options_.first_scene;
  const std::string archive = data_dir_ + "/virir-content.zip";
  if (first_name != GameScenes().front() && std::filesystem::exists(archive) &&
      !assets.MountArchive(archive)) {
    error = "the game's content archive is damaged: " + archive;
    return false;
  }
  // A folder without the first scene holds no content: one line, before anything asks for more.
  const std::string first = "Scenes/" + first_name + ".yaml";
  if (!assets.Exists(first)) {
    error = "the game's content is missing: no " + first + " in " + data_dir_;
    return false;
  }
  // The on-screen keys, over every scene: made once, and kept across scene loads.
  KeyPanelView::Create(engine_.GetWorld());
  if (!engine_.GetWorld().Scenes().Load(first_name)) {
    error = "the game's first scene cannot be opened";
    return false;
  }
  return true;
}

// The window may have been resized: draw on its real pixels, and rasterise text for them.
void Game::FitSurface() {
  const Letterbox& fit = platform_.display->Fit();
  engine_.SetSurface(int(fit.Pixels().x), int(fit.Pixels().y));
  engine_.SetPixelScale(fit.PixelsPerUnit());
}

void Game::Deliver(InputEvent event) { engine_.GetWorld().GetInput().Push(std::move(event)); }

int Game::TargetFps() { return engine_.GetWorld().GetTime().target_fps; }

bool Game::NeverSleep() { return engine_.GetWorld().GetTime().never_sleep; }

bool Game::Frame(const FrameInfo& info) {
  if (info.redraw) device_->Invalidate();
  FitSurface();
  engine_.Frame(float(info.dt));
  if (engine_.GetWorld().QuitRequested()) platform_.runner->RequestQuit();
  return engine_.Drew();
}

void Game::Background() {
  device_->SetVisible(false);
  engine_.GetWorld().SetBackground(true);
}

void Game::Foreground() {
  device_->SetVisible(true);
  engine_.GetWorld().SetBackground(false);
}

}  // namespace virir
