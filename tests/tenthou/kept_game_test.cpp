// A 10,000 game left by closing the window goes on, drawn as it was, when it is picked again in a
// new window in the same folder, and plays on to its end.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "games/tenthou/tenthou_game.h"
#include "shell/kept_games.h"
#include "shell/score_tables.h"
#include "tests/shell/kept_fixture.h"

namespace dakto::testing {
namespace {

using namespace tenthou;
using nlohmann::json;

constexpr Point kTenThouPicture{100, 75};
constexpr Point kQuitControl{20, 165};
constexpr Point kShutTheBoxPicture{100, 350};
constexpr Point kShutTheBoxQuit{60, 370};

class TenThouKeptTest : public KeptGameTest {
 public:
  // Player 1 (PLAYERA) against the APPRENTICE, or against PLAYERB.
  void Begin(bool apprentice) {
    PreferencesBlock block = SettledPreferences();
    block.TenThouShowWelcome = 0;
    block.StbShowWelcome = 0;
    block.TenThouVsApprentice = apprentice ? 1 : 0;
    block.TenThouDelay = 0;
    WritePreferences(block);
    Start();
    for (std::uint32_t r : {0u, 0u, 3u}) host_.Platform().ScriptRandom(r);  // player 1 begins
    Pick();
    // Both near the end, so that the game is played out in a few turns.
    Game().TotalScore = {0, 9900, 9800};
    Game().DrawScores(1);
    Game().DrawScores(2);
  }
  void Pick() { host_.Click(kTenThouPicture.x, kTenThouPicture.y); }
  // Starts afresh: the opening panel, who begins drawn anew, no scores.
  void ExpectAFreshGame() {
    EXPECT_TRUE(Game().OpeningOptionsLive);
    EXPECT_EQ(Game().TotalScore, (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_TRUE(Game().FirstRollOfTurn);
    EXPECT_EQ(Game().PanelLines[0], "PLAYERA IS FIRST THIS TIME.");
  }
  // A game under way: player 1 has rolled and set a 1 aside.
  void KeepAGame() {
    Begin(false);
    host_.Key(U'x');
    Roll({1, 5, 2, 3, 4, 4});
    Game().TakeCombination(kSingle1);
    ASSERT_TRUE(host_.Close());
    ASSERT_TRUE(KeptFile()["games"].contains("tenthou"));
  }
  bool Kept() { return KeptGameTest::Kept("tenthou"); }
  // Picks 10,000 in a new start; these draws choose player 1 to begin should it start afresh.
  void RestartAndPick() {
    Restart();
    for (std::uint32_t r : {0u, 0u, 3u}) host_.Platform().ScriptRandom(r);
    Pick();
  }
  TenThouGame& Game() { return *window_->GameAs<TenThouGame>(); }
  void Faces(std::initializer_list<int> faces) {
    for (int face : faces) host_.Platform().ScriptRandom(static_cast<std::uint32_t>(face - 1));
  }
  void Roll(std::initializer_list<int> faces) {
    Faces(faces);
    host_.Key(U' ');
  }
  // Whoever is to move rolls 1, 5, 2, 3, 4, 4 when a roll is due, sets aside all that scores and
  // passes; panels are answered with a key; the APPRENTICE plays its own turns.
  void PlayToTheEnd() {
    for (int step = 0; step < 40 && !Ended(); ++step) {
      if (Game().PanelShown) {
        host_.Key(U'x');
        continue;
      }
      if (!AnyCombinationAvailable(Game()) && RollAllowed(Game())) Roll({1, 5, 2, 3, 4, 4});
      TakeAll();
      host_.Key(U'p');
    }
    EXPECT_TRUE(Ended()) << "the game did not reach its end";
  }
  bool Ended() { return Game().GameOver || Game().NewGameOnDismiss; }
  void TakeAll() {
    for (int pane = kFirstScoringPane; pane <= kLastScoringPane;) {
      if (CombinationAvailable(Game(), pane)) {
        Game().TakeCombination(pane);
      } else {
        ++pane;
      }
    }
  }
};

struct Moment {
  const char* name;
  bool apprentice;
  // Plays up to the moment; the window is closed after it, or during its last input (CloseIn).
  std::function<void(TenThouKeptTest&)> reach;
};

void PrintTo(const Moment& moment, std::ostream* out) {
  *out << moment.name;
}

class TenThouMoments : public TenThouKeptTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(TenThouMoments, GoOnDrawnAsTheyWereAndPlayToTheEnd) {
  const Moment& moment = GetParam();
  Begin(moment.apprentice);
  moment.reach(*this);
  const Look left = CloseAndKeep("tenthou");
  ASSERT_TRUE(left.state.is_object());

  Restart();
  EXPECT_TRUE(Kept()) << "kept until the game is picked";
  const std::size_t drawsLeft = host_.Platform().ScriptedRandomLeft();
  const Look shown = PickAndLook(kTenThouPicture, ScreenKind::TenThouScreen);
  if (left.state["panelShown"] == true || left.state["player1ToMove"] == true) {
    EXPECT_EQ(host_.Platform().ScriptedRandomLeft(), drawsLeft) << "nothing drawn anew";
  }
  EXPECT_EQ(shown.state, left.state);
  EXPECT_TRUE(shown.picture == left.picture) << "the picture differs from the one left";
  EXPECT_FALSE(Kept()) << "taken out of the file once picked";
  PlayToTheEnd();
}

const Moment kMoments[] = {
    {"OpeningPanel", true, [](TenThouKeptTest&) {}},
    {"AfterARoll", true,
     [](TenThouKeptTest& t) {
       t.Host().Key(U'x');
       t.Roll({1, 5, 2, 3, 4, 4});
     }},
    {"AfterATake", false,
     [](TenThouKeptTest& t) {
       t.Host().Key(U'x');
       t.Roll({1, 5, 2, 3, 4, 4});
       t.Game().TakeCombination(kSingle1);
     }},
    {"MustRollAgainPanel", true,
     [](TenThouKeptTest& t) {
       t.Host().Key(U'x');
       t.Roll({1, 2, 3, 4, 5, 6});
       t.Game().TakeCombination(kStraight);
       t.Host().Key(U'p');
       ASSERT_TRUE(t.Game().PanelShown);
     }},
    {"DisasterPanel", false,
     [](TenThouKeptTest& t) {
       t.Host().Key(U'x');
       t.Roll({2, 2, 2, 2, 3, 4});
       ASSERT_TRUE(t.Game().DisasterPending);
     }},
    {"FocusOnAPane", false,
     [](TenThouKeptTest& t) {
       t.Host().Key(U'x');
       t.Roll({1, 5, 2, 3, 4, 4});
       t.Host().Press(Key::Right);
     }},
    // The pass starts the APPRENTICE's turn: the arrow blinks for a second, it throws three 1s,
    // thinks a quarter of a second, takes them and is thinking again when the window closes.
    {"DuringAComputerTurn", true,
     [](TenThouKeptTest& t) {
       t.Host().Key(U'x');
       t.Roll({1, 5, 2, 3, 4, 4});
       t.Game().TakeCombination(kSingle1);
       t.Faces({1, 1, 1, 3, 2, 6});
       t.CloseIn(1300);
       t.Host().Key(U'p');
     }},
    {"BeforeTheComputersFirstRoll", true,
     [](TenThouKeptTest& t) {
       t.Host().Key(U'x');
       t.Roll({1, 5, 2, 3, 4, 4});
       t.Game().TakeCombination(kSingle1);
       t.CloseIn(1);
       t.Host().Key(U'p');
     }},
    {"AtTheEndOfARound", true,
     [](TenThouKeptTest& t) {
       t.Host().Key(U'x');
       t.Roll({3, 3, 4, 4, 6, 2});   // nothing: a bust
       t.Faces({3, 3, 4, 4, 6, 2});  // and the APPRENTICE busts too
       t.Host().Key(U'p');
       ASSERT_TRUE(t.Game().Player1ToMove);
     }},
};

INSTANTIATE_TEST_SUITE_P(Close, TenThouMoments, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

// The APPRENTICE threw 1, 1, 1, 3, 2, 6 and set the three 1s aside when the window closed; taken
// up again it banks those 1,000 points with the 3, 2 and 6 it had seen, and throws nothing more.
TEST_F(TenThouKeptTest, AComputerTurnCutShortGoesOnWithTheDiceItHadSeen) {
  Begin(true);
  host_.Key(U'x');
  Roll({1, 5, 2, 3, 4, 4});
  Game().TakeCombination(kSingle1);
  Faces({1, 1, 1, 3, 2, 6});
  CloseIn(1300);
  host_.Key(U'p');
  ASSERT_TRUE(host_.Closed());
  const json kept = KeptFile()["games"]["tenthou"];
  EXPECT_EQ(kept["turnScores"], json::array({0, 1000}));
  EXPECT_EQ(kept["takes"], json::array({kTriple1}));

  Restart();
  Faces({2, 2, 2, 2, 2, 2});  // a throw now would be a disaster
  Pick();
  EXPECT_EQ(Game().TotalScore[2], 9800 + 1000);
  EXPECT_EQ(host_.Platform().ScriptedRandomLeft(), 6u) << "no die thrown again";
  EXPECT_TRUE(Game().GameOver) << "the APPRENTICE's total ends the game";
}

TEST_F(TenThouKeptTest, AGameLeftByItsQuitControlOrAtItsEndIsNotKept) {
  Begin(false);
  host_.Key(U'x');
  Roll({1, 5, 2, 3, 4, 4});
  host_.Click(kQuitControl.x, kQuitControl.y);
  ASSERT_EQ(window_->ActiveScreen, ScreenKind::FrontScreen);
  ASSERT_TRUE(host_.Close());
  EXPECT_FALSE(Kept());

  Restart();
  for (std::uint32_t r : {0u, 0u, 3u}) host_.Platform().ScriptRandom(r);
  Pick();
  Game().TotalScore = {0, 9900, 9800};
  PlayToTheEnd();
  ASSERT_TRUE(host_.Close());
  EXPECT_FALSE(Kept()) << "an ended game waits only for the next";
}

TEST_F(TenThouKeptTest, PickingAnotherGameLeavesTheKeptOneAlone) {
  KeepAGame();
  const json kept = KeptFile()["games"]["tenthou"];
  Restart();
  host_.Click(kShutTheBoxPicture.x, kShutTheBoxPicture.y);
  ASSERT_EQ(window_->ActiveScreen, ScreenKind::ShutTheBoxScreen);
  host_.Click(kShutTheBoxQuit.x, kShutTheBoxQuit.y);
  ASSERT_EQ(window_->ActiveScreen, ScreenKind::FrontScreen);
  ASSERT_TRUE(host_.Close());
  EXPECT_EQ(KeptFile()["games"]["tenthou"], kept);
  RestartAndPick();
  EXPECT_EQ(KeptNow(), kept);
}

// A kept game that no longer agrees with dakto.prf, or is damaged, is dropped without a word.
TEST_F(TenThouKeptTest, AStaleOrDamagedKeptGameIsDroppedQuietly) {
  struct Case {
    const char* what;
    std::function<void(PreferencesBlock&, json&)> change;
  };
  const Case cases[] = {
      {"player 1 renamed", [](PreferencesBlock& p, json&) { SetName(p.Player1Name, "MERLIN"); }},
      {"player 2 renamed", [](PreferencesBlock& p, json&) { SetName(p.Player2Name, "ARTHUR"); }},
      {"the APPRENTICE now", [](PreferencesBlock& p, json&) { p.TenThouVsApprentice = 1; }},
      {"a die showing 7", [](PreferencesBlock&, json& g) { g["dice"][2] = 7; }},
      {"a total as text", [](PreferencesBlock&, json& g) { g["totals"][0] = "9900"; }},
      {"no panel lines", [](PreferencesBlock&, json& g) { g.erase("panelLines"); }},
      {"a pane that is none", [](PreferencesBlock&, json& g) { g["takes"] = json::array({99}); }},
      {"not an object",
       [](PreferencesBlock&, json& g) {
         g = json::array({1, 2});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeepAGame();
    PreferencesBlock prefs = SavedPreferences();
    json file = KeptFile();
    c.change(prefs, file["games"]["tenthou"]);
    WritePreferences(prefs);
    const std::string text = file.dump();
    host_.WriteFile("games.json", {text.begin(), text.end()});
    RestartAndPick();
    EXPECT_TRUE(ModalsOf(ModalRecord::Kind::MessageBox).empty());
    if (c.what == std::string("player 1 renamed")) {
      EXPECT_EQ(Game().PanelLines[0], "MERLIN IS FIRST THIS TIME.");
    } else if (c.what == std::string("the APPRENTICE now")) {
      EXPECT_TRUE(Game().OpeningOptionsLive);
    } else {
      ExpectAFreshGame();
    }
    EXPECT_FALSE(Kept()) << "dropped from the file";
    host_.Close();
    window_.reset();
    WritePreferences(SettledPreferences());
  }
}

// A file that cannot be read as this program's games is moved aside, and the game starts as usual;
// the next close writes a fresh one.
TEST_F(TenThouKeptTest, ADamagedOrFutureFileIsMovedAsideAndIgnored) {
  const std::string kFuture =
      R"({"version": 2, "games": {"tenthou": {"what": "a game this program cannot read"}}})";
  for (const std::string& text :
       {std::string("{\"version\": 1, \"games\": {\"tenth"), std::string("[1, 2, 3]"),
        std::string("{\"games\": {}}"), std::string("{\"version\": 1, \"games\": 5}"),
        std::string("\x01\x02\xff"), kFuture}) {
    SCOPED_TRACE(text);
    std::filesystem::remove(host_.WorkDir() + "/games.json.damaged");
    Begin(false);
    ASSERT_TRUE(host_.Close());
    host_.WriteFile("games.json", {text.begin(), text.end()});
    RestartAndPick();
    ExpectAFreshGame();
    EXPECT_EQ(host_.ReadFile("games.json.damaged"), std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_FALSE(host_.ReadFile("games.json").has_value())
        << "nothing written until there is something to keep";
    host_.Key(U'x');
    Roll({1, 5, 2, 3, 4, 4});
    ASSERT_TRUE(host_.Close());
    EXPECT_TRUE(Kept());
    EXPECT_EQ(KeptFile()["version"], KeptGames::kVersion);
    window_.reset();
  }
}

// games.json is written as dakto.prf is: the file at the end of a link is replaced, the link
// stays, and the file keeps its mode.
TEST_F(TenThouKeptTest, TheFileIsWrittenAsThePreferencesAre) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(host_.WorkDir()) / "saves";
  fs::create_directory(folder);
  const std::string text = R"({"version": 1, "games": {}})";
  host_.WriteFile("saves/kept.json", {text.begin(), text.end()});
  fs::permissions(folder / "kept.json",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("saves/kept.json", fs::path(host_.WorkDir()) / "games.json");
  KeepAGame();
  EXPECT_TRUE(fs::is_symlink(fs::path(host_.WorkDir()) / "games.json"));
  EXPECT_EQ(fs::status(folder / "kept.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(Kept());
}

// Whatever else games.json holds stays as it is when a game is kept or taken out.
TEST_F(TenThouKeptTest, OtherContentsOfTheFileAreLeftAsTheyAre) {
  const std::string text = R"({"version": 1, "games": {}, "statistics": {"tenthou": {"played": 12}}})";
  host_.WriteFile("games.json", {text.begin(), text.end()});
  KeepAGame();
  EXPECT_EQ(KeptFile()["statistics"]["tenthou"]["played"], 12);
  RestartAndPick();
  EXPECT_FALSE(Kept());
  EXPECT_EQ(KeptFile()["statistics"]["tenthou"]["played"], 12);
}

}  // namespace
}  // namespace dakto::testing
