// The floor for the program's start-up: a bare SDL2 program that opens a window, loads the same
// font and the same front picture, presents one frame, and plays the same MIDI file through
// FluidSynth with dynamic sample loading, as the program does. It prints the moment of that
// frame ("presented") and of the first sound of the music ("music") on the monotonic clock,
// then waits to be killed.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <fluidsynth.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/resources.h"

namespace {

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

fluid_synth_t* synth = nullptr;
std::atomic<bool> heard{false};

void Render(void*, Uint8* stream, int length) {
  fluid_synth_write_s16(synth, length / 4, stream, 0, 2, stream, 1, 2);
  if (heard) return;
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  for (int i = 0; i < length / 2; ++i) {
    if (samples[i] != 0) {
      heard = true;
      std::printf("music %lld\n", NowNs());
      std::fflush(stdout);
      return;
    }
  }
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  SDL_Window* window = SDL_CreateWindow("Bare", usable.x, usable.y, usable.w, usable.h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED);
  TTF_Init();
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf", 23);
  const auto front = dakto::FindResource("BITMAP_216");
  SDL_Surface* picture = SDL_LoadBMP_RW(SDL_RWFromConstMem(front.data(), static_cast<int>(front.size())), 1);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface != nullptr && picture != nullptr) {
    SDL_Rect at{(surface->w - 632) / 2 + 31, (surface->h - 428) / 2, picture->w, picture->h};
    SDL_BlitSurface(picture, nullptr, surface, &at);
  }
  SDL_UpdateWindowSurface(window);
  std::printf("presented %lld\n", NowNs());
  std::fflush(stdout);

  Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings, "player.reset-synth", 0);
  fluid_settings_setnum(settings, "synth.sample-rate", 44100);
  synth = new_fluid_synth(settings);
  for (const char* soundFont :
       {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
    if (access(soundFont, R_OK) == 0) {
      fluid_synth_sfload(synth, soundFont, 0);
      break;
    }
  }
  std::ifstream file("orlo.mid", std::ios::binary);
  const std::vector<char> midi((std::istreambuf_iterator<char>(file)), {});
  fluid_player_t* player = new_fluid_player(synth);
  fluid_player_add_mem(player, midi.data(), midi.size());
  fluid_player_play(player);
  Mix_HookMusic(&Render, nullptr);
  while (true) SDL_Delay(100);
  (void)font;
}
