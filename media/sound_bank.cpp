/*
 * Loads named wave files into slots in the order given and plays or stops them through the
 * platform's sound. A play or stop happens only while the sound-effects switch is nonzero.
 */
#include "media/sound_bank.h"

#include "platform/platform.h"
#include "platform/sound.h"

namespace dakto {

SoundBank::SoundBank(Platform& platform, const std::uint8_t& soundEffectsOn)
    : platform_(platform), soundEffectsOn_(soundEffectsOn) {}

// A file that fails to read still gets a slot with an empty wave, so slot numbers keep matching
// positions in `files`. A second call appends after the existing slots.
void SoundBank::LoadSoundBank(std::span<const std::string_view> files) {
  for (std::string_view file : files) {
    Slot slot{std::string(file), {}};
    if (auto bytes = ReadSoundEffectFile(slot.name)) slot.wave = std::move(*bytes);
    slots_.push_back(std::move(slot));
  }
}

// Null when effects are off or the slot is not loaded; both play calls then do nothing.
const SoundBank::Slot* SoundBank::Playable(std::size_t slot) const {
  if (soundEffectsOn_ == 0 || !IsLoaded(slot)) return nullptr;
  return &slots_[slot];
}

void SoundBank::PlaySoundEffect(std::size_t slot) {
  if (const Slot* sound = Playable(slot)) platform_.Sound().Play(sound->wave, sound->name);
}

void SoundBank::PlaySoundEffectAndWait(std::size_t slot) {
  if (const Slot* sound = Playable(slot)) platform_.Sound().PlayAndWait(sound->wave, sound->name);
}

void SoundBank::StopSoundEffect() {
  if (soundEffectsOn_ != 0) platform_.Sound().Stop();
}

void SoundBank::FreeSoundBank() {
  slots_.clear();
}

}  // namespace dakto
