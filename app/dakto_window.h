#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/background_music.h"
#include "app/coach_settings.h"
#include "app/front_geometry.h"
#include "app/front_screen.h"
#include "platform/message_loop.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "shell/game_screen.h"
#include "shell/game_shell.h"
#include "shell/preferences.h"
#include "shell/side_controls.h"
#include "shell/statistics.h"
#include "shell/statistics_keeper.h"

namespace dakto {

enum class ScreenKind { FrontScreen, ShutTheBoxScreen, TenThouScreen, PokerDiceScreen };

inline constexpr Size kPlayAreaSize = {632, 428};
inline constexpr char kPreferencesFile[] = "dakto.prf";
// Asked before Escape leaves a game.
inline constexpr char kLeaveGameQuestion[] = "Leave this game and go back to the front screen?";
inline constexpr char kLeaveGameCaption[] = "Leave Game";

// The program's one window: it owns the preferences, the front screen and the game being
// played, and turns every click, key and paint into the action of the screen shown.
class TDaktoWindow : public WindowProcedure, public GameShell {
 public:
  // Builds the window: records the working directory, loads the preferences or runs the
  // first-run setup, seeds the random numbers, loads the front screen and advances the tip.
  explicit TDaktoWindow(Platform& platform);
  ~TDaktoWindow() override;

  // What the games see of the shell.
  Platform& GetPlatform() override { return platform_; }
  PreferencesBlock& Preferences() override { return Prefs; }
  Point PlayAreaOrigin() const override { return PlayOrigin; }
  // The client area as it is now, not only at the first paint: the backend's scaling changes it
  // (F10, F11), and the games cover all of it with their tiles.
  Size MeasuredClientSize() const override { return platform_.ClientSize(); }
  const Palette& CurrentGamePalette() const override { return GamePalette ? *GamePalette : FrontPalette; }

  void HandleMessage(const Message& message) override;
  void Paint() override;
  bool CanClose() override;

  void EvSize(Size size);
  void EvLButtonDown(Point point);
  void EvLButtonUp(Point point);
  void EvRButtonDown(Point point);
  void EvMouseMove(Point point);
  void EvChar(char32_t character);
  void EvMusicNotify(std::uint32_t code);

  // What the shell shows and keeps.
  ScreenKind ActiveScreen = ScreenKind::FrontScreen;
  bool FirstPaintPending = true;
  Point PlayOrigin;
  Size ClientSize;
  PreferencesBlock Prefs;
  std::string StartupDirectory;
  std::string StartupMusicFile;
  bool SkipTopScoresOnce = false;
  // The game being played, when ActiveScreen is its screen.
  std::unique_ptr<GameScreen> Game;
  // The game as its own class, for tests and benchmarks; nullptr when another is played.
  template <class G>
  G* GameAs() const {
    return dynamic_cast<G*>(Game.get());
  }
  Palette FrontPalette;
  std::optional<Palette> GamePalette;

  BackgroundMusic& Music() { return *music_; }

  // The first-run setup: the names dialog and every default.
  void SetUpDefaults();
  void WritePreferences();
  // When the two names are equal the second becomes "PLAYERB" and a warning says so.
  void CheckSameNames() override;
  void ShowStbTopScores() override;
  void ShowTenThouTopScores() override;
  void ShowPokerTopScores() override;
  bool SideControlClick(Point point) override;
  void EndGame() override;
  void SavePreferences() override { WritePreferences(); }
  // The coach's choices live in their own file (coach.conf), read here and written at each
  // change; without a file they last for this run only.
  void UseCoachSettings(std::string path);
  bool ChancesShown() const override { return coachSettings_.chancesShown; }
  void SetChancesShown(bool shown) override;
  // The game on the screen, when it is in progress, goes to games.json to be continued when it is
  // picked again (kept_game.cpp).
  void KeepGameInProgress();
  // A file beside dakto.prf, where the program started.
  std::string PlayFolderFile(std::string_view name) const;
  void RunTopScoresDialog();

  // The players' record (statistics_keeping.cpp): kept from the games' reports, written after
  // every finished game and settled hand, on leaving a game and when the window closes.
  void GameBegun(CoachGame game) override;
  void TurnPlayed(const TurnReport& turn) override;
  void HandSettled(const HandReport& hand) override;
  void GameFinished(const GameReport& result) override;
  void TableLeft(CoachGame game) override;
  void CoachChancesNow(const CoachChances& chances) override;
  void CoachJudgedDecision(const CoachDecision& decision) override;
  void SaveStatistics();
  // A game kept from the last run goes on: the record does not begin it again.
  void GameResumed(ScreenKind screen);
  // Who sits in the game's seats now, as the record names them.
  Seats SeatsOf(CoachGame game) const;
  Statistics Record;
  // The statistics view (statistics_view.cpp), from the "T" key and the front screen's sign.
  void ShowStatistics();
  void ShowAbout();
  void NextTip();

  // The front screen's keyboard focus: an index in front::kSpots, or -1 before the first arrow
  // or Return has shown it.
  int FrontFocus = -1;

 private:
  // The tip the first-run setup sets; the start then shows the one after it.
  static constexpr std::int32_t kSetUpTipIndex = 1;
  void LoadPreferences();
  static Point FirstPlayOrigin(Size client);
  bool Hit(const HitBox& box, Point point) const { return box.Offset(PlayOrigin).Contains(point); }
  Point InPlayArea(Point point) const { return {point.x - PlayOrigin.x, point.y - PlayOrigin.y}; }
  void FrontScreenClick(Point point);
  void FrontSpotAction(const front::FrontSpot& spot);
  // Keys on the front screen: the arrows move the focus round its places, Return acts on it.
  void FrontArrow(Arrow arrow);
  void FrontKey(char32_t character);
  void EvArrow(Arrow arrow);
  // Game screens (game_screens.cpp).
  void CreateGame(ScreenKind screen, int palettePicture);
  // Takes the kept game of this screen out of games.json and gives it to the new game; true when
  // the game goes on from it.
  bool ResumeKeptGame(ScreenKind screen);
  void SideControlRelease(Point point);
  // What a side control does, clicked or by its key; a key holds no mouse capture.
  enum class SideAction { Quit, Faster, Slower, Music, MusicFile, Sound, Help };
  void SideControlAction(SideAction action, bool byKey);
  void GameKey(char32_t character);
  void ChangeDelay(int step);

  void Dispatch(const Message& message);
  void LoadStatistics();
  std::string StatisticsPath() const;

  Platform& platform_;
  // How many of the window's handlers are running (a modal's loop runs one inside another).
  int handling_ = 0;
  StatisticsKeeper keeper_{Record};
  // False when statistics.json is there but could not be read: it is never written over.
  bool statisticsWritable_ = true;
  std::int64_t savedSequence_ = 0;  // the record's sequence as last written or read
  // While the constructor loads the preferences (and may ask for the names), a paint shows only
  // the front picture.
  bool settingUp_ = false;
  // A game that ended inside one of its own handlers, kept until that handler has returned.
  std::unique_ptr<GameScreen> endedGame_;
  std::unique_ptr<FrontScreen> front_;
  std::unique_ptr<BackgroundMusic> music_;
  std::string coachSettingsFile_;
  CoachSettings coachSettings_;
};

// The application: builds the main window, shows it maximised and runs the message loop.
class TDaktoApp {
 public:
  explicit TDaktoApp(Platform& platform, std::string coachSettingsFile = {})
      : platform_(platform), coachSettingsFile_(std::move(coachSettingsFile)) {}
  int Run();

 private:
  Platform& platform_;
  std::string coachSettingsFile_;
};

}  // namespace dakto
