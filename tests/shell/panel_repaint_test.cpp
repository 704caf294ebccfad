// Every panel of every game is drawn again by the paint that follows a message box, a dialog and
// a resize: a panel still waiting for its answer never vanishes from under the next click.
#include <functional>

#include "games/pokerdice/pokerdice_game.h"
#include "games/pokerdice/pokerdice_geometry.h"
#include "games/shutbox/shutbox_game.h"
#include "games/shutbox/shutbox_geometry.h"
#include "games/tenthou/tenthou_game.h"
#include "games/tenthou/tenthou_geometry.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "shell/score_tables.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

// The real window in a fresh folder, two people at every game, no welcome, no waiting.
class Room {
 public:
  Room() {
    PreferencesBlock block = SettledPreferences();
    SetName(block.Player1Name, "MERLIN");
    SetName(block.Player2Name, "ARTHUR");
    block.StbShowWelcome = block.TenThouShowWelcome = block.PokerShowWelcome = 0;
    block.StbVsComputer = block.TenThouVsApprentice = block.PokerVsApprentice = 0;
    block.StbDelay = block.TenThouDelay = block.PokerDelay = 0;
    FindCoinTally(block, "MERLIN", Seat::First);
    FindCoinTally(block, "ARTHUR", Seat::Second);
    host.WriteFile("dakto.prf", Bytes(block));
    window = std::make_unique<TDaktoWindow>(host.Platform());
    host.Attach(*window, [this] { return window->PlayOrigin; });
    host.Platform().ShowWindow();
    host.Platform().Invalidate();
    host.Run();
  }

  // Opens a game from its front-screen picture; these draws choose who begins.
  void Open(Point picture, std::initializer_list<std::uint32_t> draws) {
    Script(draws);
    host.Click(picture.x, picture.y);
  }
  void Script(std::initializer_list<std::uint32_t> values) {
    for (std::uint32_t value : values) host.Platform().ScriptRandom(value);
  }
  // The next dice thrown show these faces.
  void Faces(std::initializer_list<int> faces) {
    for (int face : faces) host.Platform().ScriptRandom(static_cast<std::uint32_t>(face - 1));
  }
  TenThouGame& TenThou() { return *window->GameAs<TenThouGame>(); }
  PokerDiceGame& Poker() { return *window->GameAs<PokerDiceGame>(); }
  ShutTheBoxGame& ShutBox() { return *window->GameAs<ShutTheBoxGame>(); }

  // The pixels of a play-area rectangle as the window shows them.
  std::vector<Rgb> Look(Rect area) {
    std::vector<Rgb> pixels;
    for (int y = area.top; y < area.top + area.height; ++y) {
      for (int x = area.left; x < area.left + area.width; ++x) pixels.push_back(host.PixelAt(x, y));
    }
    return pixels;
  }

  TestHost host{{800, 600}};
  std::unique_ptr<TDaktoWindow> window;
};

constexpr Point kTenThouPicture{100, 75};
constexpr Point kPokerPicture{100, 200};
constexpr Point kShutBoxPicture{100, 350};
constexpr Point kResetPlayers{385, 141};  // on the 10,000 panel
// 10,000 options dialog controls.
constexpr int kChangeSecond = 106;
constexpr int kNewName = 107;

// 10,000 with player 1 to begin, the opening panel put away.
void PlayTenThou(Room& room) {
  room.Open(kTenThouPicture, {0, 0, 3});
  room.host.Key(U'x');
}

// 10,000 ended by player 2's pass: player 1 has 10,000 points, player 2 `second` and a 5.
void EndTenThou(Room& room, std::int32_t second) {
  PlayTenThou(room);
  TenThouGame& game = room.TenThou();
  game.TotalScore[1] = 10000;
  game.TotalScore[2] = second;
  room.Faces({2, 3, 3, 4, 4, 6});
  room.host.Key(U' ');  // nothing scores: the pass loses the turn
  room.host.Key(U'p');
  room.Faces({5, 2, 3, 4, 6, 6});
  room.host.Key(U' ');
  game.TakeCombination(tenthou::kSingle5);
  room.host.Key(U'p');
}

// Poker Dice with player 1 to begin and one hand played: player 1 rolls `first`, player 2 `second`.
void PlayPokerHand(Room& room, std::initializer_list<int> first, std::initializer_list<int> second) {
  room.Open(kPokerPicture, {0, 0, 0});
  PokerDiceGame& game = room.Poker();
  game.StartPlay();
  for (const auto& faces : {first, second}) {
    room.Faces(faces);
    game.RollDice();
    game.EndTurn();
  }
}

struct PanelCase {
  const char* what;
  Rect panel;
  std::function<void(Room&)> bringUp;
  // Between hands a Poker Dice repaint puts the announcement of who begins the next hand in
  // place of the result; the panel and its options stay.
  bool announcesNextHand = false;
};

TEST(PanelRepaint, EveryPanelOfEveryGameComesBackAfterABoxADialogAndAResize) {
  const Rect tenThou = tenthou::kPanelRect;
  const Rect poker = pokerdice::kMessagePanel;
  const PanelCase cases[] = {
      {"10,000 opening", tenThou,
       [](Room& room) {
         room.Open(kTenThouPicture, {0, 0, 3});
       }},
      {"10,000 starting player after the same-names warning", tenThou,
       [](Room& room) {
         room.Open(kTenThouPicture, {0, 0, 3});
         room.host.AnswerDialog(DialogAnswer::Ok().Check(kChangeSecond).Type(kNewName, "merlin"));
         room.host.AnswerMessageBox(MessageBoxAnswer::Ok);
         room.Script({0, 0, 3});
         room.host.Click(kResetPlayers.x, kResetPlayers.y);
         ASSERT_EQ(room.host.Modals().back().caption, "Warning");
       }},
      {"10,000 disaster", tenThou,
       [](Room& room) {
         PlayTenThou(room);
         room.Faces({2, 2, 2, 2, 1, 5});
         room.host.Key(U' ');
         ASSERT_TRUE(room.TenThou().DisasterPending);
       }},
      {"10,000 must roll again", tenThou,
       [](Room& room) {
         PlayTenThou(room);
         room.Faces({1, 2, 3, 4, 5, 6});
         room.host.Key(U' ');
         room.TenThou().TakeCombination(tenthou::kStraight);
         room.host.Key(U'p');
       }},
      {"10,000 winner", tenThou, [](Room& room) { EndTenThou(room, 100); }},
      {"10,000 tie", tenThou, [](Room& room) { EndTenThou(room, 9950); }},
      {"10,000 winner after RESET PLAYERS and Cancel", tenThou,
       [](Room& room) {
         EndTenThou(room, 100);
         room.host.AnswerDialog(DialogAnswer::Cancel());
         room.host.Click(kResetPlayers.x, kResetPlayers.y);
         ASSERT_TRUE(room.TenThou().NewGameOnDismiss);
       }},
      {"Poker Dice first player", poker,
       [](Room& room) {
         room.Open(kPokerPicture, {0, 0, 0});
       }},
      {"Poker Dice won", poker,
       [](Room& room) {
         PlayPokerHand(room, {1, 1, 2, 2, 3}, {4, 4, 5, 6, 3});
       },
       true},
      {"Poker Dice tie", poker,
       [](Room& room) {
         PlayPokerHand(room, {3, 3, 3, 6, 6}, {6, 3, 6, 3, 3});
       },
       true},
      {"Poker Dice lost all", poker,
       [](Room& room) {
         room.window->Prefs.Player1Coins = 100;
         PlayPokerHand(room, {2, 3, 4, 5, 1}, {1, 1, 1, 1, 2});
         ASSERT_EQ(room.Poker().MessageLines[0], "MERLIN LOST ALL!");
       },
       true},
      {"Poker Dice billionaire", poker,
       [](Room& room) {
         room.window->Prefs.Player1Coins = 999'999'950;
         PlayPokerHand(room, {1, 1, 1, 1, 1}, {2, 2, 2, 3, 3});
         ASSERT_EQ(room.Poker().MessageLines[2], "BILLIONAIRE CLUB!");
       },
       true},
      {"Shut The Box winner", shutbox::kScoreBoardRows,
       [](Room& room) {
         room.Open(kShutBoxPicture, {0, 0, 0, 0, 0});
         ShutTheBoxGame& game = room.ShutBox();
         // The second seat has just shut every box; the round takes it past 100.
         game.Player1ToMove = false;
         game.TotalScore = {0, 60, 95};
         game.TurnScore = {0, 10, 10};
         game.BoxShut.fill(true);
         game.BoxInThrow.fill(false);
         game.DiceThrown = true;
         room.host.AnswerMessageBox(MessageBoxAnswer::Ok);  // the top scores
         room.host.Key(U' ');
         ASSERT_TRUE(game.GameOver);
       }},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.what);
    Room room;
    c.bringUp(room);
    ASSERT_EQ(room.host.AnswersLeft(), 0u);
    std::vector<Rgb> expected = room.Look(c.panel);
    if (c.announcesNextHand) {
      room.host.Platform().Invalidate();
      room.host.Run();
      ASSERT_TRUE(room.Poker().MessageLines[0].ends_with(" IS FIRST THIS TIME."));
      expected = room.Look(c.panel);
    }
    Platform& platform = room.host.Platform();
    room.host.UseRealModals();
    room.host.Post({.kind = Message::Kind::KeyDown, .key = Key::Enter});
    ShowMessageBox(platform, "Cannot find file.  Turning music off.", "Music Off");
    EXPECT_EQ(room.Look(c.panel), expected) << "after a message box";
    const auto dialog = LoadDialogTemplate(202);
    ASSERT_TRUE(dialog);
    TransferBuffer names(*dialog);
    room.host.Post({.kind = Message::Kind::KeyDown, .key = Key::Escape});
    EXPECT_FALSE(RunDialog(platform, *dialog, names));
    EXPECT_EQ(room.Look(c.panel), expected) << "after a dialog";
    room.host.Resize(1000, 700);
    EXPECT_EQ(room.Look(c.panel), expected) << "after a resize";
    if (c.announcesNextHand) {
      EXPECT_TRUE(room.Poker().OptionsShown);
    } else if (TenThouGame* game = room.window->GameAs<TenThouGame>()) {
      EXPECT_TRUE(game->PanelShown);
    }
  }
}

}  // namespace
}  // namespace dakto::testing
