// The front screen: what it draws, its click areas, the tips, About, help and the top scores.
#include "app/front_geometry.h"
#include "shell/score_tables.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

using Kind = ModalRecord::Kind;

class FrontScreenTest : public ShellTest {
 protected:
  // The block is written before Start, so the window reads the tip index when it is created.
  void SetUp() override {
    PreferencesBlock block = SettledPreferences();
    block.TipIndex = 3;  // shows tip 4
    WritePreferences(block);
    Start();
  }
  std::vector<std::string> TextsDrawn() {
    std::vector<std::string> texts;
    for (const DrawRecord& r : host_.DrawsOf(DrawRecord::Kind::Text)) texts.push_back(r.text);
    return texts;
  }
};

TEST_F(FrontScreenTest, DrawsThePictureOnTheWallAndTheTipCentred) {
  // The client is 800 by 600, so the 632 by 428 play area is centred at ((800-632)/2, (600-428)/2)
  // = (84, 86).
  EXPECT_EQ(window_->PlayOrigin, (Point{84, 86}));
  const auto pictures = host_.DrawsOf(DrawRecord::Kind::Picture);
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.back().picture, "BITMAP_216");
  EXPECT_EQ(pictures.back().target, (Rect{31, 0, 569, 428}));
  EXPECT_EQ(pictures.back().origin, (Point{84, 86}));
  EXPECT_EQ(TextsDrawn(),
            (std::vector<std::string>{"All three games have an undo option.", "Read about it in Help."}));
  for (const DrawRecord& text : host_.DrawsOf(DrawRecord::Kind::Text)) {
    // The tip band starts at 190 and is 396 wide, and each line is centred in it.
    EXPECT_EQ(text.target.left, 190 + (396 - text.target.width) / 2) << text.text;
    EXPECT_EQ(text.color, (Rgb{8, 66, 115}));
    EXPECT_EQ(text.font, (FontDescription{"Times New Roman", 25, 0, 700, true}));
  }
  EXPECT_EQ(host_.DrawsOf(DrawRecord::Kind::Text)[1].target.top, 330);
  // Around the picture, the play area's side columns included, the wall goes on in tiles laid
  // from the picture's corner (84 + 31, 86): the client's corner is 45, 58 into a tile.
  const auto tile = Bitmap::Load("BITMAP_218");
  ASSERT_NE(tile, nullptr);
  // Screen() is in client coordinates, while PixelAt is in play-area coordinates, 84 and 86
  // smaller. The tile repeats every 160 by 144, so x 10 lies 21 left of the picture edge at 31 and
  // maps to 139.
  EXPECT_EQ(host_.Screen().ColorAt(0, 0), tile->ColorAt(45, 58));
  EXPECT_EQ(host_.PixelAt(10, 200), tile->ColorAt((10 - 31 + 160) % 160, 200 % 144));
  EXPECT_EQ(host_.PixelAt(620, 427), tile->ColorAt((620 - 31) % 160, 427 % 144));
  int black = 0;
  const Rect picture{84 + 31, 86, 569, 428};
  // Every client pixel outside the picture is checked, so a strip of the border that no tile
  // covers would show as black.
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (!picture.Contains({x, y})) black += host_.Screen().ColorAt(x, y) == Rgb{};
    }
  }
  EXPECT_EQ(black, 0) << "nothing around the picture is left black";
  // The screen is saved as a bitmap in the work folder after the checks.
  host_.SaveBmp(host_.WorkDir() + "/front.bmp");
}

// Every line of every tip, measured in the tip font, leaves a margin inside the black band, and
// drawn, none of its ink reaches beyond the band: the slant of the last letter included.
TEST_F(FrontScreenTest, EveryTipFitsInsideTheTipBox) {
  const Rect band = front::kTipEraseRect;
  // The margin is kept by the measured width; the pixel check below also catches ink, such as a
  // slanted last letter, that overhangs that width.
  constexpr int kMargin = 8;
  const FrontScreen front;
  const Font& font = front.TipFont();
  for (const Tip& tip : kTipTable) {
    for (const char* line : tip) {
      const int width = font.TextWidth(line);
      EXPECT_GE(front::TipLineLeft(width), band.left + kMargin) << line;
      EXPECT_LE(front::TipLineLeft(width) + width, band.Right() - kMargin) << line;
    }
  }
  // The band, its frame and the "next tip" sign lie inside the picture, the sign below the frame.
  const Rect picture{front::kPictureOrigin.x, front::kPictureOrigin.y, front::kPictureSize.width,
                     front::kPictureSize.height};
  const Rect box = front::kTipBox;
  EXPECT_TRUE(picture.Contains({box.left, box.top}) && picture.Contains({box.Right() - 1, box.Bottom() - 1}));
  const HitBox nextTip = front::kSpots[6].area;
  EXPECT_TRUE(picture.Contains({nextTip.x1, nextTip.y1}) && picture.Contains({nextTip.x2, nextTip.y2}));
  EXPECT_GT(nextTip.y1, box.Bottom());

  // The screen before any tip change serves as the reference; a drawn tip may differ from it only
  // inside the band.
  const Bitmap before = host_.Screen();
  const auto inMargin = [&](int x, int y) {
    // Pixels within 2 of the band's edge must also stay unchanged, so a glyph that spills into the
    // rim counts as too wide.
    return x < band.left + 2 || x >= band.Right() - 2 || y < band.top + 2 || y >= band.Bottom() - 2;
  };
  // kTipCount clicks go once round the whole table, so every tip gets drawn.
  for (int k = 1; k <= kTipCount; ++k) {
    host_.Click(545, 410);  // next tip
    for (int y = 0; y < 428; ++y) {
      for (int x = 0; x < 632; ++x) {
        const bool inBand = band.Contains({x, y});
        if (inBand && !inMargin(x, y)) continue;
        // A play-area pixel at (x, y) is the client pixel (x + 84, y + 86) of the reference.
        ASSERT_EQ(host_.PixelAt(x, y), before.ColorAt(x + 84, y + 86))
            << "tip " << window_->Prefs.TipIndex << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(FrontScreenTest, NextTipOnTheEdgesOfItsSpotAndWrapping) {
  host_.Platform().ClearRecords();
  // The spot's left edge is x 501 and its bottom edge is y 420; a click one pixel outside does
  // nothing.
  host_.Click(500, 401);  // just left of the spot
  EXPECT_EQ(window_->Prefs.TipIndex, 4);
  host_.Click(501, 401);
  EXPECT_EQ(window_->Prefs.TipIndex, 5);
  host_.Click(590, 420);
  EXPECT_EQ(window_->Prefs.TipIndex, 6);
  host_.Click(590, 421);
  EXPECT_EQ(window_->Prefs.TipIndex, 6);
  const auto fills = host_.DrawsOf(DrawRecord::Kind::Fill);
  ASSERT_FALSE(fills.empty());
  // Clearing the band to the 190, 290, 396 by 100 rectangle is the last fill, so it comes before
  // the new text is drawn.
  EXPECT_EQ(fills.back().target, (Rect{190, 290, 396, 100})) << "the old tip is cleared first";
  window_->Prefs.TipIndex = 10;
  // From index 10 the next click wraps round to 1.
  host_.Click(550, 410);
  EXPECT_EQ(window_->Prefs.TipIndex, 1);
  EXPECT_EQ(TextsDrawn().back(), "75% of the time.");
}

TEST_F(FrontScreenTest, SpotsActOnTheirEdgesAndNotBeside) {
  struct Case {
    Point point;
    std::string caption;  // of the message box shown, "" for none
  };
  // The About spot runs from (367, 195) to (466, 225); the other points lie one pixel outside it.
  const Case cases[] = {{{367, 195}, "About"}, {{466, 225}, "About"}, {{366, 195}, ""},
                        {{467, 225}, ""},      {{367, 194}, ""},      {{416, 226}, ""}};
  for (const Case& c : cases) {
    const std::size_t before = host_.Modals().size();
    // The answer is queued before the click because the message box waits for it.
    if (!c.caption.empty()) host_.AnswerMessageBox(MessageBoxAnswer::Ok);
    host_.Click(c.point.x, c.point.y);
    const auto& modals = host_.Modals();
    if (c.caption.empty()) {
      EXPECT_EQ(modals.size(), before) << c.point.x << ", " << c.point.y;
    } else {
      ASSERT_EQ(modals.size(), before + 1);
      EXPECT_EQ(modals.back().caption, c.caption);
      EXPECT_NE(modals.back().text.find("Shut The Box, Poker Dice and 10,000"), std::string::npos);
    }
  }
  // Both help spots open the contents, and (278, 108) lies one pixel beside the first.
  host_.Click(279, 108);
  host_.Click(355, 145);
  host_.Click(278, 108);
  EXPECT_EQ(host_.HelpRequests(),
            (std::vector<HelpRequest>{{HelpCommand::Contents, {}}, {HelpCommand::Contents, {}}}));
}

TEST_F(FrontScreenTest, TheTopScoresDialogWithEveryBoxTicked) {
  window_->Prefs.StbTopScores[1] = {MakeName("ANN"), 12};
  window_->Prefs.TenThouTopScores[1] = {MakeName("BOB"), 10050};
  window_->Prefs.PokerTopScores[1] = {MakeName("CAT"), 7000};
  // Six boxes are ticked and three answers queued, one for each message box that follows.
  host_.AnswerDialog(DialogAnswer::Ok().Check(101).Check(102).Check(103).Check(104).Check(105).Check(106));
  for (int i = 0; i < 3; ++i) host_.AnswerMessageBox(MessageBoxAnswer::Ok);
  host_.Click(323, 157);
  const auto boxes = ModalsOf(Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 3u);
  // The boxes come in this order: 10,000, then Poker Dice, then Shut The Box. Each holds the
  // settled table's text plus the added row.
  EXPECT_EQ(boxes[0].text, TenThouTopScoresText(SettledPreferences()) + "10050  \tBOB\n");
  EXPECT_EQ(boxes[1].text.substr(0, 24), "Top Scores for PokerDice");
  EXPECT_NE(boxes[1].text.find("7000  \tCAT\n"), std::string::npos);
  EXPECT_EQ(boxes[2].text, StbTopScoresText(SettledPreferences()) + "12  \tANN\n");
  for (const auto& box : boxes) EXPECT_EQ(box.caption, "Top Scores");
  // Every table that was shown is emptied as well.
  EXPECT_EQ(window_->Prefs.StbTopScores, TableSlot{});
  EXPECT_EQ(window_->Prefs.TenThouTopScores, TableSlot{});
  EXPECT_EQ(window_->Prefs.PokerTopScores, TableSlot{});
}

TEST_F(FrontScreenTest, TheTopScoresDialogAdmitsBillionairesAndCancelChangesNothing) {
  window_->Prefs.Player1Coins = 1500000000u;
  window_->Prefs.PokerTopScores[1] = {MakeName("CAT"), 7000};
  host_.AnswerDialog(DialogAnswer::Cancel());
  host_.Click(400, 170);
  // Cancel leaves both the scores and the club untouched.
  EXPECT_EQ(window_->Prefs.PokerTopScores[1].value, 7000u);
  EXPECT_EQ(window_->Prefs.BillionaireClub[1], TableEntry{});
  host_.AnswerDialog(DialogAnswer::Ok().Check(102).Check(105));
  host_.AnswerMessageBox(MessageBoxAnswer::Ok);
  host_.Click(400, 170);
  // With 1.5 billion coins, the first place in the club takes this name.
  EXPECT_EQ(NameText(window_->Prefs.BillionaireClub[1].name), "PLAYERA");
  EXPECT_EQ(window_->Prefs.PokerTopScores, TableSlot{});
}

TEST_F(FrontScreenTest, KeysAndRightClicksDoNothingHere) {
  host_.Platform().ClearRecords();
  for (char32_t key : {U'U', U'S', U' ', U'+', U'5'}) host_.Key(key);
  host_.RightClick(100, 300);
  // With the records cleared, nothing at all is drawn or shown.
  EXPECT_TRUE(host_.Draws().empty());
  EXPECT_TRUE(host_.Modals().empty());
}

TEST_F(FrontScreenTest, ResizingRedrawsCentred) {
  host_.Resize(600, 400);
  // After a resize, the origin is centred even when it becomes negative: (600-632)/2 = -16 and
  // (400-428)/2 = -14.
  EXPECT_EQ(window_->PlayOrigin, (Point{-16, -14}));
  host_.Resize(1000, 700);
  EXPECT_EQ(window_->PlayOrigin, (Point{184, 136}));
  EXPECT_EQ(host_.DrawsOf(DrawRecord::Kind::Picture).back().origin, (Point{184, 136}));
  EXPECT_EQ(window_->ClientSize, (Size{800, 600})) << "measured once, at the first paint";
}

TEST(FrontScreenSmall, ASmallClientAreaPutsThePlayAreaAtTheCorner) {
  TestHost host({600, 400});
  host.WriteFile("dakto.prf", Bytes(SettledPreferences()));
  TDaktoWindow window(host.Platform());
  host.Attach(window, [&] { return window.PlayOrigin; });
  host.Platform().Invalidate();
  host.Run();
  // When the very first paint has a client smaller than the play area, the origin stays at the
  // corner instead of going negative.
  EXPECT_EQ(window.PlayOrigin, (Point{0, 0}));
}

}  // namespace
}  // namespace dakto::testing
