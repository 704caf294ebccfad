#include "platform/sdl/lost_display.h"

#include <cstdio>
#include <cstdlib>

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
  // Nothing here may touch the display again: the save writes a file and draws nothing. It comes
  // first: standard error may be a pipe whose reader went with the display.
  if (guarded != nullptr) guarded->SaveBeforeExit();
  std::fputs("Dakto: the connection to the display is lost; saved and ending\n", stderr);
  std::_Exit(1);
}

}  // namespace

LostDisplayGuard::LostDisplayGuard(Platform& platform) {
  guarded = &platform;
  // SDL opens the display through the same libX11, so the handler is the one it uses.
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
