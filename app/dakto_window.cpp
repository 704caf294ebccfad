#include "app/dakto_window.h"

#include "app/front_geometry.h"
#include "app/help_topics.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "shell/preferences_file.h"

namespace dakto {

TDaktoWindow::TDaktoWindow(Platform& platform) : platform_(platform) {
  StartupDirectory = CurrentDirectory();
  // The front picture comes first: the first-run names dialog and a message about an old
  // preferences file stand over it, so the first thing a player sees is the game.
  front_ = std::make_unique<FrontScreen>();
  FrontPalette = front_->FrontPalette();
  settingUp_ = true;
  platform_.AttachWindow(this);
  Prefs.StbVsComputer = 1;
  Prefs.MusicOn = 1;
  Prefs.SoundEffectsOn = 1;
  Prefs.GremlinOn = 0;
  LoadPreferences();
  settingUp_ = false;
  StartupMusicFile = MusicFileText(Prefs);
  platform_.Reseed();
  platform_.Help().SetHelpFile(std::string(kHelpFileName), HelpAnchorFor);
  Prefs.TipIndex = NextTipIndex(Prefs.TipIndex);
  music_ = std::make_unique<BackgroundMusic>(platform_, Prefs, StartupDirectory, StartupMusicFile);
}

TDaktoWindow::~TDaktoWindow() {
  if (platform_.AttachedWindow() == this) platform_.AttachWindow(nullptr);
}

void TDaktoWindow::LoadPreferences() {
  const PreferencesFileRead read = ReadPreferencesFile(kPreferencesFile);
  switch (read.status) {
    case PreferencesFileRead::Status::Unreadable:
      SetUpDefaults();
      return;
    case PreferencesFileRead::Status::TooShort:
      ShowMessageBox(platform_, "Out-of-date preference file found - re-setting defaults", "");
      SetUpDefaults();
      return;
    case PreferencesFileRead::Status::Read:
      Prefs = read.block;
      ClampLoadedValues(Prefs);
      if (Prefs.NeedsSetup != 0) SetUpDefaults();
      return;
  }
}

void TDaktoWindow::WritePreferences() {
  // The chooser may have moved the working directory; the file belongs where the program started.
  const std::string path =
      StartupDirectory.empty() ? kPreferencesFile : StartupDirectory + "/" + kPreferencesFile;
  WritePreferencesFile(path, Prefs);
}

void TDaktoWindow::HandleMessage(const Message& message) {
  switch (message.kind) {
    case Message::Kind::LeftDown:
      EvLButtonDown(message.point);
      break;
    case Message::Kind::LeftUp:
      EvLButtonUp(message.point);
      break;
    case Message::Kind::RightDown:
      EvRButtonDown(message.point);
      break;
    case Message::Kind::MouseMove:
      EvMouseMove(message.point);
      break;
    case Message::Kind::Char:
      EvChar(message.character);
      break;
    case Message::Kind::Size:
      EvSize(message.size);
      break;
    case Message::Kind::MusicNotify:
      EvMusicNotify(message.code);
      break;
    default:
      break;
  }
}

void TDaktoWindow::EvSize(Size size) {
  // Division truncates toward zero, so a client area smaller than the play area puts the
  // origin above and left of the corner.
  // Games take play-area points, so nothing of theirs moves with the origin.
  PlayOrigin = {(size.width - kPlayAreaSize.width) / 2, (size.height - kPlayAreaSize.height) / 2};
  platform_.Invalidate();
}

// Where the first paint puts the play area in a client area of this size.
Point TDaktoWindow::FirstPlayOrigin(Size client) {
  if (client.width > kPlayAreaSize.width || client.height > kPlayAreaSize.height) {
    return {(client.width - kPlayAreaSize.width) / 2, (client.height - kPlayAreaSize.height) / 2};
  }
  return {0, 0};
}

void TDaktoWindow::Paint() {
  if (settingUp_) {
    // Behind the first-run setup: the front screen as this start will show it, with the tip
    // that follows the setup's.
    front_->Draw(platform_, FirstPlayOrigin(platform_.ClientSize()), NextTipIndex(kSetUpTipIndex));
    return;
  }
  if (FirstPaintPending) {
    ClientSize = platform_.ClientSize();
    PlayOrigin = FirstPlayOrigin(ClientSize);
    FirstPaintPending = false;
    // The picture goes up before the music asks about a missing file over it.
    front_->Draw(platform_, PlayOrigin, Prefs.TipIndex);
    // Show it at once: opening the music loads a soundfont, which need not hold up the picture.
    platform_.Present();
    if (Prefs.MusicOn != 0) {
      music_->OpenMusic(MusicFileText(Prefs));
      music_->PlayMusic();
    }
    if (ActiveScreen == ScreenKind::FrontScreen) return;
  }
  if (Game) {
    Game->Paint();
  } else {
    front_->Draw(platform_, PlayOrigin, Prefs.TipIndex);
  }
}

void TDaktoWindow::EvLButtonDown(Point point) {
  if (Game) {
    Game->LeftClick(InPlayArea(point));
    endedGame_.reset();
  } else {
    FrontScreenClick(point);
  }
  platform_.DiscardMouseInput();
}

void TDaktoWindow::FrontScreenClick(Point point) {
  for (const front::FrontSpot& spot : front::kSpots) {
    if (!Hit(spot.area, point)) continue;
    switch (spot.action) {
      case front::FrontAction::ShutTheBox:
        CreateGame(ScreenKind::ShutTheBoxScreen, spot.palettePicture);
        break;
      case front::FrontAction::TenThou:
        CreateGame(ScreenKind::TenThouScreen, spot.palettePicture);
        break;
      case front::FrontAction::PokerDice:
        CreateGame(ScreenKind::PokerDiceScreen, spot.palettePicture);
        break;
      case front::FrontAction::HelpContents:
        platform_.Help().Contents();
        break;
      case front::FrontAction::TopScores:
        RunTopScoresDialog();
        break;
      case front::FrontAction::About:
        ShowAbout();
        break;
      case front::FrontAction::NextTip:
        NextTip();
        break;
    }
    return;
  }
}

void TDaktoWindow::EvLButtonUp(Point point) {
  if (Game) {
    SideControlRelease(InPlayArea(point));
    // Clicks queued behind a pressed control go; Poker Dice keeps them.
    if (Game->DiscardsMouseOnRelease()) platform_.DiscardMouseInput();
  }
  platform_.ReleaseMouse();
}

void TDaktoWindow::EvRButtonDown(Point point) {
  if (Game) {
    Game->RightClick(InPlayArea(point));
    endedGame_.reset();
  }
}

void TDaktoWindow::EvMouseMove(Point /*point*/) {
  platform_.SetCursor(Cursor::Arrow);
}

void TDaktoWindow::EvChar(char32_t character) {
  // Every key is ignored on the front screen.
  if (Game) GameKey(character);
}

void TDaktoWindow::EvMusicNotify(std::uint32_t /*code*/) {
  if (music_) music_->Notified();
}

bool TDaktoWindow::CanClose() {
  WritePreferences();
  Game.reset();
  ActiveScreen = ScreenKind::FrontScreen;
  platform_.Invalidate();
  platform_.Sound().Stop();
  platform_.Help().Quit();
  return true;
}

void TDaktoWindow::ShowAbout() {
  ShowMessageBox(platform_, AboutText(), kAboutCaption);
}

void TDaktoWindow::NextTip() {
  Prefs.TipIndex = NextTipIndex(Prefs.TipIndex);
  front_->RedrawTip(platform_, PlayOrigin, Prefs.TipIndex);
}

int TDaktoApp::Run() {
  TDaktoWindow window(platform_);
  // A lost display ends the process from inside Xlib: the preferences are written first.
  platform_.SetSaveBeforeExit([&window] { window.WritePreferences(); });
  platform_.ShowWindow();
  platform_.Invalidate();
  const int status = RunMessageLoop(platform_, window);
  platform_.SetSaveBeforeExit(nullptr);
  return status;
}

}  // namespace dakto
