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
  LoadStatistics();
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
  WritePreferencesFile(PlayFolderFile(kPreferencesFile), Prefs);
}

void TDaktoWindow::HandleMessage(const Message& message) {
  // A game is kept only between handlers, where its state is whole.
  ++handling_;
  Dispatch(message);
  --handling_;
}

void TDaktoWindow::Dispatch(const Message& message) {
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
    case Message::Kind::KeyDown:
      switch (message.key) {
        case Key::Left:
          EvArrow(Arrow::Left);
          break;
        case Key::Right:
          EvArrow(Arrow::Right);
          break;
        case Key::Up:
          EvArrow(Arrow::Up);
          break;
        case Key::Down:
          EvArrow(Arrow::Down);
          break;
        default:
          break;
      }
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
    front_->DrawFocus(platform_, PlayOrigin, FrontFocus);
    if (ActiveScreen == ScreenKind::FrontScreen) return;
  }
  if (Game) {
    Game->Paint();
  } else {
    front_->Draw(platform_, PlayOrigin, Prefs.TipIndex);
    front_->DrawFocus(platform_, PlayOrigin, FrontFocus);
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
    FrontSpotAction(spot);
    return;
  }
}

void TDaktoWindow::FrontSpotAction(const front::FrontSpot& spot) {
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
    case front::FrontAction::Statistics:
      ShowStatistics();
      break;
  }
}

namespace {

// The front screen's places in the order the arrows go round them: the three games down the
// left, then help, top scores, statistics and about down the middle, and the next tip.
constexpr std::array<int, 8> kFrontFocusRing = {1, 2, 0, 3, 4, 7, 5, 6};

}  // namespace

void TDaktoWindow::FrontArrow(Arrow arrow) {
  int place = 0;
  if (FrontFocus >= 0) {
    while (kFrontFocusRing[place] != FrontFocus) ++place;
    const int step = arrow == Arrow::Left || arrow == Arrow::Up ? -1 : 1;
    place =
        (place + step + static_cast<int>(kFrontFocusRing.size())) % static_cast<int>(kFrontFocusRing.size());
    front_->EraseFocus(platform_, PlayOrigin, FrontFocus);
  }
  FrontFocus = kFrontFocusRing[place];
  front_->DrawFocus(platform_, PlayOrigin, FrontFocus);
}

void TDaktoWindow::FrontKey(char32_t character) {
  if (character != 13) return;
  if (FrontFocus < 0) {
    // The first Return only shows where the focus starts.
    FrontArrow(Arrow::Right);
    return;
  }
  FrontSpotAction(front::kSpots[static_cast<std::size_t>(FrontFocus)]);
}

void TDaktoWindow::EvArrow(Arrow arrow) {
  if (Game) {
    Game->ArrowKey(arrow);
    endedGame_.reset();
  } else {
    FrontArrow(arrow);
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
  // On the front screen only Return does something: it acts on the focus.
  if (Game) {
    GameKey(character);
    // Escape may have ended the game; its handler has returned.
    endedGame_.reset();
  } else {
    FrontKey(character);
  }
}

void TDaktoWindow::EvMusicNotify(std::uint32_t /*code*/) {
  if (music_) music_->Notified();
}

bool TDaktoWindow::CanClose() {
  WritePreferences();
  KeepGameInProgress();
  keeper_.Left(platform_.Ticks());
  SaveStatistics();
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
  // The tip band runs under the focus's frame on the next-tip spot.
  front_->DrawFocus(platform_, PlayOrigin, FrontFocus);
}

void TDaktoWindow::UseCoachSettings(std::string path) {
  coachSettingsFile_ = std::move(path);
  coachSettings_ = ReadCoachSettings(coachSettingsFile_);
}

void TDaktoWindow::SetChancesShown(bool shown) {
  if (coachSettings_.chancesShown == shown) return;
  coachSettings_.chancesShown = shown;
  // A folder that cannot be written keeps the choice for this run; nothing else depends on it.
  if (!coachSettingsFile_.empty()) WriteCoachSettings(coachSettingsFile_, coachSettings_);
}

int TDaktoApp::Run() {
  TDaktoWindow window(platform_);
  window.UseCoachSettings(coachSettingsFile_);
  // A lost display ends the process from inside Xlib: the preferences are written first.
  platform_.SetSaveBeforeExit([&window] {
    window.WritePreferences();
    window.KeepGameInProgress();
    window.SaveStatistics();
  });
  platform_.ShowWindow();
  platform_.Invalidate();
  const int status = RunMessageLoop(platform_, window);
  platform_.SetSaveBeforeExit(nullptr);
  return status;
}

}  // namespace dakto
