#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/resources.h"

namespace dakto {
namespace {

// Decodes UTF-8 text into code points; malformed bytes are skipped.
template <typename Emit>
void ForEachCodePoint(const char* text, Emit emit) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  while (*bytes != 0) {
    const unsigned char lead = *bytes;
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0) {
      ++bytes;
      continue;
    }
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    int i = 1;
    for (; i < length && (bytes[i] & 0xC0) == 0x80; ++i) point = (point << 6) | (bytes[i] & 0x3F);
    if (i == length) emit(point);
    bytes += i;
  }
}

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return Key::None;
  }
}

}  // namespace

SdlPlatform::SdlPlatform(const char* caption, DisplaySetup display)
    : display_(std::move(display)),
      remembered_(ReadDisplaySettings(display_.settingsFile)),
      mode_(display_.scaleForThisRun.value_or(remembered_.scale)),
      fullScreen_(remembered_.fullScreen),
      random_(std::random_device{}()),
      // Called on the audio thread: the end of a play reaches our queue as an SDL event.
      music_(audio_, [this](std::uint32_t code) {
        if (musicEventType_ == 0) return;
        SDL_Event event{};
        event.type = musicEventType_;
        event.user.code = static_cast<Sint32>(code);
        SDL_PushEvent(&event);
      }) {
  // We draw in software anyway; a plain framebuffer starts faster and takes less memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SIGTERM, SIGINT and SIGHUP are ours (CloseSignals): each becomes a close request at once.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  lostDisplay_ = std::make_unique<LostDisplayGuard>(*this);
  musicEventType_ = SDL_RegisterEvents(1);
  if (musicEventType_ == static_cast<std::uint32_t>(-1)) musicEventType_ = 0;
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  // On a high-density display the window's surface has the display's own pixels.
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED |
                       SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ =
      SDL_CreateWindow(caption, usable.x, usable.y, std::max(usable.w, 320), std::max(usable.h, 240), flags);
  if (window_ == nullptr) {
    error_ = SDL_GetError();
    return;
  }
  const std::span<const std::uint8_t> icon = FindResource("IDI_ICON1");
  if (!icon.empty()) {
    if (SDL_Surface* surface =
            SDL_LoadBMP_RW(SDL_RWFromConstMem(icon.data(), static_cast<int>(icon.size())), 1)) {
      SDL_SetWindowIcon(window_, surface);
      SDL_FreeSurface(surface);
    }
  }
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  wait_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
  Resized();
}

SdlPlatform::~SdlPlatform() {
  music_.Close();
  sound_.Stop();
  if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
  if (wait_ != nullptr) SDL_FreeCursor(wait_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  lostDisplay_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t SdlPlatform::Ticks() {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SdlPlatform::SleepUntil(std::uint32_t deadline) {
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
  const auto remaining = static_cast<std::int32_t>(deadline - static_cast<std::uint32_t>(elapsed.count()));
  if (remaining <= 0) return;
  // Wake at the exact millisecond the clock reaches the deadline, but at least every 50 ms so
  // the caller can keep the desktop informed.
  const auto wake = start_ + elapsed + std::chrono::milliseconds(std::min<std::int32_t>(remaining, 50));
  // The steady clock is the monotonic one. A close signal ends the sleep early (EINTR), so the
  // caller looks at it at once; the caller's clock check makes up for any other early wake.
  const auto sinceBoot =
      std::chrono::duration_cast<std::chrono::nanoseconds>(wake.time_since_epoch()).count();
  const timespec until{.tv_sec = static_cast<time_t>(sinceBoot / 1'000'000'000),
                       .tv_nsec = static_cast<long>(sinceBoot % 1'000'000'000)};
  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
}

std::uint32_t SdlPlatform::Random() {
  if (const auto scripted = testRun_.NextDraw()) return *scripted;
  return random_() >> 1;
}

void SdlPlatform::Reseed() {
  random_.seed(std::random_device{}());
}

void SdlPlatform::ShowWindow() {
  if (shown_ || window_ == nullptr) return;
  shown_ = true;
  SDL_ShowWindow(window_);
  if (!fullScreen_) SDL_MaximizeWindow(window_);
  PumpEvents();
  Resized();
}

void SdlPlatform::Resized() {
  if (window_ == nullptr) return;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  windowSize_ = {width, height};
  // The pixels we draw are the surface's; where there is none yet, the drawable's.
  Size physical;
  if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    physical = {surface->w, surface->h};
  } else {
    SDL_GetWindowSizeInPixels(window_, &physical.width, &physical.height);
  }
  const DisplayScale scale = DisplayScale::Choose(mode_, physical, display_.playArea);
  if (scale.Physical() != scale_.Physical() || scale.Numerator() != scale_.Numerator() ||
      scale.Denominator() != scale_.Denominator() || scale.Mode() != scale_.Mode()) {
    scale_ = scale;
    scaler_.SetScale(scale_);
  }
  // SDL makes the surface afresh after a size change, even to the same size: draw it all again.
  scaler_.WriteAllNext();
  presentedVersion_ = ~std::uint64_t{0};
  const Size logical = scale_.Logical();
  if (logical != screen_.GetSize()) {
    screen_.Resize(logical.width, logical.height);
    queue_.Post({.kind = Message::Kind::Size, .size = logical});
  }
}

void SdlPlatform::Present() {
  if (!shown_ || window_ == nullptr || presentedVersion_ == screen_.Version()) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  if (Size{surface->w, surface->h} != scale_.Physical()) {
    Resized();  // a new size whose event is still on its way
    if (Size{surface->w, surface->h} != scale_.Physical()) return;
  }
  if (surface != surface_) {
    surface_ = surface;
    scaler_.WriteAllNext();
  }
  // Our pixels go straight into a surface laid out as ours; any other goes through a frame of ours.
  const bool direct = surface->format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(surface) &&
                      surface->pitch % 4 == 0;
  FrameTarget target{nullptr, surface->w, surface->w, surface->h};
  if (direct) {
    target.pixels = static_cast<std::uint32_t*>(surface->pixels);
    target.pitch = surface->pitch / 4;
  } else {
    staging_.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    target.pixels = staging_.data();
  }
  const std::vector<RowBand> bands = scaler_.Write(screen_, target);
  std::vector<SDL_Rect> rects;
  rects.reserve(bands.size());
  for (const RowBand& band : bands) rects.push_back({0, band.first, surface->w, band.count});
  if (!direct && !rects.empty()) {
    if (SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(staging_.data(), surface->w, surface->h, 32,
                                                                 surface->w * 4, SDL_PIXELFORMAT_XRGB8888)) {
      SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
      for (SDL_Rect rect : rects) SDL_BlitSurface(source, &rect, surface, &rect);
      SDL_FreeSurface(source);
    }
  }
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  presentedVersion_ = screen_.Version();
}

void SdlPlatform::NextScale() {
  mode_ = NextScaleMode(mode_);
  remembered_.scale = mode_;
  RememberDisplay();
  Resized();
}

void SdlPlatform::ToggleFullScreen() {
  if (window_ == nullptr) return;
  if (SDL_SetWindowFullscreen(window_, fullScreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  fullScreen_ = !fullScreen_;
  // Back from full screen the window is maximised again, as it was shown.
  if (!fullScreen_) SDL_MaximizeWindow(window_);
  remembered_.fullScreen = fullScreen_;
  RememberDisplay();
  Resized();
}

void SdlPlatform::RememberDisplay() {
  // Quietly: a folder that cannot be written only means the choice is not kept for next time.
  if (!display_.settingsFile.empty()) WriteDisplaySettings(display_.settingsFile, remembered_);
}

void SdlPlatform::SetCursor(Cursor cursor) {
  if (SDL_Cursor* wanted = cursor == Cursor::Wait ? wait_ : arrow_) SDL_SetCursor(wanted);
}

void SdlPlatform::CaptureMouse() {
  SDL_CaptureMouse(SDL_TRUE);
}

void SdlPlatform::ReleaseMouse() {
  SDL_CaptureMouse(SDL_FALSE);
}

void SdlPlatform::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Translate(event);
  // After the events, so that the input that came before the signal is dropped with the rest.
  if (CloseSignals::TakeArrival()) RequestClose();
}

bool SdlPlatform::WaitForInput() {
  while (queue_.Empty() && !paintPending_) {
    Present();
    testRun_.NoteIdle();
    SDL_Event event;
    // A signal does not wake SDL's wait: look at least every 50 ms.
    if (SDL_WaitEventTimeout(&event, 50) != 0) Translate(event);
    PumpEvents();
  }
  return true;
}

void SdlPlatform::Translate(const SDL_Event& event) {
  if (event.type == SDL_MOUSEBUTTONDOWN || (event.type == SDL_KEYDOWN && event.key.repeat == 0))
    testRun_.NotePress();
  switch (event.type) {
    case SDL_QUIT:
      // The close box, or SDL's word that the display went away.
      RequestClose();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        queue_.Post({.kind = Message::Kind::LeftDown, .point = ToLogical(event.button.x, event.button.y)});
      } else if (event.button.button == SDL_BUTTON_RIGHT) {
        queue_.Post({.kind = Message::Kind::RightDown, .point = ToLogical(event.button.x, event.button.y)});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        queue_.Post({.kind = Message::Kind::LeftUp, .point = ToLogical(event.button.x, event.button.y)});
      }
      break;
    case SDL_MOUSEMOTION:
      queue_.Post({.kind = Message::Kind::MouseMove, .point = ToLogical(event.motion.x, event.motion.y)});
      break;
    case SDL_TEXTINPUT:
      ForEachCodePoint(event.text.text,
                       [this](char32_t c) { queue_.Post({.kind = Message::Kind::Char, .character = c}); });
      break;
    case SDL_KEYDOWN: {
      // The window's own keys; held down, they act once.
      if (event.key.keysym.sym == SDLK_F10 || event.key.keysym.sym == SDLK_F11) {
        if (event.key.repeat != 0) break;
        if (event.key.keysym.sym == SDLK_F10) {
          NextScale();
        } else {
          ToggleFullScreen();
        }
        break;
      }
      // Enter, Escape, Tab and Backspace bring no text input: the key carries the character it
      // types (keypad Enter too). Held down, it repeats as a letter does.
      const Key key = KeyOf(event.key.keysym.sym);
      if (key != Key::None) {
        queue_.Post({.kind = Message::Kind::KeyDown,
                     .character = TypedCharacter(key),
                     .key = key,
                     .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0});
      }
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Resized();
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        scaler_.WriteAllNext();
        presentedVersion_ = ~std::uint64_t{0};
        Present();
      }
      break;
    default:
      if (event.type == musicEventType_ && musicEventType_ != 0) {
        queue_.Post(
            {.kind = Message::Kind::MusicNotify, .code = static_cast<std::uint32_t>(event.user.code)});
      }
      break;
  }
}

}  // namespace dakto
