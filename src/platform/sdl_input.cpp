#include "platform/sdl_input.h"

#include <SDL.h>

namespace virir {

namespace {
InputEvent Pointer(InputEvent::Kind kind, int touch, Vec2 logical) {
  InputEvent e;
  e.kind = kind;
  e.touch = touch;
  e.position = logical;
  return e;
}
}  // namespace

bool SdlInput::Translate(const SDL_Event& ev, const Letterbox& fit, std::vector<InputEvent>& out) {
  using Kind = InputEvent::Kind;
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also reports each finger as a mouse; the finger events below already carry it.
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return false;
      Vec2 p =
          fit.WindowToLogical({static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
      out.push_back(Pointer(ev.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, 0, p));
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (ev.motion.which == SDL_TOUCH_MOUSEID) return false;
      Vec2 p =
          fit.WindowToLogical({static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)});
      out.push_back(Pointer(Kind::Move, 0, p));
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int64_t id = ev.tfinger.fingerId;
      int touch = -1;
      for (int i = 1; i < Input::kMaxTouches; ++i)
        if (finger_used_[i] && fingers_[i] == id) touch = i;
      if (touch < 0 && ev.type == SDL_FINGERDOWN) {
        for (int i = 1; i < Input::kMaxTouches && touch < 0; ++i)
          if (!finger_used_[i]) touch = i;
        if (touch > 0) {
          finger_used_[touch] = true;
          fingers_[touch] = id;
        }
      }
      // A finger beyond the last touch, or one whose down was never seen, is dropped.
      if (touch < 0) return false;
      // Finger positions are fractions of the window.
      Vec2 p = fit.WindowToLogical({ev.tfinger.x * fit.Window().x, ev.tfinger.y * fit.Window().y});
      Kind kind = ev.type == SDL_FINGERDOWN ? Kind::Down
                  : ev.type == SDL_FINGERUP ? Kind::Up
                                            : Kind::Move;
      if (kind == Kind::Up) finger_used_[touch] = false;
      out.push_back(Pointer(kind, touch, p));
      return true;
    }
    case SDL_KEYDOWN: {
      if (ev.key.repeat) return false;
      InputEvent e;
      switch (ev.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          e.kind = Kind::Back;
          break;
        // While the keyboard is open it takes Enter itself, as its done key.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          e.kind = Kind::Submit;
          break;
        case SDLK_TAB:
          e.kind = Kind::Focus;
          e.position.x = (ev.key.keysym.mod & KMOD_SHIFT) ? -1 : 1;
          break;
        default:
          return false;
      }
      out.push_back(e);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace virir
