#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/message_box.h"
#include "shell/game_screen.h"
#include "shell/game_shell.h"
#include "shell/score_tables.h"
#include "tests/host/test_host.h"

namespace dakto::testing {

// The shell as one game sees it in that game's tests: preferences of its own, the play area at
// the client's corner unless a test moves it, the top-score views as message boxes, the
// same-names rule, and a count of ended games and saves. Each game's fixture sets the
// preferences its tests start from.
class TestGameShell : public GameShell {
 public:
  explicit TestGameShell(TestHost& host) : host_(host) {}

  Platform& GetPlatform() override { return host_.Platform(); }
  PreferencesBlock& Preferences() override { return prefs; }
  Point PlayAreaOrigin() const override { return origin; }
  Size MeasuredClientSize() const override { return clientSize; }
  const Palette& CurrentGamePalette() const override { return palette_; }
  void ShowStbTopScores() override { ShowTopScores(StbTopScoresText(prefs)); }
  void ShowTenThouTopScores() override { ShowTopScores(TenThouTopScoresText(prefs)); }
  void ShowPokerTopScores() override { ShowTopScores(PokerTopScoresText(prefs)); }
  void CheckSameNames() override {
    if (!ResolveSameNames(prefs)) return;
    if (game != nullptr) game->DrawNames();
    ShowMessageBox(host_.Platform(), SameNamesWarning(prefs), "Warning");
  }
  void EndGame() override { ++gamesEnded; }
  void SavePreferences() override { ++saves; }
  // The play reports, kept in order for the record's tests.
  void GameBegun(CoachGame game) override { gamesBegun.push_back(game); }
  void TurnPlayed(const TurnReport& turn) override { turns.push_back(turn); }
  void HandSettled(const HandReport& hand) override { hands.push_back(hand); }
  void GameFinished(const GameReport& result) override { results.push_back(result); }
  void TableLeft(CoachGame game) override { tablesLeft.push_back(game); }

  PreferencesBlock prefs;
  Point origin;
  Size clientSize{632, 428};
  GameScreen* game = nullptr;
  int topScoreViews = 0;
  int gamesEnded = 0;
  int saves = 0;
  std::vector<CoachGame> gamesBegun;
  std::vector<TurnReport> turns;
  std::vector<HandReport> hands;
  std::vector<GameReport> results;
  std::vector<CoachGame> tablesLeft;

 protected:
  void ShowTopScores(const std::string& text) {
    ++topScoreViews;
    ShowMessageBox(host_.Platform(), text, kTopScoresCaption);
  }

  TestHost& host_;

 private:
  Palette palette_;
};

// The games' wave files, copied beside the program as a player has them.
inline void CopyWaveFiles(TestHost& host) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(fs::path(DAKTO_SOURCE_DIR) / "assets")) {
    if (entry.path().extension() == ".wav") {
      std::error_code ignored;
      fs::copy_file(entry.path(), fs::path(host.WorkDir()) / entry.path().filename(), ignored);
    }
  }
}

}  // namespace dakto::testing
