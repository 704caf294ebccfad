#pragma once

// The machine the arena's games run on: the real game objects, with nothing to see or hear.
// The clock is virtual and jumps to every deadline, so no wait takes any time; the window's
// picture is a few pixels, so drawing costs next to nothing; sound, music and help are silent.
// Random numbers come from one generator seeded by the arena, so a run repeats from its seed.
// A modal (which no game shows between turns it is not asked for) is answered with Cancel and
// counted, so the arena can say that something unexpected happened instead of hanging.

#include <cstdint>
#include <random>

#include "platform/help.h"
#include "platform/modal_host.h"
#include "platform/music.h"
#include "platform/platform.h"
#include "platform/sound.h"

namespace dakto::arena {

class SilentSound : public SoundPlayer {
 public:
  void Play(std::span<const std::uint8_t>, std::string_view) override {}
  void PlayAndWait(std::span<const std::uint8_t>, std::string_view) override {}
  void Stop() override {}
};

class SilentMusic : public MusicDevice {
 public:
  std::uint32_t Open(const std::string&) override { return 0; }
  std::uint32_t Play() override { return 0; }
  void Stop() override {}
  void Close() override {}
  bool IsOpen() const override { return false; }
  std::uint32_t DeviceId() const override { return 0; }
};

class SilentHelp : public HelpViewer {
 public:
  void Request(const HelpRequest&) override {}
  void SetHelpFile(std::string, HelpSectionFor) override {}
};

class CancellingModals : public ModalHost {
 public:
  MessageBoxAnswer MessageBox(const MessageBoxRequest&) override {
    ++shown;
    return MessageBoxAnswer::Cancelled;
  }
  bool Dialog(const DialogTemplate&, TransferBuffer&) override {
    ++shown;
    return false;
  }
  std::optional<std::string> ChooseFile(const FileChooserRequest&) override {
    ++shown;
    return std::nullopt;
  }
  int shown = 0;
};

class ArenaPlatform : public Platform {
 public:
  explicit ArenaPlatform(std::uint64_t seed);

  std::uint32_t Ticks() override { return ticks_; }
  void SleepUntil(std::uint32_t deadline) override { ticks_ = deadline; }
  std::uint32_t Random() override { return generator_() >> 1; }
  // The arena's runs repeat from their seed: a game's reseeding keeps the one sequence going.
  void Reseed() override {}
  void ShowWindow() override {}
  bool WindowShown() const override { return true; }
  void Present() override {}
  void SetCursor(Cursor) override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  void PumpEvents() override {}
  bool WaitForInput() override { return !queue_.Empty(); }
  ModalHost* Modals() override { return &modals_; }
  SoundPlayer& Sound() override { return sound_; }
  MusicDevice& Music() override { return music_; }
  HelpViewer& Help() override { return help_; }

  int ModalsShown() const { return modals_.shown; }

 private:
  std::uint32_t ticks_ = 1000;
  std::mt19937 generator_;
  SilentSound sound_;
  SilentMusic music_;
  SilentHelp help_;
  CancellingModals modals_;
};

}  // namespace dakto::arena
