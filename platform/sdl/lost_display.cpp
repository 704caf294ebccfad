#include "platform/sdl/lost_display.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

#ifdef DAKTO_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace dakto {

#ifdef DAKTO_HAVE_X11
namespace {

Platform* guarded = nullptr;
XIOErrorHandler previousHandler = nullptr;

int OnLostDisplay(Display* /*display*/) {
  std::fputs("Dakto: the connection to the display is lost; saving and ending\n", stderr);
  // Nothing here may touch the display again: the save writes a file and draws nothing.
  if (guarded != nullptr) guarded->SaveBeforeExit();
  std::_Exit(1);
}

}  // namespace

LostDisplayGuard::LostDisplayGuard(Platform& platform) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  guarded = &platform;
  // SDL opened the display through the same libX11, so the handler is the one it uses.
  previousHandler = XSetIOErrorHandler(OnLostDisplay);
  installed_ = true;
}

LostDisplayGuard::~LostDisplayGuard() {
  if (!installed_) return;
  XSetIOErrorHandler(previousHandler);
  guarded = nullptr;
}

#else

LostDisplayGuard::LostDisplayGuard(Platform& /*platform*/) {}
LostDisplayGuard::~LostDisplayGuard() = default;

#endif

}  // namespace dakto
