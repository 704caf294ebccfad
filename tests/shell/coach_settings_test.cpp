// The coach's choices remembered between runs in coach.conf, beside display.conf: the file's text,
// a missing, damaged or unwritable file, and the chances display kept across a new window.
#include "app/coach_settings.h"

#include <filesystem>
#include <fstream>

#include "games/shutbox/shutbox_game.h"
#include "platform/settings_file.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

namespace fs = std::filesystem;

TEST(CoachSettingsText, ReadsWhatItCanAndKeepsTheDefaultsForTheRest) {
  struct Case {
    std::string text;
    bool chancesShown;
  };
  const Case cases[] = {
      {"", false},
      {"chances=yes\n", true},
      {"chances=no", false},
      {"  chances = yes \r\n# chances=no\ncolour=blue\n", true},
      {"chances=maybe\n", false},
      {"chances\n=yes\n", false},
      {"chances=yes\nchances=no\n", false},
      {std::string("\x00\xff\x7f chances=yes\x00\n", 18), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseCoachSettings(c.text).chancesShown, c.chancesShown);
  }
  for (bool shown : {false, true}) {
    EXPECT_EQ(ParseCoachSettings(FormatCoachSettings({shown})).chancesShown, shown);
  }
}

class CoachSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("dakto-coach-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(CoachSettingsFile, MissingDamagedAndWrittenFiles) {
  const fs::path path = root_ / "dakto" / "coach.conf";
  EXPECT_FALSE(ReadCoachSettings(path.string()).chancesShown) << "missing";
  EXPECT_FALSE(ReadCoachSettings("").chancesShown) << "no settings folder";

  ASSERT_TRUE(WriteCoachSettings(path.string(), {true})) << "the folder is made";
  EXPECT_TRUE(ReadCoachSettings(path.string()).chancesShown);
  EXPECT_FALSE(fs::exists(root_ / "dakto" / ".coach.conf.new"));

  // Junk, and a file far too large to be ours, read as the defaults.
  std::ofstream(path, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\x00\x00", 10);
  EXPECT_FALSE(ReadCoachSettings(path.string()).chancesShown);
  std::ofstream(path, std::ios::binary) << "chances=yes\n" << std::string(100000, '#');
  EXPECT_FALSE(ReadCoachSettings(path.string()).chancesShown);

  // A folder where the file should be is left alone.
  fs::remove(path);
  fs::create_directory(path);
  EXPECT_FALSE(WriteCoachSettings(path.string(), {true}));
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_FALSE(WriteCoachSettings("", {true}));
}

TEST_F(CoachSettingsFile, AFileThatCannotBeWrittenKeepsTheOldChoice) {
  const fs::path path = root_ / "coach.conf";
  ASSERT_TRUE(WriteCoachSettings(path.string(), {true}));
  // The fresh file cannot be made (a folder stands in its place, which even root cannot replace
  // with a file): the write fails and the old choice stays whole.
  fs::create_directory(root_ / ".coach.conf.new");
  EXPECT_FALSE(WriteCoachSettings(path.string(), {false}));
  EXPECT_TRUE(ReadCoachSettings(path.string()).chancesShown);
}

class CoachSettingsWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    path_ = host_.WorkDir() + "/config/dakto/coach.conf";
    PreferencesBlock block = SettledPreferences();
    block.StbShowWelcome = 0;
    WritePreferences(block);
  }
  void StartWithSettings() {
    Start();
    window_->UseCoachSettings(path_);
    host_.Click(100, 350);  // the Shut The Box picture
    ASSERT_EQ(window_->ActiveScreen, ScreenKind::ShutTheBoxScreen);
  }
  bool ChancesWritten() {
    for (const DrawRecord& record : host_.DrawsOf(DrawRecord::Kind::Text)) {
      if (record.text.find("COMPUTER") != std::string::npos) return true;
    }
    return false;
  }
  std::string path_;
};

TEST_F(CoachSettingsWindowTest, TheChancesDisplayIsRememberedByANewWindow) {
  StartWithSettings();
  EXPECT_FALSE(window_->ChancesShown());
  EXPECT_FALSE(ChancesWritten());
  host_.Key(U'c');
  EXPECT_TRUE(window_->ChancesShown());
  EXPECT_TRUE(ChancesWritten());
  EXPECT_TRUE(ReadCoachSettings(path_).chancesShown);
  ASSERT_TRUE(window_->CanClose());
  const PreferencesBlock saved = SavedPreferences();

  // The next start shows them at once; the preferences file knows nothing of them.
  window_.reset();
  host_.Platform().ClearRecords();
  StartWithSettings();
  EXPECT_TRUE(window_->ChancesShown());
  EXPECT_TRUE(ChancesWritten());
  EXPECT_EQ(Bytes(saved), Bytes(SavedPreferences()));
  host_.Key(U'C');
  EXPECT_FALSE(ReadCoachSettings(path_).chancesShown);
}

TEST_F(CoachSettingsWindowTest, AnUnwritableFolderKeepsTheChoiceForThisRun) {
  // A folder where the file should be: nothing can be written there (not even by root), and
  // the choice does not go anywhere else either.
  fs::create_directories(path_);
  StartWithSettings();
  host_.Key(U'c');
  EXPECT_TRUE(window_->ChancesShown());
  EXPECT_TRUE(ChancesWritten());
  EXPECT_FALSE(ReadCoachSettings(path_).chancesShown);
}

}  // namespace
}  // namespace dakto::testing
