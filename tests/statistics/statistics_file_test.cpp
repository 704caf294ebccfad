/*
 * Statistics records are written to and read back from a file in a per-process temporary folder.
 * The tests check that a round trip changes nothing and that empty, broken, future-version,
 * mistyped and oversized files read as Damaged. They check that a full record stays well under the
 * size limit, and that a directory in the file's place is left alone. They also check that a
 * rewrite keeps the target's mode and its symlink, and that the text tables and JSON printout name
 * what was played.
 */
#include "shell/statistics_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/statistics_json.h"
#include "shell/statistics_keeper.h"
#include "shell/statistics_print.h"
#include "shell/statistics_table.h"

namespace dakto {
namespace {

namespace fs = std::filesystem;

// A record with something in every part of it.
Statistics FullRecord() {
  Statistics record;
  StatisticsKeeper keeper(record);
  const Seats stb{"ANN", "COMPUTER"};
  // Seat 1 ends with nothing left and all nine shut; seat 2 is left with 12.
  keeper.Turn({.game = CoachGame::ShutTheBox, .seat = 1, .points = 0, .allShut = true}, stb, 0);
  keeper.Turn({.game = CoachGame::ShutTheBox, .seat = 2, .points = 12}, stb, 1000);
  keeper.Chances({CoachGame::ShutTheBox, 1, 0.7, 0.25, 0.05}, stb, 2000);
  keeper.Decision({CoachGame::ShutTheBox, 1, 0.7, 0.6, "turn 1: shutting 9 for \"nine\""}, stb, 2000);
  // The clock counts milliseconds: this game spans 0 to 65000, which the round-trip test reads
  // back as 65 seconds.
  keeper.Finished({CoachGame::ShutTheBox, 100, 112, 1}, stb, 65000);
  const Seats ten{"ANN", "MAGE"};
  keeper.Turn({.game = CoachGame::TenThou, .seat = 1, .points = 1550, .lastDieBonus = true}, ten, 0);
  keeper.Turn({.game = CoachGame::TenThou, .seat = 2, .bust = true}, ten, 0);
  keeper.Turn({.game = CoachGame::TenThou, .seat = 2, .disaster = true}, ten, 0);
  // Left closes the 10,000 game before the poker table is used.
  keeper.Left(0);
  const Seats poker{"ANN", "BOB"};
  // A 400 bet lost by the first player with all their coins, the first hand kind being 3.
  keeper.Hand({.winner = 2, .bet = 400, .firstKind = 3, .secondKind = 5, .firstLostAll = true}, poker, 0);
  keeper.TableLeft(CoachGame::PokerDice, poker, 0);
  return record;
}

class StatisticsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs that share the temp folder apart, and any leftovers from an
    // earlier run are removed first.
    folder_ = fs::temp_directory_path() / ("dakto-stats-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // Full owner access is restored first, so remove_all can get into the folder even if a test
    // took it away.
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }
  std::string Path() const { return (folder_ / kStatisticsFile).string(); }
  // Binary mode puts exactly the given bytes on disk, with no line-ending changes.
  void Write(const std::string& text) { std::ofstream(Path(), std::ios::binary) << text; }

  fs::path folder_;
};

TEST_F(StatisticsFileTest, ARecordComesBackFromItsFileUnchanged) {
  const Statistics record = FullRecord();
  ASSERT_TRUE(WriteStatisticsFile(Path(), record));
  const StatisticsFileRead read = ReadStatisticsFile(Path());
  ASSERT_EQ(read.status, StatisticsFileRead::Status::Read);
  // Comparing the whole encoded JSON and the whole printed text checks every field at once, beyond
  // the few picked out below.
  EXPECT_EQ(EncodeStatistics(read.statistics), EncodeStatistics(record));
  EXPECT_EQ(StatisticsText(read.statistics), StatisticsText(record));
  const auto& ann = read.statistics.players.at("ANN").games;
  EXPECT_EQ(ann[0].at("COMPUTER").decisions.costliestWhat, "turn 1: shutting 9 for \"nine\"");
  // Index 2 is the Poker Dice games, and kinds[3] counts ANN's hands of kind 3, of which
  // FullRecord has one.
  EXPECT_EQ(ann[2].at("BOB").kinds[3], 1);
  EXPECT_EQ(ann[0].at("COMPUTER").seconds, 65);
  EXPECT_EQ(read.statistics.lastGames[0].chances.size(), 1u);
  // The file says which version it is.
  std::ifstream in(Path());
  // Parsing without exceptions; value() reads the version, giving 0 if the key is absent.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  EXPECT_EQ(json.value("version", 0), Statistics::kVersion);
}

TEST_F(StatisticsFileTest, AFileThatIsNotARecordOfThisVersionIsDamaged) {
  const std::string good = EncodeStatistics(FullRecord());
  // Each case is a file text the reader must refuse as Damaged, covering syntax, version, shape,
  // field types and value ranges.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"not JSON", "{\"version\": 1, \"players\": "},
      {"cut short", good.substr(0, good.size() / 2)},
      {"a future version", "{\"version\": 2, \"players\": {}}"},
      {"no version", "{\"players\": {}}"},
      {"an array", "[1, 2, 3]"},
      {"a mistyped figure",
       "{\"version\": 1, \"players\": {\"ANN\": {\"games\": {\"10000\": {\"MAGE\": "
       "{\"won\": \"many\"}}}}}}"},
      {"a bad chance point", "{\"version\": 1, \"last_games\": {\"10000\": {\"chances\": [[1, 0.5]]}}}"},
      {"a hand kind out of range",
       "{\"version\": 1, \"players\": {\"ANN\": {\"games\": {\"poker_dice\": "
       "{\"BOB\": {\"best_hand\": 99}}}}}}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.text);
    EXPECT_EQ(ReadStatisticsFile(Path()).status, StatisticsFileRead::Status::Damaged);
    // The printer answers a damaged file with status 1 rather than printing it.
    EXPECT_EQ(PrintStatistics(Path(), false).status, 1);
  }
}

TEST_F(StatisticsFileTest, AFileOverAMegabyteIsRefusedUnread) {
  // The padding alone is kMaxStatisticsBytes long, so the whole text is over the limit.
  Write("{\"version\": 1, \"padding\": \"" + std::string(kMaxStatisticsBytes, 'x') + "\"}");
  EXPECT_EQ(ReadStatisticsFile(Path()).status, StatisticsFileRead::Status::Damaged);
  // Setting the file aside renames it with a .bad suffix, leaving nothing at the original path.
  ASSERT_TRUE(SetStatisticsFileAside(Path()));
  EXPECT_FALSE(fs::exists(Path()));
  EXPECT_TRUE(fs::exists(Path() + ".bad"));
}

// A record filled to its bounds, every figure at its widest, is still far from the size that
// would be refused: a full record is never lost for being full.
TEST_F(StatisticsFileTest, ARecordAtItsBoundsStaysUnderTheRefusedSize) {
  Statistics record;
  StatisticsKeeper keeper(record);
  // Every player and opponent slot is filled in every recorded game, each pairing getting one turn
  // and one judged decision with a 200-character description before Left closes it.
  for (std::size_t p = 0; p < Statistics::kMaxPlayers; ++p) {
    for (std::size_t o = 0; o < Statistics::kMaxOpponents; ++o) {
      for (int g = 0; g < kRecordedGames; ++g) {
        const Seats seats{"PLAYER" + std::to_string(p), "OPPONE" + std::to_string(o)};
        keeper.Turn({.game = static_cast<CoachGame>(g), .seat = 1, .points = 1}, seats, 0);
        keeper.Decision({static_cast<CoachGame>(g), 1, 0.9, 0.1, std::string(200, 'w')}, seats, 0);
        keeper.Left(0);
      }
    }
  }
  for (auto& [name, player] : record.players) {
    for (auto& opponents : player.games) {
      for (auto& [opponent, tally] : opponents) {
        // The most negative int64 has the most characters of any int64 in JSON, so each figure
        // takes its widest text.
        for (std::int64_t* figure : {&tally.started, &tally.won, &tally.lost, &tally.scoreSum, &tally.seconds,
                                     &tally.coinsWon, &tally.coinsLost, &tally.points, &tally.hands}) {
          *figure = std::numeric_limits<std::int64_t>::min();
        }
        tally.kinds.fill(std::numeric_limits<std::int64_t>::min());
        // A repeating fraction, so the double is written out with many digits.
        tally.decisions.givenAway = 1.0 / 3.0;
      }
    }
  }
  for (int g = 0; g < kRecordedGames; ++g) {
    // 1000 chance reports per game, so the assertion below sees each list capped at
    // kMaxChancePoints.
    for (int turn = 0; turn < 1000; ++turn) {
      keeper.Chances({static_cast<CoachGame>(g), turn, 1.0 / 3.0, 2.0 / 3.0, 0}, {"PLAYER0", "OPPONE0"}, 0);
    }
    keeper.Turn({.game = static_cast<CoachGame>(g), .seat = 1, .points = 1}, {"PLAYER0", "OPPONE0"}, 0);
    ASSERT_EQ(record.lastGames[static_cast<std::size_t>(g)].chances.size(), Statistics::kMaxChancePoints);
  }
  const std::size_t size = EncodeStatistics(record).size();
  // Nine tenths of the limit keeps a margin; the size is printed if the check fails.
  EXPECT_LT(size, kMaxStatisticsBytes * 9 / 10) << size;
}

TEST_F(StatisticsFileTest, MissingIsAnEmptyRecordAndAFolderInItsPlaceIsLeftAlone) {
  // Nothing has been written yet, so the file is Missing and prints as an empty record.
  EXPECT_EQ(ReadStatisticsFile(Path()).status, StatisticsFileRead::Status::Missing);
  EXPECT_EQ(PrintStatistics(Path(), false).out, "No games recorded yet.\n");
  // A directory at the file's path reads as Unreadable, and writing fails without removing it.
  fs::create_directory(Path());
  EXPECT_EQ(ReadStatisticsFile(Path()).status, StatisticsFileRead::Status::Unreadable);
  EXPECT_FALSE(WriteStatisticsFile(Path(), FullRecord()));
  EXPECT_TRUE(fs::is_directory(Path()));
}

TEST_F(StatisticsFileTest, ARewriteKeepsTheModeAndWritesThroughALink) {
  const fs::path real = folder_ / "real.json";
  // A real target is written first, and its mode is set to 0640 so the rewrite can be seen to keep
  // it.
  ASSERT_TRUE(WriteStatisticsFile(real.string(), Statistics{}));
  ::chmod(real.c_str(), 0640);
  fs::create_symlink(real, Path());
  ASSERT_TRUE(WriteStatisticsFile(Path(), FullRecord()));
  // Writing through the link leaves the link in place and rewrites its target.
  EXPECT_TRUE(fs::is_symlink(Path()));
  struct stat status {};
  ASSERT_EQ(::stat(real.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  // FullRecord's four players are ANN, COMPUTER, MAGE and BOB.
  EXPECT_EQ(ReadStatisticsFile(real.string()).statistics.players.size(), 4u);
}

TEST_F(StatisticsFileTest, TheTablesNameEveryPlayerGameAndOpponent) {
  const std::string text = StatisticsText(FullRecord());
  // The 10 % is the Shut The Box decision's 0.7 best less 0.6 made, and 1:05 is that game's 65
  // seconds.
  for (const char* expected :
       {"ANN - Shut The Box", "COMPUTER - Shut The Box", "ANN - 10,000", "MAGE - 10,000", "ANN - Poker Dice",
        "BOB - Poker Dice", "Opponent", "All shut", "Disasters", "Top pot won",
        "Hands rolled: three of a kind 1",
        "Costliest decision: turn 1: shutting 9 for \"nine\" gave away 10 %", "1:05"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  // The file is absent here, so the JSON printed is that of an empty record, which must still
  // decode.
  const StatisticsPrintout json = PrintStatistics(Path(), true);
  EXPECT_EQ(json.status, 0);
  EXPECT_TRUE(DecodeStatistics(json.out).has_value());
}

}  // namespace
}  // namespace dakto
