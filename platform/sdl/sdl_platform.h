#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/display_scale.h"
#include "platform/display_scaler.h"
#include "platform/display_settings.h"
#include "platform/fluid_music.h"
#include "platform/help.h"
#include "platform/music.h"
#include "platform/platform.h"
#include "platform/sdl/close_signals.h"
#include "platform/sdl/lost_display.h"
#include "platform/sdl/test_run.h"
#include "platform/sound.h"

struct SDL_Surface;
struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace dakto {

// How the window shows the program's picture.
struct DisplaySetup {
  // The picture that must show whole, magnified as far as the scaling mode allows; an empty one
  // keeps the window unscaled whatever the mode.
  Size playArea;
  // Where the scaling mode and full screen are read at the start and written when F10 or F11
  // changes them; "" for nowhere (the defaults: fit, in a window).
  std::string settingsFile;
  // A mode for this run only, in place of the remembered one.
  std::optional<ScaleMode> scaleForThisRun;
};

// The real backend: one resizable SDL window presented through its software surface.
//
// The program draws a logical client area; the window shows it magnified to fill the window
// (DisplayScale), and every mouse position is mapped back, so the program never sees a
// physical pixel. F11 switches full screen (the desktop's resolution, no border) and F10 goes
// through the scaling modes; both are handled here and never reach the program as keys.
class SdlPlatform : public Platform {
 public:
  // Opens the video system and creates the window, hidden until ShowWindow().
  // `caption` is the window's title; the icon is the resource "IDI_ICON1" when the program has it.
  explicit SdlPlatform(const char* caption, DisplaySetup display = {});
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // False when no window could be opened (no display).
  bool IsOpen() const { return window_ != nullptr; }
  const char* Error() const { return error_.c_str(); }

  std::uint32_t Ticks() override;
  void SleepUntil(std::uint32_t deadline) override;
  std::uint32_t Random() override;
  void Reseed() override;
  void ShowWindow() override;
  bool WindowShown() const override { return shown_; }
  void Present() override;
  void SetCursor(Cursor cursor) override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  void PumpEvents() override;
  bool WaitForInput() override;
  // Modals are drawn in the window (Modals() stays nullptr). Sound and music open the audio
  // device on first use.
  SoundPlayer& Sound() override { return sound_; }
  MusicDevice& Music() override { return music_; }
  HelpViewer& Help() override { return help_; }
  BrowserHelp& Browser() { return help_; }

  SDL_Window* Window() const { return window_; }
  const DisplayScale& Scale() const { return scale_; }
  bool FullScreen() const { return fullScreen_; }
  // What F10 and F11 do.
  void NextScale();
  void ToggleFullScreen();
  // The SDL event that the audio side pushes (from any thread) when the music ends a play;
  // it becomes a MusicNotify message with the event's code.
  std::uint32_t MusicEventType() const { return musicEventType_; }

 private:
  void Translate(const SDL_Event& event);
  // Takes the window's size and density anew: the scale, and the logical client area with a
  // Size message when that changed. While a handler runs (the program is not waiting for input),
  // a new client area waits for it to return: the picture as it stands is shown at the new scale
  // and centred meanwhile (held), and the program draws the new area once the handler is over.
  void Resized();
  // The held size becomes the program's own.
  void ApplyHeldSize();
  // The scale the window shows its picture at, held or not.
  const DisplayScale& ShownScale() const { return held_ ? heldScale_ : scale_; }
  // A window point in the program's client area, where a held picture maps it back.
  Point ToLogical(int x, int y) const;
  void RememberDisplay();
  // Keeps the window from being made smaller than the mode can show the play area in.
  void ApplyMinimumSize();

  // First of all, so that the signals are ours before SDL starts and stay ours to the end.
  CloseSignals closeSignals_;
  std::string error_;
  SDL_Window* window_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* wait_ = nullptr;
  bool shown_ = false;
  std::uint64_t presentedVersion_ = ~std::uint64_t{0};
  DisplaySetup display_;
  DisplaySettings remembered_;
  ScaleMode mode_ = ScaleMode::Fit;
  bool fullScreen_ = false;
  Size windowSize_;
  DisplayScale scale_;
  DisplayScaler scaler_;
  // While a handler runs after a resize: the scale for the new size, where the program's area
  // lies in it, and the picture placed there.
  bool waitingForInput_ = false;
  bool held_ = false;
  DisplayScale heldScale_;
  Point heldOffset_;
  Bitmap heldFrame_{0, 0};
  // Something was shown: from then on a resize inside a handler is held.
  bool framesShown_ = false;
  // The surface last drawn into; a new one starts empty.
  SDL_Surface* surface_ = nullptr;
  // The frame for a window surface whose pixels are not laid out as ours.
  std::vector<std::uint32_t> staging_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::mt19937 random_;
  TestRun testRun_;
  std::uint32_t musicEventType_ = 0;
  MixerAudio audio_;
  MixerSound sound_{*this, audio_};
  FluidMusic music_;
  BrowserHelp help_{*this};
  std::unique_ptr<LostDisplayGuard> lostDisplay_;
};

}  // namespace dakto
