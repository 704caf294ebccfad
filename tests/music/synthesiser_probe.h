#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <span>

#include "platform/fluid_music.h"

namespace dakto::testing {

// Whether the synthesiser's own player reads a MIDI file: on a synthesiser of no soundfont and no
// device, the player reads the file whole at its first buffer. One it refuses has ended by then,
// while one it takes is still playing (even a piece of no length ends only at the next buffer).
inline bool SynthesiserPlays(std::span<const std::uint8_t> file) {
  static fluid_synth_t* synth = [] {
    RouteSynthesiserLog();
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.polyphony", 16);
    return new_fluid_synth(settings);
  }();
  fluid_player_t* player = new_fluid_player(synth);
  // Nothing reaches the synthesiser: only the reading is of interest.
  fluid_player_set_playback_callback(
      player, [](void*, fluid_midi_event_t*) { return FLUID_OK; }, nullptr);
  fluid_player_add_mem(player, file.data(), file.size());
  fluid_player_play(player);
  std::int16_t buffer[2 * 64];
  fluid_synth_write_s16(synth, 64, buffer, 0, 2, buffer, 1, 2);
  const bool playing = fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
  fluid_player_stop(player);
  delete_fluid_player(player);
  return playing;
}

}  // namespace dakto::testing
