// The game screens seen from the shell: creating and ending a game, the shell's side controls
// that every game screen offers, and the keys the shell answers on a game screen.
#include <algorithm>

#include "app/dakto_window.h"
#include "games/pokerdice/pokerdice_game.h"
#include "games/shutbox/shutbox_game.h"
#include "games/tenthou/tenthou_game.h"
#include "platform/help.h"

namespace dakto {

void TDaktoWindow::CreateGame(ScreenKind screen, int palettePicture) {
  // The palette picture serves only as a source of colours.
  if (const auto source = Bitmap::Load("BITMAP_" + std::to_string(palettePicture))) {
    GamePalette = BuildPalette(source->ColorTable());
  }
  switch (screen) {
    case ScreenKind::ShutTheBoxScreen:
      Game = std::make_unique<ShutTheBoxGame>(*this);
      break;
    case ScreenKind::TenThouScreen:
      Game = std::make_unique<TenThouGame>(*this);
      break;
    case ScreenKind::PokerDiceScreen:
      Game = std::make_unique<PokerDiceGame>(*this);
      break;
    default:
      return;  // not a game this program has
  }
  ActiveScreen = screen;
  Game->Paint();
}

void TDaktoWindow::EndGame() {
  if (!Game) return;
  ActiveScreen = ScreenKind::FrontScreen;
  // The game may be ending itself from one of its handlers: it goes when that handler returns.
  endedGame_ = std::move(Game);
  // Whatever the game changed is kept as the player leaves it.
  WritePreferences();
  platform_.Invalidate();
}

void TDaktoWindow::ChangeDelay(int step) {
  if (Game) {
    std::int32_t& delay = Game->Delay();
    delay = std::clamp(delay + step, kMinDelay, kMaxDelay);
  }
}

bool TDaktoWindow::SideControlClick(Point point) {
  if (!Game) return false;
  const SideControlHits& hits = Game->SideControls();
  GameScreen& game = *Game;
  if (hits.quit.Contains(point)) {
    game.BeforeQuit();
    EndGame();
  } else if (hits.faster.Contains(point)) {
    platform_.CaptureMouse();
    game.DrawControl(kFasterControl, 1);
    ChangeDelay(-10);
  } else if (hits.slower.Contains(point)) {
    platform_.CaptureMouse();
    game.DrawControl(kSlowerControl, 1);
    ChangeDelay(+10);
  } else if (hits.music.Contains(point)) {
    if (Prefs.MusicOn == 0) {
      game.DrawControl(kMusicControl, 1);
      music_->StartMusic();
    } else {
      game.DrawControl(kMusicControl, 0);
      music_->StopMusic();
    }
  } else if (hits.musicFile.Contains(point)) {
    platform_.CaptureMouse();
    game.DrawControl(kMusicFileControl, 1);
    music_->ChooseMusicFile();
    game.DrawControl(kMusicControl, 1);
    game.DrawControl(kMusicFileControl, 0);
  } else if (hits.sound.Contains(point)) {
    Prefs.SoundEffectsOn = Prefs.SoundEffectsOn != 0 ? 0 : 1;
    game.DrawControl(kSoundControl, Prefs.SoundEffectsOn);
  } else if (hits.help.Contains(point)) {
    platform_.Help().Keyword(hits.helpKeyword);
  } else {
    return false;
  }
  return true;
}

void TDaktoWindow::SideControlRelease(Point point) {
  const SideControlHits& hits = Game->SideControls();
  for (const auto& [box, k] : {std::pair{hits.faster, kFasterControl}, std::pair{hits.slower, kSlowerControl},
                               std::pair{hits.musicFile, kMusicFileControl}}) {
    if (box.Contains(point)) {
      platform_.ReleaseMouse();
      Game->DrawControl(k, 0);
      return;
    }
  }
}

void TDaktoWindow::GameKey(char32_t character) {
  if (Game->Key(character)) {
    endedGame_.reset();
    return;
  }
  switch (character) {
    case U'+':
    case U'=':
      ChangeDelay(-10);
      return;
    case U'-':
    case U'_':
      ChangeDelay(+10);
      return;
    case U'S':
    case U's':
      Game->ShowTopScores();
      return;
    default:
      return;
  }
}

}  // namespace dakto
