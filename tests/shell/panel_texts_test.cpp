// Every message panel of every game, as the games fill and draw them, with the widest names a
// player can type and every opponent: each line lies on the panel clear of its edges, and
// nothing is drawn on the frame around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "games/pokerdice/pokerdice_game.h"
#include "games/pokerdice/pokerdice_geometry.h"
#include "games/tenthou/tenthou_game.h"
#include "games/tenthou/tenthou_geometry.h"
#include "platform/bitmap.h"
#include "shell/preferences.h"
#include "tests/host/test_game_shell.h"
#include "tests/host/test_host.h"

namespace dakto::testing {
namespace {

// The widest name the names dialog lets through: eight of the widest capital.
constexpr char kWidestName[] = "WWWWWWWW";
// Lines keep this far from the panel's edges: the marble's shaded rim, the frosted glass's frame.
constexpr int kEdge = 6;

// The four opponents a panel is filled for; kSeats lists them so that each game's cases run once
// against every seat.
enum class Seat { Person, Apprentice, Mage, Wizard };
constexpr Seat kSeats[] = {Seat::Person, Seat::Apprentice, Seat::Mage, Seat::Wizard};

// Gives the phrase added to each case's name, so a failing case says which opponent it ran
// against; the empty string after the switch is reached only by a value outside the four
// enumerators.
const char* SeatText(Seat seat) {
  switch (seat) {
    case Seat::Person:
      return "a second person";
    case Seat::Apprentice:
      return "the APPRENTICE";
    case Seat::Mage:
      return "the MAGE";
    case Seat::Wizard:
      return "the WIZARD";
  }
  return "";
}

// What a case leaves on the screen: the lines the panel holds, the panel's rectangle, the
// picture under it, and the background copy that starts each drawing of the panel.
struct ShownPanel {
  // Lines as the game holds them; empty ones are dropped before the check, so only non-empty lines
  // must be found among the draws.
  std::vector<std::string> lines;
  // Text must lie inside this rectangle, inset by kEdge on the left and right, and the ring kEdge
  // wide around it must match boardPicture.
  Rect panel;
  // Name of the bitmap loaded to compare the frame's pixels against.
  std::string boardPicture;
  // The last draw of the picture with this name marks where the current drawing of the panel
  // begins; only text drawn from there on is checked.
  std::string panelBackground;
};

// A named way to bring a fresh host and shell to one panel; the test builds a new TestHost and
// shell for each case, so no case sees another's state.
struct PanelCase {
  std::string what;
  std::function<ShownPanel(TestHost&, TestGameShell&)> show;
};

// Queues the values, in order, on the platform's scripted random source, so that the game's next
// draws return them.
void Script(TestHost& host, std::initializer_list<std::uint32_t> values) {
  for (std::uint32_t value : values) host.Platform().ScriptRandom(value);
}

// ---- Poker Dice -----------------------------------------------------------------------------

void SetPokerSeat(PreferencesBlock& prefs, Seat seat) {
  // At most one flag is set; Seat::Person clears all three.
  prefs.PokerVsApprentice = seat == Seat::Apprentice ? 1 : 0;
  prefs.PokerVsMage = seat == Seat::Mage ? 1 : 0;
  prefs.PokerVsWizard = seat == Seat::Wizard ? 1 : 0;
}

// How the showdown falls; PlayPokerHand picks each player's dice from it.
enum class PokerEnd { FirstWins, SecondWins, Tie };

struct PokerHand {
  Seat seat;
  PokerEnd end;
  // Coins put into the preferences before the game is built; 5000 each unless a case needs a
  // player near zero or near a billion.
  std::uint32_t coins1 = 5000;
  std::uint32_t coins2 = 5000;
};

// Pairs a copy of the game's MessageLines with Poker Dice's message panel rectangle and the two
// picture names.
ShownPanel PokerPanel(const PokerDiceGame& game) {
  return {{game.MessageLines.begin(), game.MessageLines.end()},
          pokerdice::kMessagePanel,
          "BITMAP_146",
          "save:panel"};
}

// Sets both names to the widest name, three rolls, no delay and sound on, then builds the game,
// registers it on the shell, scripts three values and paints; the seat flags are left as the
// caller set them.
std::unique_ptr<PokerDiceGame> StartPoker(TestHost& host, TestGameShell& shell, bool firstBegins) {
  PreferencesBlock& prefs = shell.prefs;
  SetName(prefs.Player1Name, kWidestName);
  SetName(prefs.Player2Name, kWidestName);
  prefs.NumberOfRolls = 3;
  prefs.PokerDelay = 0;
  prefs.SoundEffectsOn = 1;
  auto game = std::make_unique<PokerDiceGame>(shell);
  shell.game = game.get();
  // Only the third value differs between the two starting players: 0 when the first begins, 10
  // otherwise.
  Script(host, {0, 0, firstBegins ? 0u : 10u});
  game->Paint();
  return game;
}

// A hand in which each player rolls once and passes; a computer takes its seat only for the
// showdown, so that its name and its rules settle the hand the dice were scripted for.
ShownPanel PlayPokerHand(TestHost& host, TestGameShell& shell, PokerHand hand) {
  // The bet is set here and the club emptied, so each hand starts with no members.
  shell.prefs.Player1Coins = hand.coins1;
  shell.prefs.Player2Coins = hand.coins2;
  shell.prefs.PokerBet = 100;
  shell.prefs.BillionaireClub = {};
  // The hand starts against a person, so both rolls take the test's scripted faces; the requested
  // seat goes in only before the last EndTurn.
  SetPokerSeat(shell.prefs, Seat::Person);
  auto game = StartPoker(host, shell, true);
  game->StartPlay();
  // Scripts each face as face - 1, e.g. face 1 as 0 and face 5 as 4, then rolls the dice.
  const auto roll = [&](std::initializer_list<int> faces) {
    for (int face : faces) host.Platform().ScriptRandom(static_cast<std::uint32_t>(face - 1));
    game->RollDice();
  };
  // For a tie both players roll `better`: the first roll takes `worse` only for SecondWins and the
  // second only for FirstWins, so equal dice give an equal showdown.
  const std::initializer_list<int> better = {1, 1, 1, 1, 2};
  const std::initializer_list<int> worse = {2, 3, 4, 5, 1};
  roll(hand.end == PokerEnd::SecondWins ? worse : better);
  game->EndTurn();
  roll(hand.end == PokerEnd::FirstWins ? worse : better);
  SetPokerSeat(shell.prefs, hand.seat);
  game->EndTurn();
  // The second pass must settle the hand; otherwise the panel checked would not be the showdown's.
  EXPECT_TRUE(game->HandComplete);
  return PokerPanel(*game);
}

// Two opening cases and five hands per seat, plus two more against a person: 9 + 3 × 7 = 30 cases.
std::vector<PanelCase> PokerDiceCases() {
  std::vector<PanelCase> cases;
  for (Seat seat : kSeats) {
    const std::string against = std::string(" against ") + SeatText(seat);
    for (bool firstBegins : {true, false}) {
      cases.push_back(
          {std::string(firstBegins ? "the first player begins" : "the second player begins") + against,
           [seat, firstBegins](TestHost& host, TestGameShell& shell) {
             // Set before StartPoker, which leaves the seat flags alone, so the opening panel is
             // drawn for this opponent; the game is destroyed at the end of the statement, after
             // PokerPanel has copied its lines.
             SetPokerSeat(shell.prefs, seat);
             return PokerPanel(*StartPoker(host, shell, firstBegins));
           }});
    }
    struct Hand {
      const char* what;
      PokerHand hand;
    };
    // The last two hands start the first player at 100 coins, equal to the bet of 100, or at
    // 999,999,950, which is 50 short of a billion, less than one bet.
    std::vector<Hand> hands = {
        {"the first player wins", {seat, PokerEnd::FirstWins}},
        {"the second player wins", {seat, PokerEnd::SecondWins}},
        {"a tie", {seat, PokerEnd::Tie}},
        {"the first player loses all", {seat, PokerEnd::SecondWins, 100, 5000}},
        {"the first player joins the club", {seat, PokerEnd::FirstWins, 999'999'950, 5000}},
    };
    // The mirrored cases for the second player run only against a person.
    if (seat == Seat::Person) {
      hands.push_back({"the second player loses all", {seat, PokerEnd::FirstWins, 5000, 100}});
      hands.push_back({"the second player joins the club", {seat, PokerEnd::SecondWins, 5000, 999'999'950}});
    }
    for (const Hand& h : hands) {
      // The hand is captured by value, so each case keeps its own.
      cases.push_back({std::string(h.what) + against, [hand = h.hand](TestHost& host, TestGameShell& shell) {
                         return PlayPokerHand(host, shell, hand);
                       }});
    }
  }
  return cases;
}

// ---- 10,000 ---------------------------------------------------------------------------------

void SetTenThouSeat(PreferencesBlock& prefs, Seat seat) {
  // At most one flag is set; Seat::Person clears all three.
  prefs.TenThouVsApprentice = seat == Seat::Apprentice ? 1 : 0;
  prefs.TenThouVsMage = seat == Seat::Mage ? 1 : 0;
  prefs.TenThouVsWizard = seat == Seat::Wizard ? 1 : 0;
}

// Takes only the first PanelLineCount entries of PanelLines, and rebuilds kPanelRect as a Rect in
// left, top, width, height order.
ShownPanel TenThouPanel(const TenThouGame& game) {
  return {{game.PanelLines.begin(), game.PanelLines.begin() + game.PanelLineCount},
          {tenthou::kPanelRect.left, tenthou::kPanelRect.top, tenthou::kPanelRect.width,
           tenthou::kPanelRect.height},
          "BITMAP_66",
          "BITMAP_142"};
}

// The game painted, its opening panel up, with player 1 or the second seat to begin.
std::unique_ptr<TenThouGame> OpenTenThou(TestHost& host, TestGameShell& shell, Seat seat,
                                         bool player1Begins) {
  // Unlike StartPoker, the values are scripted before the game is constructed, and the seat is set
  // here rather than by the caller.
  PreferencesBlock& prefs = shell.prefs;
  SetName(prefs.Player1Name, kWidestName);
  SetName(prefs.Player2Name, kWidestName);
  SetTenThouSeat(prefs, seat);
  prefs.TenThouDelay = 0;
  prefs.TenThouShowWelcome = 0;
  prefs.SoundEffectsOn = 1;
  // Only the third value differs: 3 when player 1 begins, 13 otherwise.
  Script(host, {0, 0, player1Begins ? 3u : 13u});
  auto game = std::make_unique<TenThouGame>(shell);
  shell.game = game.get();
  game->Paint();
  return game;
}

// Nine panels against each of the four seats: 36 cases.
std::vector<PanelCase> TenThouCases() {
  using Step = std::function<void(TestHost&, TenThouGame&)>;
  struct Panel {
    const char* what;
    bool player1Begins;
    Step step;  // from the opening panel to the panel looked at
  };
  const Step none = [](TestHost&, TenThouGame&) {};
  // Builds a step that puts the six faces on every die, marks each die in play and on the table,
  // and calls CheckDisaster for the given seat; the dice are indexed from 1 to kDiceCount, so
  // kDiceCount must not exceed the six faces listed.
  const auto disaster = [](int seat) {
    return [seat](TestHost&, TenThouGame& game) {
      // Any seat other than 1 makes the second seat the mover.
      game.Player1ToMove = seat == 1;
      const int faces[] = {2, 2, 2, 2, 5, 1};
      for (int die = 1; die <= tenthou::kDiceCount; ++die) {
        game.DieValue[die] = faces[die - 1];
        game.InPlay[die] = game.OnTable[die] = true;
      }
      game.CheckDisaster();
    };
  };
  // Builds a step that writes both totals, at indexes 1 and 2, and calls EndGame directly, with no
  // play before it.
  const auto gameEnds = [](std::int32_t total1, std::int32_t total2) {
    return [total1, total2](TestHost&, TenThouGame& game) {
      game.TotalScore[1] = total1;
      game.TotalScore[2] = total2;
      game.EndGame();
    };
  };
  const Panel panels[] = {
      {"the opening, player 1 begins", true, none},
      {"the opening, the second seat begins", false, none},
      {"a new starting player", true,
       [](TestHost& host, TenThouGame& game) {
         // Fresh values are scripted so the announcement draws anew; as at the opening, the third
         // value picks the starting player.
         Script(host, {0, 0, 13});
         game.AnnounceStartingPlayer();
       }},
      {"player 1's disaster", true, disaster(1)},
      {"the second seat's disaster", true, disaster(2)},
      {"a pass before the roll a straight calls for", true,
       [](TestHost&, TenThouGame& game) {
         // The flag is set before PassTurn, so the pass comes while the roll the label names is
         // still owed.
         game.MustRollAgain = true;
         game.PassTurn();
       }},
      // Six digits: far more than a game reaches.
      {"player 1 wins", true, gameEnds(123'450, 9'950)},
      {"the second seat wins", true, gameEnds(9'950, 123'450)},
      {"a tie", true, gameEnds(10'000, 10'000)},
  };
  std::vector<PanelCase> cases;
  for (Seat seat : kSeats) {
    for (const Panel& p : panels) {
      // p is captured by value, its step function with it, so the case outlives the panels array.
      cases.push_back({std::string(p.what) + " against " + SeatText(seat),
                       [seat, p](TestHost& host, TestGameShell& shell) {
                         auto game = OpenTenThou(host, shell, seat, p.player1Begins);
                         p.step(host, *game);
                         // Every step must leave a panel showing, or there is nothing to measure.
                         EXPECT_TRUE(game->PanelShown);
                         return TenThouPanel(*game);
                       }});
    }
  }
  return cases;
}

// ---- The check ------------------------------------------------------------------------------

TEST(PanelTexts, EveryPanelOfEveryGameFitsInsideItsFrame) {
  // Poker Dice cases come first; the 10,000 cases follow, their names prefixed so that traces tell
  // the games apart.
  std::vector<PanelCase> cases = PokerDiceCases();
  for (PanelCase& c : TenThouCases()) {
    c.what = "10,000: " + c.what;
    cases.push_back(std::move(c));
  }
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The screen is 632 by 428, the same bounds the frame scan uses to skip pixels off the screen.
    TestHost host({632, 428});
    TestGameShell shell(host);
    CopyWaveFiles(host);
    const ShownPanel shown = c.show(host, shell);
    // The lines drawn since the panel's background was last put down.
    const std::vector<DrawRecord>& draws = host.Draws();
    // draws.size() stands for "no background found" and is what the ASSERT below catches.
    std::size_t start = draws.size();
    // Scans backwards, so the latest drawing of the background wins; the loop visits size-1 down
    // to 0 and stops before the unsigned index wraps.
    for (std::size_t i = draws.size(); i-- > 0;) {
      if (draws[i].kind == DrawRecord::Kind::Picture && draws[i].picture == shown.panelBackground) {
        start = i;
        break;
      }
    }
    ASSERT_LT(start, draws.size()) << "the panel was not drawn";
    std::vector<std::string> expected;
    for (const std::string& line : shown.lines) {
      if (!line.empty()) expected.push_back(line);
    }
    std::vector<std::string> drawn;
    // Only the sides are inset: a panel at left 10 and width 200 gives an inner rectangle at left
    // 16 and width 188, while top and height stay as they are.
    const Rect inner = {shown.panel.left + kEdge, shown.panel.top, shown.panel.width - 2 * kEdge,
                        shown.panel.height};
    for (std::size_t i = start; i < draws.size(); ++i) {
      const DrawRecord& record = draws[i];
      if (record.kind != DrawRecord::Kind::Text) continue;
      // Text that is not one of the panel's lines is skipped, so only those lines are checked for
      // place and order.
      if (std::find(expected.begin(), expected.end(), record.text) == expected.end()) continue;
      drawn.push_back(record.text);
      const Rect& r = record.target;
      EXPECT_GE(r.left, inner.left) << record.text;
      EXPECT_LE(r.Right(), inner.Right()) << record.text;
      EXPECT_GE(r.top, inner.top) << record.text;
      EXPECT_LE(r.Bottom(), inner.Bottom()) << record.text;
    }
    // Each expected line must be drawn in order, once each; a line drawn twice or not at all fails
    // here.
    EXPECT_EQ(drawn, expected);
    // Rendered: the frame around the panel shows the board picture untouched, no ink on it.
    const std::unique_ptr<Bitmap> board = Bitmap::Load(shown.boardPicture);
    ASSERT_TRUE(board);
    int inked = 0;
    // Walks the ring kEdge wide around the panel, skipping the panel itself and any point off the
    // screen; every pixel that differs from the board picture counts as ink.
    for (int y = shown.panel.top - kEdge; y < shown.panel.Bottom() + kEdge; ++y) {
      for (int x = shown.panel.left - kEdge; x < shown.panel.Right() + kEdge; ++x) {
        if (shown.panel.Contains({x, y}) || x < 0 || y < 0 || x >= 632 || y >= 428) continue;
        if (host.PixelAt(x, y) != board->ColorAt(x, y)) ++inked;
      }
    }
    EXPECT_EQ(inked, 0);
  }
}

}  // namespace
}  // namespace dakto::testing
