#pragma once

namespace dakto {

class Platform;

// When the connection to the X server breaks (the server ended, the desktop logged out), Xlib
// calls its I/O error handler and then ends the process: control never comes back to the
// message loop. While one of these lives, that handler first keeps what the platform's
// SaveBeforeExit keeps, then says so on standard error and ends the process with status 1, as
// Xlib would.
//
// Build it before SDL's video starts: the handler is Xlib's one for every connection, so a server
// that ends while SDL is still opening its display is caught as well.
class LostDisplayGuard {
 public:
  explicit LostDisplayGuard(Platform& platform);
  ~LostDisplayGuard();
  LostDisplayGuard(const LostDisplayGuard&) = delete;
  LostDisplayGuard& operator=(const LostDisplayGuard&) = delete;

 private:
  [[maybe_unused]] bool installed_ = false;
};

}  // namespace dakto
