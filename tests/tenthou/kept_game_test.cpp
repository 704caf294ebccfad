// A 10,000 game left by closing the window goes on, drawn as it was, when it is picked again in a
// new window in the same folder, and plays on to its end.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "games/tenthou/tenthou_game.h"
#include "shell/kept_games.h"
#include "shell/score_tables.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

using namespace tenthou;
using nlohmann::json;

constexpr Point kTenThouPicture{100, 75};
constexpr Point kQuitControl{20, 165};

std::vector<std::uint32_t> PixelsOf(const Bitmap& screen) {
  return {screen.Pixels().begin(), screen.Pixels().end()};
}

class TenThouKeptTest : public ShellTest {
 public:
  // Player 1 (PLAYERA) against the APPRENTICE, or against PLAYERB.
  void Begin(bool apprentice) {
    PreferencesBlock block = SettledPreferences();
    block.TenThouShowWelcome = 0;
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
  TestHost& Host() { return host_; }
  // The window is closed (a signal, the close box) this long into the next input's handling.
  void CloseIn(std::uint32_t ms) {
    closesDuringInput_ = true;
    host_.Platform().ScheduleClose(host_.Platform().Ticks() + ms);
  }
  bool closesDuringInput_ = false;
  TenThouGame& Game() { return *window_->GameAs<TenThouGame>(); }
  void Faces(std::initializer_list<int> faces) {
    for (int face : faces) host_.Platform().ScriptRandom(static_cast<std::uint32_t>(face - 1));
  }
  void Roll(std::initializer_list<int> faces) {
    Faces(faces);
    host_.Key(U' ');
  }
  json KeptNow() {
    json state;
    EXPECT_TRUE(Game().KeepState(state));
    return state;
  }
  json KeptFile() {
    const auto bytes = host_.ReadFile("games.json");
    if (!bytes) return nullptr;
    return json::parse(bytes->begin(), bytes->end(), nullptr, false);
  }
  // A new start in the same folder, as the player comes back.
  void Restart() {
    window_.reset();
    Start();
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
  if (closesDuringInput_) {
    ASSERT_TRUE(host_.Closed()) << "the close came during the last input";
  } else {
    const json live = KeptNow();
    ASSERT_TRUE(host_.Close());
    ASSERT_TRUE(KeptFile().is_object());
    EXPECT_EQ(KeptFile()["games"]["tenthou"], live);
  }
  const json before = KeptFile()["games"]["tenthou"];
  ASSERT_TRUE(before.is_object()) << "kept at the close";
  const std::vector<std::uint32_t> picture = PixelsOf(host_.Screen());

  Restart();
  EXPECT_TRUE(KeptFile()["games"].contains("tenthou")) << "kept until the game is picked";
  // The picture the game shows as it is picked: at the computer's first pause, or when the pick
  // is over.
  std::optional<std::vector<std::uint32_t>> shown;
  std::optional<json> stateShown;
  host_.Platform().SetPresentHook([&] {
    if (shown || window_->ActiveScreen != ScreenKind::TenThouScreen) return;
    shown = PixelsOf(host_.Screen());
    stateShown = KeptNow();
  });
  const std::size_t drawsLeft = host_.Platform().ScriptedRandomLeft();
  Pick();
  host_.Platform().SetPresentHook(nullptr);
  if (!shown) {
    shown = PixelsOf(host_.Screen());
    stateShown = KeptNow();
    EXPECT_EQ(host_.Platform().ScriptedRandomLeft(), drawsLeft) << "nothing drawn anew";
  }
  EXPECT_EQ(*stateShown, before);
  EXPECT_TRUE(*shown == picture) << "the picture differs from the one left";
  EXPECT_TRUE(KeptFile()["games"].empty()) << "taken out of the file once picked";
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

}  // namespace
}  // namespace dakto::testing
