/*
 * A record of several evenings' play is drawn by the statistics view into a 640 x 480 bitmap. The
 * tests check that every game's page shows both players' chart lines, and that stepping players
 * starts with the seated ones and goes on to others in the record. They also check that clicks on
 * tabs and buttons, or the Escape key, turn pages, step players and set the view's outcome. The
 * drawings can be saved as PPM pictures for a person to look at.
 */
#include "app/statistics_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/statistics_chart.h"
#include "platform/bitmap.h"
#include "platform/classic_look.h"
#include "shell/statistics_keeper.h"

namespace dakto {
namespace {

// A record of a few evenings' play, with the coach's news for the last game of each kind.
Statistics EveningsRecord() {
  Statistics record;
  StatisticsKeeper keeper(record);
  std::uint32_t now = 0;
  // Each report moves the clock on 45 seconds.
  const auto tick = [&] { return now += 45000; };
  for (const Seats& seats : {Seats{"ANN", "COMPUTER"}, Seats{"ANN", "BOB"}}) {
    for (int game = 0; game < 3; ++game) {
      for (int turn = 1; turn <= 9; ++turn) {
        // Seat 1's lead moves 0.04 a turn, downward in the middle game and upward in the others,
        // with an extra 0.08 every third turn.
        const double lead = 0.5 + 0.04 * turn * (game == 1 ? -1 : 1) + (turn % 3 == 0 ? 0.08 : 0);
        // The chance news comes before each turn's reports, so each turn ends up with a chart
        // point.
        keeper.Chances({CoachGame::ShutTheBox, turn, lead, 1 - lead, 0}, seats, tick());
        keeper.Turn({.game = CoachGame::ShutTheBox, .seat = 1, .points = turn * 2 % 11, .allShut = turn == 4},
                    seats, tick());
        keeper.Turn({.game = CoachGame::ShutTheBox, .seat = 2, .points = turn * 3 % 13}, seats, tick());
        keeper.Decision(
            {CoachGame::ShutTheBox, 1, 0.6, turn == 7 ? 0.54 : 0.6, "turn 7: shutting 9 for 4 and 5"}, seats,
            tick());
      }
      keeper.Finished({CoachGame::ShutTheBox, 100 + game, 104 - game * 3, game == 1 ? 2 : 1}, seats, tick());
    }
  }
  const Seats ten{"ANN", "MAGE"};
  for (int turn = 1; turn <= 24; ++turn) {
    keeper.Chances({CoachGame::TenThou, turn, 0.45 + 0.02 * (turn % 7), 0.55 - 0.02 * (turn % 7), 0}, ten,
                   tick());
    keeper.Turn({.game = CoachGame::TenThou, .seat = 1, .points = turn * 150 % 1300, .bust = turn % 5 == 0},
                ten, tick());
    keeper.Turn({.game = CoachGame::TenThou, .seat = 2, .points = turn * 200 % 1100}, ten, tick());
  }
  keeper.Decision({CoachGame::TenThou, 1, 0.55, 0.49, "turn 7: passing at 350"}, ten, tick());
  keeper.Finished({CoachGame::TenThou, 10450, 9800, 1}, ten, tick());
  const Seats poker{"ANN", "WIZARD"};
  for (int hand = 1; hand <= 12; ++hand) {
    keeper.Chances({CoachGame::PokerDice, hand, 0.3 + 0.05 * (hand % 5), 0.6 - 0.05 * (hand % 5), 0.1}, poker,
                   tick());
    // Every third hand goes to seat 2, bets grow by 100 a hand, and both kinds cycle through 0 to
    // 7.
    keeper.Hand({.winner = hand % 3 == 0 ? 2 : 1,
                 .bet = static_cast<std::uint32_t>(100 * hand),
                 .firstKind = hand % 8,
                 .secondKind = (hand * 3) % 8},
                poker, tick());
  }
  // Leaving the table ends the poker game with its hands counted.
  keeper.TableLeft(CoachGame::PokerDice, poker, tick());
  return record;
}

void SavePpm(const Bitmap& picture, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  // A binary PPM: a header with the size and 255 as the largest channel value, then three bytes
  // per pixel, row by row.
  out << "P6\n" << picture.Width() << " " << picture.Height() << "\n255\n";
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.ColorAt(x, y);
      out.put(static_cast<char>(c.red)).put(static_cast<char>(c.green)).put(static_cast<char>(c.blue));
    }
  }
}

// Draws the view as the window would over a 640 x 480 client, saving it as a picture when
// DAKTO_VIEW_PICTURES names a folder (to look at).
Bitmap Drawn(StatisticsView& view, const std::string& name) {
  Bitmap screen(640, 480);
  // The view is laid out for the client size before it is drawn, as the window does.
  view.Layout({640, 480});
  Painter painter(screen);
  view.Draw(painter);
  if (const char* folder = std::getenv("DAKTO_VIEW_PICTURES"))
    SavePpm(screen, std::string(folder) + "/" + name + ".ppm");
  return screen;
}

TEST(StatisticsView, EachPageDrawsItsTablesAndTheLastGamesChart) {
  const Statistics record = EveningsRecord();
  StatisticsView view(record, CoachGame::ShutTheBox, {"ANN", "COMPUTER"});
  for (CoachGame page : {CoachGame::ShutTheBox, CoachGame::TenThou, CoachGame::PokerDice}) {
    view.ShowPage(page);
    const Bitmap screen = Drawn(view, std::string("statistics_") + GameKey(page));
    // Both players' lines are in the chart.
    int first = 0;
    int second = 0;
    for (int y = 0; y < screen.Height(); ++y) {
      for (int x = 0; x < screen.Width(); ++x) {
        // Each pixel is compared exactly with the two line colours; more than 100 of each are
        // expected.
        first += screen.ColorAt(x, y) == kFirstLineColor ? 1 : 0;
        second += screen.ColorAt(x, y) == kSecondLineColor ? 1 : 0;
      }
    }
    EXPECT_GT(first, 100) << GameKey(page);
    EXPECT_GT(second, 100) << GameKey(page);
  }
  // The seated players first, then the others in the record.
  view.StepPlayer(1);
  EXPECT_EQ(view.Player(), "COMPUTER");
  view.StepPlayer(1);
  EXPECT_EQ(view.Player(), "BOB");
  Drawn(view, "statistics_other_player");
}

TEST(StatisticsView, ClicksTurnThePagesAndThePlayersAndCloseOrAskToClear) {
  const Statistics record = EveningsRecord();
  // NOBODY has no record, so the first drawing is of an empty page, yet the view still starts on
  // that seated player.
  StatisticsView view(record, CoachGame::TenThou, {"NOBODY", "MAGE"});
  Drawn(view, "statistics_empty");
  EXPECT_EQ(view.Player(), "NOBODY");
  // A press and a release at the centre of the box, the way a mouse click arrives.
  const auto click = [&](Rect box) {
    const Point at{box.left + box.width / 2, box.top + box.height / 2};
    view.HandleInput(Message{.kind = Message::Kind::LeftDown, .point = at});
    view.HandleInput(Message{.kind = Message::Kind::LeftUp, .point = at});
  };
  click(view.PageTab(CoachGame::PokerDice));
  EXPECT_EQ(view.Page(), CoachGame::PokerDice);
  click(view.NextPlayerButton());
  EXPECT_EQ(view.Player(), "MAGE");
  EXPECT_FALSE(view.Done());
  click(view.ClearButton());
  // The view was given a const record, so Clear only ends it with ClearPlayer as its result.
  EXPECT_EQ(view.Result(), StatisticsView::Outcome::ClearPlayer);
  StatisticsView other(record, CoachGame::TenThou, {"ANN", "MAGE"});
  // A fresh view is closed by the Escape key alone.
  other.HandleInput(Message{.kind = Message::Kind::KeyDown, .key = Key::Escape});
  EXPECT_EQ(other.Result(), StatisticsView::Outcome::Closed);
}

}  // namespace
}  // namespace dakto
