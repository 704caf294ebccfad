// Where the program plays, and what its command line answers before any window opens.
#include "app/play_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/command_line.h"

namespace dakto {
namespace {

namespace fs = std::filesystem;

class PlayFolderTest : public ::testing::Test {
 protected:
  PlayFolderTest() {
    root_ = fs::temp_directory_path() / ("dakto-play-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(start());
    fs::create_directories(installed());
  }
  ~PlayFolderTest() override { fs::remove_all(root_); }

  fs::path start() const { return root_ / "start"; }
  fs::path installed() const { return root_ / "share" / "dakto"; }
  fs::path data() const { return root_ / "data" / "dakto"; }

  static void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path root_;
};

TEST_F(PlayFolderTest, AFolderWithTheGamesFilesIsPlayedInAndAnyOtherSendsThePlayerToTheDataFolder) {
  struct Case {
    const char* file;  // put in the start folder, or nullptr
    bool staysInStart;
  };
  for (const Case& c : {Case{nullptr, false}, Case{"dakto.prf", true}, Case{"Dice1.wav", true},
                        Case{"any.wav", true}, Case{"notes.txt", false}, Case{"orlo.mid", false}}) {
    fs::remove_all(start());
    fs::create_directories(start());
    if (c.file != nullptr) Write(start() / c.file, "x");
    const PlayFolderPlan plan = PlanPlayFolder(start(), data());
    EXPECT_EQ(plan.folder, c.staysInStart ? start() : data()) << (c.file ? c.file : "empty folder");
    EXPECT_EQ(plan.prepare, !c.staysInStart);
  }
  // Without a home to play in, the program plays where it was started, as it always did.
  EXPECT_EQ(PlanPlayFolder(start(), std::nullopt).folder, start());
}

TEST_F(PlayFolderTest, TheDataFolderFollowsTheDesktopsRules) {
  struct Case {
    std::map<std::string, std::string> env;
    std::optional<fs::path> expected;
  };
  const Case cases[] = {
      {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/ann"}}, fs::path("/x/data/dakto")},
      {{{"HOME", "/home/ann"}}, fs::path("/home/ann/.local/share/dakto")},
      // A relative XDG_DATA_HOME is not to be used.
      {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ann"}}, fs::path("/home/ann/.local/share/dakto")},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}, fs::path("/home/ann/.local/share/dakto")},
      {{}, std::nullopt},
      {{{"HOME", "relative"}}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto lookup = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(UserDataFolder(lookup), c.expected);
  }
}

TEST_F(PlayFolderTest, PreparingCopiesMissingAndOlderFilesForThePlayerAloneAndNeverTouchesThePreferences) {
  Write(installed() / "Dice1.wav", "new dice");
  Write(installed() / "orlo.mid", "new music");
  Write(installed() / "dakto.html", "help");
  Write(installed() / "dakto.prf", "installed preferences");  // never belongs in a play folder
  ASSERT_TRUE(PreparePlayFolder(data(), installed()));
  EXPECT_EQ(Read(data() / "Dice1.wav"), "new dice");
  EXPECT_EQ(Read(data() / "dakto.html"), "help");
  EXPECT_FALSE(fs::exists(data() / "dakto.prf"));
  struct stat info {};
  ASSERT_EQ(::stat(data().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // The player's own copies: one older than the installed file, one newer, and the preferences.
  Write(data() / "orlo.mid", "old music");
  fs::last_write_time(data() / "orlo.mid",
                      fs::last_write_time(installed() / "orlo.mid") - std::chrono::hours(1));
  Write(data() / "dakto.html", "player's help");
  fs::last_write_time(data() / "dakto.html",
                      fs::last_write_time(installed() / "dakto.html") + std::chrono::hours(1));
  Write(data() / "dakto.prf", "player's preferences");
  ASSERT_TRUE(PreparePlayFolder(data(), installed()));
  EXPECT_EQ(Read(data() / "orlo.mid"), "new music");
  EXPECT_EQ(Read(data() / "dakto.html"), "player's help");
  EXPECT_EQ(Read(data() / "dakto.prf"), "player's preferences");
  EXPECT_FALSE(fs::exists(data() / "orlo.mid.part"));
}

// Packages date their files when they are built, often long before a player first starts the
// game: a copy keeps the installed file's time, so the next upgrade, however old its files' dates,
// is newer than the copy and replaces it, while a file the upgrade left alone is not copied again.
TEST_F(PlayFolderTest, ACopyKeepsTheInstalledFilesTimeSoEveryUpgradeReplacesIt) {
  const auto built = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
  Write(installed() / "Dice1.wav", "dice 1.0");
  Write(installed() / "orlo.mid", "music 1.0");
  fs::last_write_time(installed() / "Dice1.wav", built);
  fs::last_write_time(installed() / "orlo.mid", built);
  ASSERT_TRUE(PreparePlayFolder(data(), installed()));
  EXPECT_EQ(fs::last_write_time(data() / "Dice1.wav"), built);

  // The upgrade brings a new wave built a week later, still weeks before today; the music stays.
  Write(installed() / "Dice1.wav", "dice 1.1");
  fs::last_write_time(installed() / "Dice1.wav", built + std::chrono::hours(24 * 7));
  struct stat musicBefore {};
  ASSERT_EQ(::stat((data() / "orlo.mid").c_str(), &musicBefore), 0);
  ASSERT_TRUE(PreparePlayFolder(data(), installed()));
  EXPECT_EQ(Read(data() / "Dice1.wav"), "dice 1.1");
  struct stat musicAfter {};
  ASSERT_EQ(::stat((data() / "orlo.mid").c_str(), &musicAfter), 0);
  EXPECT_EQ(musicAfter.st_ino, musicBefore.st_ino) << "an unchanged file was copied again";
}

TEST_F(PlayFolderTest, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
  Write(root_ / "data", "a file where the folder should go");
  EXPECT_FALSE(PreparePlayFolder(data(), installed()));
  EXPECT_EQ(Read(root_ / "data"), "a file where the folder should go");
}

TEST(CommandLine, AnswersHelpVersionAndUnknownOptionsAndOtherwisePlays) {
  struct Case {
    std::vector<std::string> args;
    bool play;
    int status;
    const char* outHas;
    const char* errHas;
  };
  const Case cases[] = {
      {{}, true, 0, "", ""},
      {{"--help"}, false, 0, "/home/ann/.local/share/dakto", ""},
      {{"-h"}, false, 0, "Usage: dakto", ""},
      {{"--version"}, false, 0, "dakto 1.2.3\n", ""},
      {{"--bogus"}, false, 2, "", "dakto: unknown option '--bogus'"},
      {{"game"}, false, 2, "", "unknown option 'game'"},
  };
  for (const Case& c : cases) {
    const CommandLineAnswer answer = ReadCommandLine(c.args, "/home/ann/.local/share/dakto", "1.2.3");
    EXPECT_EQ(answer.play, c.play);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_NE(answer.out.find(c.outHas), std::string::npos) << answer.out;
    EXPECT_NE(answer.err.find(c.errHas), std::string::npos) << answer.err;
    // The error is one line.
    if (!answer.err.empty()) {
      EXPECT_EQ(answer.err.find('\n'), answer.err.size() - 1);
    }
  }
}

}  // namespace
}  // namespace dakto
