#include "engine/engine.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/anim/controller.h"
#include "engine/anim/tween.h"
#include "engine/assets/picture_loaders.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/presenter.h"
#include "engine/scene3d/model.h"
#include "engine/scene3d/scene3d_components.h"
#include "engine/scene3d/scene_presenter.h"
#include "engine/text/font.h"
#include "engine/ui/font_text_engine.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_context.h"

#include <utility>

namespace virir {

Engine::Engine() {
  registry_.Add<Animator>("Animator", ComponentKind::Animator);
  registry_.Add<AudioSource>("AudioSource", ComponentKind::Engine);
  RegisterScene3dComponents(registry_);
  RegisterUiComponents(registry_);
}

Engine::~Engine() {
  // Templates hold nodes of the world: drop the assets while the world is still there.
  scene_source_.reset();
  if (assets_) assets_.reset();
  world_.reset();
  scene_presenter_.reset();
}

void Engine::Boot(EngineSettings settings) {
  scene_presenter_.reset();
  scene_source_.reset();
  assets_.reset();
  world_.reset();
  release_pending_ = false;
  world_ = std::make_unique<World>(registry_, std::move(settings.clocks), settings.seed);
  world_->on_error = settings.log;
  world_->GetInput().screen_size = settings.screen;
  assets_ = std::make_unique<Assets>();
  assets_->on_error = settings.log;
  assets_->AttachTo(*world_);

  world_->AddSystem<AnimatorSystem>(Phase::Animate);
  world_->AddSystem<Tweens>(Phase::Animate);
  world_->AddSystem<AudioSystem>(Phase::Audio);
  // The UI draws before the 3D, so that a camera whose picture the UI hides whole is not built.
  InstallUi(*world_, settings.font ? std::make_shared<FontTextEngine>(settings.font) : nullptr);
  scene_presenter_ = std::make_unique<ScenePresenter>(*world_, *settings.device);
  AddScene3dSystems(*world_, scene_presenter_.get());
  // The presenter steps last of all: every drawing system has submitted by then.
  world_->AddSystem<Presenter>(Phase::Draw, *settings.device);
  GetPresenter().SetSurface(int(settings.screen.x), int(settings.screen.y), settings.screen);

  RegisterTemplateLoader(*assets_, *world_);
  RegisterClipLoader(*assets_);
  RegisterControllerLoader(*assets_);
  RegisterAudioClipLoader(*assets_);
  RegisterPictureLoaders(*assets_);
  RegisterModelLoader(*assets_);

  scene_source_ = std::make_unique<TemplateSceneSource>(*assets_, *world_);
  world_->Scenes().SetSource(scene_source_.get());
  // Between scenes, what nothing holds any more is freed (the old scene's pictures among it), at
  // the end of the frame that replaced the scene: the components that the replacing destroyed
  // let go of what they held only then.
  world_->Scenes().on_replaced = [this] { release_pending_ = true; };
  // A picture that the store keeps for a scene that may come back keeps its file, not its place
  // on the device: with a software rasteriser that place is process memory too, and the next
  // scene's pictures go up while the last one's would still be there.
  assets_->on_kept_idle = [this](std::type_index type, const void* asset) {
    if (type != typeid(Texture)) return;
    const auto& texture = *static_cast<const Texture*>(asset);
    texture.DropPixels();  // decoded ahead for a first draw that did not come
    if (Presenter* presenter = world_ ? Presenter::Of(*world_) : nullptr)
      presenter->Release(texture);
  };
  world_->Scenes().SetNames(std::move(settings.scenes));
}

Mixer& Engine::GetMixer() { return world_->System<AudioSystem>().GetMixer(); }

Presenter& Engine::GetPresenter() { return world_->System<Presenter>(); }

void Engine::SetSurface(int pixel_width, int pixel_height) {
  GetPresenter().SetSurface(pixel_width, pixel_height, world_->GetInput().screen_size);
}

void Engine::SetPixelScale(float pixels_per_unit) {
  pixel_scale_ = pixels_per_unit;
  if (world_)
    if (UiContext* ui = UiContext::Of(*world_)) ui->pixel_scale = pixels_per_unit;
}

void Engine::Frame(float dt) {
  world_->Step(dt);
  if (std::exchange(release_pending_, false)) assets_->ReleaseUnused();
}

bool Engine::Drew() const { return world_->System<Presenter>().Drew(); }

}  // namespace virir
