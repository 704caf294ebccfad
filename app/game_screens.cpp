// The game screens seen from the shell: creating and ending a game, the shell's side controls
// that every game screen offers, and the keys the shell answers on a game screen.
#include <algorithm>

#include "app/dakto_window.h"
#include "games/pokerdice/pokerdice_game.h"
#include "games/shutbox/shutbox_game.h"
#include "games/tenthou/tenthou_game.h"
#include "platform/help.h"
#include "platform/message_box.h"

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
  const bool resumed = ResumeKeptGame(screen);
  if (resumed) GameResumed(screen);
  Game->Paint();
  if (resumed) Game->Resumed();
}

void TDaktoWindow::EndGame() {
  if (!Game) return;
  ActiveScreen = ScreenKind::FrontScreen;
  // The game may be ending itself from one of its handlers: it goes when that handler returns.
  endedGame_ = std::move(Game);
  // Whatever the game changed is kept as the player leaves it; a game left unfinished stays so.
  WritePreferences();
  keeper_.Left(platform_.Ticks());
  SaveStatistics();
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
  for (const auto& [box, action] :
       {std::pair{hits.quit, SideAction::Quit}, std::pair{hits.faster, SideAction::Faster},
        std::pair{hits.slower, SideAction::Slower}, std::pair{hits.music, SideAction::Music},
        std::pair{hits.musicFile, SideAction::MusicFile}, std::pair{hits.sound, SideAction::Sound},
        std::pair{hits.help, SideAction::Help}}) {
    if (box.Contains(point)) {
      SideControlAction(action, false);
      return true;
    }
  }
  return false;
}

void TDaktoWindow::SideControlAction(SideAction action, bool byKey) {
  GameScreen& game = *Game;
  // A click holds a pressed control down until the button comes up (SideControlRelease).
  const auto press = [&](int k) {
    if (!byKey) platform_.CaptureMouse();
    game.DrawControl(k, 1);
  };
  switch (action) {
    case SideAction::Quit:
      game.BeforeQuit();
      EndGame();
      return;
    case SideAction::Faster:
      press(kFasterControl);
      ChangeDelay(-10);
      return;
    case SideAction::Slower:
      press(kSlowerControl);
      ChangeDelay(+10);
      return;
    case SideAction::Music:
      if (Prefs.MusicOn == 0) {
        game.DrawControl(kMusicControl, 1);
        music_->StartMusic();
      } else {
        game.DrawControl(kMusicControl, 0);
        music_->StopMusic();
      }
      return;
    case SideAction::MusicFile:
      press(kMusicFileControl);
      music_->ChooseMusicFile();
      game.DrawControl(kMusicControl, 1);
      game.DrawControl(kMusicFileControl, 0);
      return;
    case SideAction::Sound:
      Prefs.SoundEffectsOn = Prefs.SoundEffectsOn != 0 ? 0 : 1;
      game.DrawControl(kSoundControl, Prefs.SoundEffectsOn);
      return;
    case SideAction::Help:
      platform_.Help().Keyword(game.SideControls().helpKeyword);
      return;
  }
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
    case U'T':
    case U't':
      ShowStatistics();
      return;
    case U'M':
    case U'm':
      SideControlAction(SideAction::Music, true);
      return;
    case U'F':
    case U'f':
      SideControlAction(SideAction::MusicFile, true);
      return;
    case U'E':
    case U'e':
      SideControlAction(SideAction::Sound, true);
      return;
    case U'?':
    case U'/':
      SideControlAction(SideAction::Help, true);
      return;
    case 27:
      // Escape leaves the game, as the return arrow does, once the player has said so.
      if (ShowMessageBox(platform_, kLeaveGameQuestion, kLeaveGameCaption, MessageBoxButtons::YesNo) ==
          MessageBoxAnswer::Yes) {
        SideControlAction(SideAction::Quit, true);
      }
      return;
    default:
      return;
  }
}

}  // namespace dakto
