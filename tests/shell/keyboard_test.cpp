// Playing from the keyboard: every key of every screen against the click that does the same, run
// from the same start, with the same drawing, state, dialogs and help as the outcome; the focus
// moving and wrapping on the front screen, the 10,000 panes and the Poker Dice abacus.
#include <cstring>
#include <functional>

#include "app/front_geometry.h"
#include "games/pokerdice/pokerdice_game.h"
#include "games/shutbox/shutbox_game.h"
#include "games/shutbox/shutbox_geometry.h"
#include "games/tenthou/tenthou_game.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

constexpr Point kShutTheBoxPicture{100, 350};
constexpr Point kTenThouPicture{100, 75};
constexpr Point kPokerDicePicture{100, 200};

Point Centre(const HitBox& box) {
  return {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
}

// What an action left behind: everything drawn, the preferences, the screen, dialogs and help.
struct Outcome {
  std::vector<DrawRecord> draws;
  std::vector<std::uint8_t> prefs;
  ScreenKind screen = ScreenKind::FrontScreen;
  std::vector<std::string> modals;
  std::vector<HelpRequest> help;
};

void ExpectSameDrawing(const std::vector<DrawRecord>& a, const std::vector<DrawRecord>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].kind, b[i].kind) << i;
    EXPECT_EQ(a[i].picture, b[i].picture) << i;
    EXPECT_EQ(a[i].target, b[i].target) << i;
    EXPECT_EQ(a[i].source, b[i].source) << i;
    EXPECT_EQ(a[i].color, b[i].color) << i;
    EXPECT_EQ(a[i].text, b[i].text) << i;
  }
}

class KeyboardTest : public ShellTest {
 protected:
  void SetUp() override { Restart(); }
  // A fresh window from the same preferences: the same draws come in the same order.
  void Restart() {
    window_.reset();
    PreferencesBlock block = SettledPreferences();
    block.StbShowWelcome = 0;
    block.TenThouShowWelcome = 0;
    block.TenThouVsApprentice = 0;
    block.PokerShowWelcome = 0;
    block.Player1Coins = 5000;
    block.Player2Coins = 5000;
    block.PokerBet = 100;
    WritePreferences(block);
    host_.WriteFile("orlo.mid", TinyMidi());
    Start();
  }
  // Runs `act` from a fresh window on the game opened at `picture` (the front screen for {}),
  // after `prepare`, and records what it did.
  Outcome Run(std::optional<Point> picture, const std::function<void()>& prepare,
              const std::function<void()>& act) {
    // The same random draws for both runs.
    while (host_.Platform().ScriptedRandomLeft() > 0) host_.Platform().Random();
    for (std::uint32_t i = 0; i < 400; ++i) host_.Platform().ScriptRandom(i * 2654435761U >> 3);
    Restart();
    if (picture) host_.Click(picture->x, picture->y);
    // The 10,000 opening panel takes a key first.
    if (picture == kTenThouPicture) host_.Key(U'x');
    if (prepare) prepare();
    host_.Platform().ClearRecords();
    const std::size_t modalsBefore = host_.Modals().size();
    const std::size_t helpBefore = host_.HelpRequests().size();
    act();
    Outcome outcome;
    outcome.draws = host_.Draws();
    outcome.prefs = Bytes(window_->Prefs);
    outcome.screen = window_->ActiveScreen;
    for (std::size_t i = modalsBefore; i < host_.Modals().size(); ++i) {
      outcome.modals.push_back(host_.Modals()[i].caption);
    }
    outcome.help.assign(host_.HelpRequests().begin() + static_cast<std::ptrdiff_t>(helpBefore),
                        host_.HelpRequests().end());
    return outcome;
  }
  void ExpectSame(const Outcome& byKey, const Outcome& byClick) {
    ExpectSameDrawing(byKey.draws, byClick.draws);
    EXPECT_EQ(byKey.prefs, byClick.prefs);
    EXPECT_EQ(byKey.screen, byClick.screen);
    EXPECT_EQ(byKey.modals, byClick.modals);
    EXPECT_EQ(byKey.help, byClick.help);
  }
  void Arrow(Key key) { host_.Press(key); }
  template <typename G>
  G& GameOf() {
    return *window_->GameAs<G>();
  }
};

// Each key's action and the click that does the same thing.
struct KeyCase {
  const char* what;
  std::optional<Point> picture;            // the game it plays in; none for the front screen
  std::function<void(TestHost&)> answers;  // scripted answers for the dialogs it opens
  std::u32string keys;                     // typed; an arrow first shows the focus where needed
  std::vector<Key> arrows;                 // pressed before the typed keys
  Point click;                             // play-area point of the click that must match
};

TEST_F(KeyboardTest, EachKeyDoesWhatItsClickDoes) {
  std::vector<KeyCase> cases;
  for (const auto& [picture, hits] : {std::pair{kShutTheBoxPicture, &kShutTheBoxSideControls},
                                      std::pair{kTenThouPicture, &kTenThouSideControls},
                                      std::pair{kPokerDicePicture, &kPokerDiceSideControls}}) {
    cases.push_back({"music off and on", picture, nullptr, U"m", {}, Centre(hits->music)});
    cases.push_back({"sound effects", picture, nullptr, U"e", {}, Centre(hits->sound)});
    cases.push_back({"help", picture, nullptr, U"?", {}, Centre(hits->help)});
    cases.push_back({"music file",
                     picture,
                     [](TestHost& h) { h.CancelFileChooser(); },
                     U"f",
                     {},
                     Centre(hits->musicFile)});
  }
  // Front screen: the focus starts on 10,000 and goes round to each place; Return acts on it.
  const Point front[] = {kTenThouPicture, kPokerDicePicture, kShutTheBoxPicture, {300, 120}, {370, 170},
                         {250, 210},      {400, 210},        {540, 410}};
  const char* frontNames[] = {"10,000",     "Poker Dice", "Shut The Box", "help",
                              "top scores", "statistics", "about",        "next tip"};
  for (int place = 0; place < 8; ++place) {
    KeyCase c{frontNames[place], std::nullopt, nullptr, U"\r", std::vector<Key>(place + 1, Key::Down),
              front[place]};
    if (place == 4) c.answers = [](TestHost& h) { h.AnswerDialog(DialogAnswer::Cancel()); };
    if (place == 6) c.answers = [](TestHost& h) { h.AnswerMessageBox(MessageBoxAnswer::Ok); };
    cases.push_back(c);
  }
  // Poker Dice: Return plays, A is aces wild, the digits take dice away (after a throw).
  cases.push_back({"poker play", kPokerDicePicture, nullptr, U"\r", {}, Centre(pokerdice::kPlayOption)});
  cases.push_back({"aces wild",
                   kPokerDicePicture,
                   nullptr,
                   U"a",
                   {},
                   Centre(pokerdice::FindSideControl(pokerdice::kAcesWildControl)->hitBox)});
  cases.push_back({"options from the name",
                   kShutTheBoxPicture,
                   [](TestHost& h) { h.AnswerDialog(DialogAnswer::Cancel()); },
                   U"n",
                   {},
                   Centre(shutbox::kName1Hit)});

  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto byKey = Run(c.picture, nullptr, [&] {
      // The focus's own drawing comes before the action and is not part of it.
      for (Key arrow : c.arrows) host_.Press(arrow);
      host_.Platform().ClearRecords();
      if (c.answers) c.answers(host_);
      for (char32_t k : c.keys) host_.Key(k);
    });
    const auto byClick = Run(c.picture, nullptr, [&] {
      for (Key arrow : c.arrows) host_.Press(arrow);
      host_.Platform().ClearRecords();
      if (c.answers) c.answers(host_);
      // The focus drawn over the picture is wiped as the key's run saw it: the click comes
      // from a window that shows the same focus.
      host_.Click(c.click.x, c.click.y);
    });
    ExpectSame(byKey, byClick);
  }
}

TEST_F(KeyboardTest, FrontFocusGoesRoundBothWaysAndIsDrawnBackOverByThePicture) {
  EXPECT_EQ(window_->FrontFocus, -1) << "no focus until a key asks for it";
  const int ring[] = {1, 2, 0, 3, 4, 7, 5, 6, 1};
  for (int expected : ring) {
    Arrow(Key::Down);
    EXPECT_EQ(window_->FrontFocus, expected);
  }
  Arrow(Key::Up);
  EXPECT_EQ(window_->FrontFocus, 6) << "round from the first to the last";
  Arrow(Key::Right);
  EXPECT_EQ(window_->FrontFocus, 1);
  Arrow(Key::Left);
  EXPECT_EQ(window_->FrontFocus, 6);
  // Moving on puts the picture back where the frame was.
  host_.Platform().ClearRecords();
  Arrow(Key::Down);
  const auto pictures = host_.DrawsOf(DrawRecord::Kind::Picture);
  ASSERT_EQ(pictures.size(), 1U);
  EXPECT_EQ(pictures[0].picture, "BITMAP_216");
  EXPECT_FALSE(host_.DrawsOf(DrawRecord::Kind::Fill).empty()) << "the frame on the new place";
  // Other keys do nothing on the front screen.
  host_.Platform().ClearRecords();
  for (char32_t k : {U' ', U'p', U'h', U'c', char32_t{27}}) host_.Key(k);
  EXPECT_TRUE(host_.Draws().empty());
  EXPECT_EQ(window_->ActiveScreen, ScreenKind::FrontScreen);
  host_.SaveBmp(host_.WorkDir() + "/front_focus.bmp");
}

TEST_F(KeyboardTest, EscapeLeavesAGameOnlyWhenThePlayerSaysSo) {
  for (const Point picture : {kShutTheBoxPicture, kTenThouPicture, kPokerDicePicture}) {
    Restart();
    host_.Click(picture.x, picture.y);
    if (picture == kTenThouPicture) host_.Key(U'x');  // the opening panel takes a key first
    const ScreenKind screen = window_->ActiveScreen;
    host_.AnswerMessageBox(MessageBoxAnswer::No);
    host_.Key(27);
    EXPECT_EQ(window_->ActiveScreen, screen);
    ASSERT_FALSE(host_.Modals().empty());
    EXPECT_EQ(host_.Modals().back().text, kLeaveGameQuestion);
    EXPECT_EQ(host_.Modals().back().buttons, MessageBoxButtons::YesNo);
    host_.AnswerMessageBox(MessageBoxAnswer::Yes);
    if (picture == kPokerDicePicture) host_.AnswerMessageBox(MessageBoxAnswer::Ok);  // its top scores
    host_.Key(27);
    EXPECT_EQ(window_->ActiveScreen, ScreenKind::FrontScreen);
    EXPECT_EQ(window_->Game, nullptr);
  }
}

// The keys of the rules keep their meaning, and the coach's H and C touch no preference.
TEST_F(KeyboardTest, OldKeysKeepTheirMeaningAndHAndCLeaveThePreferences) {
  host_.Click(kShutTheBoxPicture.x, kShutTheBoxPicture.y);
  auto& stb = GameOf<ShutTheBoxGame>();
  host_.Key(U' ');
  EXPECT_TRUE(stb.DiceThrown);
  const std::int32_t delay = window_->Prefs.StbDelay;
  host_.Key(U'+');
  EXPECT_EQ(window_->Prefs.StbDelay, std::max(delay - 10, 0));
  host_.Key(U'-');
  EXPECT_EQ(window_->Prefs.StbDelay, std::max(delay - 10, 0) + 10);
  host_.Platform().ClearRecords();
  const auto before = Bytes(window_->Prefs);
  for (char32_t k : {U'h', U'H', U'c', U'C'}) host_.Key(k);
  EXPECT_FALSE(stb.HintShown());
  EXPECT_FALSE(window_->ChancesShown());
  EXPECT_TRUE(stb.DiceThrown);
  EXPECT_EQ(Bytes(window_->Prefs), before);
  EXPECT_TRUE(host_.Modals().empty());
}

TEST_F(KeyboardTest, ShutTheBoxOneDieAndTheGremlin) {
  host_.Click(kShutTheBoxPicture.x, kShutTheBoxPicture.y);
  auto& stb = GameOf<ShutTheBoxGame>();
  // Before any throw the Gremlin needs no question.
  host_.Key(U'g');
  EXPECT_EQ(window_->Prefs.GremlinOn, 1);
  EXPECT_TRUE(host_.Modals().empty());
  // Once play has begun it asks, and No leaves everything as it was.
  host_.Key(U' ');
  host_.AnswerMessageBox(MessageBoxAnswer::No);
  host_.Key(U'g');
  EXPECT_EQ(window_->Prefs.GremlinOn, 1);
  EXPECT_TRUE(stb.DiceThrown);
  host_.AnswerMessageBox(MessageBoxAnswer::Yes);
  host_.Key(U'G');
  EXPECT_EQ(window_->Prefs.GremlinOn, 0);
  EXPECT_FALSE(stb.DiceThrown) << "a new game";
  // One die once 7, 8 and 9 are shut, before the throw, as the click does.
  const auto oneDie = [&](bool byKey) {
    return Run(
        kShutTheBoxPicture,
        [&] {
          auto& g = GameOf<ShutTheBoxGame>();
          g.BoxShut[7] = g.BoxShut[8] = g.BoxShut[9] = true;
        },
        [&] {
          if (byKey) {
            host_.Key(U'o');
          } else {
            host_.Click(Centre(shutbox::kOneDieHit).x, Centre(shutbox::kOneDieHit).y);
          }
          EXPECT_FALSE(GameOf<ShutTheBoxGame>().TwoDice);
        });
  };
  ExpectSame(oneDie(true), oneDie(false));
}

TEST_F(KeyboardTest, TenThouFocusMovesRoundThePanesAndReturnTakesWhatAClickTakes) {
  host_.Click(kTenThouPicture.x, kTenThouPicture.y);
  auto& game = GameOf<TenThouGame>();
  Arrow(Key::Down);  // the panel takes it
  EXPECT_FALSE(game.PanelShown);
  EXPECT_FALSE(game.PaneFocusOn);
  Arrow(Key::Left);
  EXPECT_TRUE(game.PaneFocusOn);
  EXPECT_EQ(game.PaneFocus, tenthou::kRoll) << "the focus starts on Roll";
  struct Step {
    Key key;
    int pane;
  };
  const Step steps[] = {{Key::Right, tenthou::kPass},
                        {Key::Right, 23},
                        {Key::Down, tenthou::kStraight},
                        {Key::Up, 23},
                        {Key::Up, 19},
                        {Key::Left, 22},
                        {Key::Down, tenthou::kPass},
                        {Key::Left, tenthou::kRoll}};
  for (const Step& s : steps) {
    Arrow(s.key);
    EXPECT_EQ(game.PaneFocus, s.pane);
  }
  // Return on Roll throws; on 1 takes a one as the click on the pane; Backspace gives it back.
  const auto take = [&](bool byKey) {
    return Run(
        kTenThouPicture,
        [&] {
          host_.Key(U' ');
          auto& g = GameOf<TenThouGame>();
          g.PaneFocusOn = true;
          g.PaneFocus = 23;
        },
        [&] {
          if (byKey) {
            host_.Key(13);
            host_.Key(8);
          } else {
            const tenthou::PaneLabel* one = tenthou::PaneLabelOf(23);
            host_.Click(one->rect.left + 3, one->rect.top + 6);
            host_.RightClick(one->rect.left + 3, one->rect.top + 6);
          }
        });
  };
  ExpectSame(take(true), take(false));
  host_.SaveBmp(host_.WorkDir() + "/tenthou_focus.bmp");
}

TEST_F(KeyboardTest, PokerDiceAbacusFocusSetsTheBetAsItsDigitsDo) {
  host_.Click(kPokerDicePicture.x, kPokerDicePicture.y);
  auto& game = GameOf<PokerDiceGame>();
  ASSERT_TRUE(game.OptionsShown);
  Arrow(Key::Up);  // the first arrow shows the focus on the units
  EXPECT_TRUE(game.BetFocusShown());
  EXPECT_EQ(game.BetFocusRod, 1);
  EXPECT_EQ(window_->Prefs.PokerBet, 100U);
  Arrow(Key::Right);
  EXPECT_EQ(game.BetFocusRod, 7) << "round from the units to the millions";
  Arrow(Key::Left);
  Arrow(Key::Left);
  Arrow(Key::Left);
  EXPECT_EQ(game.BetFocusRod, 3);
  Arrow(Key::Up);
  EXPECT_EQ(window_->Prefs.PokerBet, 200U);
  Arrow(Key::Down);
  Arrow(Key::Down);
  EXPECT_EQ(window_->Prefs.PokerBet, 0U);
  host_.SaveBmp(host_.WorkDir() + "/poker_focus.bmp");
  // The hand begins: the focus goes, and arrows do nothing more.
  host_.Key(13);
  EXPECT_FALSE(game.OptionsShown);
  EXPECT_FALSE(game.BetFocusShown());
  host_.Platform().ClearRecords();
  Arrow(Key::Up);
  EXPECT_TRUE(host_.Draws().empty());
  // Up on a rod as a click on the upper half of its digit.
  const auto raise = [&](bool byKey) {
    return Run(
        kPokerDicePicture, [&] { Arrow(Key::Up); },
        [&] {
          if (byKey) {
            Arrow(Key::Up);
          } else {
            const Point digit = pokerdice::kBetDigitPlaces[1];
            host_.Click(digit.x + 5, digit.y + 2);
          }
          EXPECT_EQ(window_->Prefs.PokerBet, 101U);
        });
  };
  const Outcome byKey = raise(true);
  const Outcome byClick = raise(false);
  EXPECT_EQ(byKey.prefs, byClick.prefs);
}

TEST_F(KeyboardTest, PokerDiceDigitsTakeDiceAwayAndUUndoes) {
  host_.Click(kPokerDicePicture.x, kPokerDicePicture.y);
  auto& game = GameOf<PokerDiceGame>();
  host_.Key(13);    // play
  host_.Key(U' ');  // roll
  ASSERT_TRUE(game.OnTable[2]);
  host_.Key(U'2');
  EXPECT_FALSE(game.OnTable[2]);
  host_.Key(U'u');
  EXPECT_TRUE(game.OnTable[2]);
  host_.Key(U'9');  // no such die
  EXPECT_TRUE(game.OnTable[2]);
}

}  // namespace
}  // namespace dakto::testing
