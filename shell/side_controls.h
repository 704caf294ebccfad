#pragma once

// The numbers by which the shell asks a game screen to draw its side controls
// (GameScreen::DrawControl). Where the controls lie on each screen is the game's own
// (GameScreen::SideControls).

namespace dakto {

inline constexpr int kFasterControl = 2;
inline constexpr int kSlowerControl = 3;
inline constexpr int kMusicControl = 4;
inline constexpr int kMusicFileControl = 5;
inline constexpr int kSoundControl = 6;

}  // namespace dakto
