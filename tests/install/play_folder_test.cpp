// Where the program plays, and what its command line answers before any window opens.
#include "app/play_folder.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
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

constexpr uid_t kNobody = 65534;

// A start folder where another user could steer the save is passed over for the data folder, with
// a line saying why; the player's own folders and files, a sticky folder included, are played in.
// Files handed to nobody stand for another user's (which needs root).
TEST_F(PlayFolderTest, AStartFolderAnotherUserCouldSteerTheSaveInSendsThePlayerToTheDataFolder) {
  struct Case {
    const char* name;
    mode_t mode;
    bool needsRoot;
    void (*plant)(const fs::path& start);
    const char* why;  // in the line when passed over; nullptr: played in
  };
  const Case cases[] = {
      {"the player's own folder and file", 0700, false,
       [](const fs::path& s) { Write(s / "dakto.prf", "x"); }, nullptr},
      {"the player's own file in a sticky folder", 01777, false,
       [](const fs::path& s) { Write(s / "dakto.prf", "x"); }, nullptr},
      {"the player's own link to a synced file", 0700, false,
       [](const fs::path& s) {
         fs::create_directory(s / ".." / "synced");
         fs::create_symlink("../synced/dakto.prf", s / "dakto.prf");
       },
       nullptr},
      {"another user's link in a sticky folder", 01777, true,
       [](const fs::path& s) {
         fs::create_symlink("/root/.bashrc", s / "dakto.prf");
         ASSERT_EQ(lchown((s / "dakto.prf").c_str(), kNobody, kNobody), 0);
       },
       "is a link of another user's"},
      {"another user's file in a sticky folder", 01777, true,
       [](const fs::path& s) {
         Write(s / "dakto.prf", "x");
         ASSERT_EQ(chown((s / "dakto.prf").c_str(), kNobody, kNobody), 0);
       },
       "belongs to another user"},
      {"waves in a folder anyone may write in", 0777, false,
       [](const fs::path& s) { Write(s / "Dice1.wav", "x"); }, "may be written by other users"},
      {"a folder of another user's", 0755, true,
       [](const fs::path& s) {
         Write(s / "dakto.prf", "x");
         ASSERT_EQ(chown(s.c_str(), kNobody, kNobody), 0);
       },
       "belongs to another user"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && ::geteuid() != 0) continue;
    fs::remove_all(start());
    fs::remove_all(root_ / "synced");
    fs::create_directories(start());
    ::chmod(start().c_str(), c.mode);
    c.plant(start());
    const PlayFolderPlan plan = PlanPlayFolder(start(), data());
    if (c.why == nullptr) {
      EXPECT_EQ(plan.folder, start());
      EXPECT_EQ(plan.why, "");
      continue;
    }
    EXPECT_EQ(plan.folder, data());
    EXPECT_TRUE(plan.prepare);
    EXPECT_NE(plan.why.find(c.why), std::string::npos) << plan.why;
    EXPECT_EQ(plan.why.rfind("Dakto does not write in " + start().string() + ": ", 0), 0u) << plan.why;
    EXPECT_NE(plan.why.find("It plays in " + data().string() + " instead."), std::string::npos) << plan.why;
  }
}

// A data folder made earlier, open to others, another user's, or below a folder others may write
// in: nothing is copied into it, and the reason is given.
TEST_F(PlayFolderTest, ADataFolderAnotherUserCouldWriteInIsLeftAlone) {
  Write(installed() / "Dice1.wav", "new dice");
  struct Case {
    const char* name;
    bool needsRoot;
    void (*prepare)(const fs::path& data);
    const char* problem;
  };
  const Case cases[] = {
      {"open to everyone", false, [](const fs::path& d) { ::chmod(d.c_str(), 0777); },
       "may be written by other users"},
      {"open to a group of others", true,
       [](const fs::path& d) {
         ASSERT_EQ(chown(d.c_str(), static_cast<uid_t>(-1), kNobody), 0);
         ::chmod(d.c_str(), 0770);
       },
       "may be written by other users"},
      {"sticky and open to everyone", false, [](const fs::path& d) { ::chmod(d.c_str(), 01777); },
       "may be written by other users"},
      {"the folder above open to everyone", false,
       [](const fs::path& d) { ::chmod(d.parent_path().c_str(), 0777); }, "may be written by other users"},
      {"another user's", true, [](const fs::path& d) { ASSERT_EQ(chown(d.c_str(), kNobody, kNobody), 0); },
       "belongs to another user"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && ::geteuid() != 0) continue;
    fs::remove_all(data().parent_path());
    fs::create_directories(data());
    ::chmod(data().parent_path().c_str(), 0700);
    ::chmod(data().c_str(), 0700);
    c.prepare(data());
    std::string problem;
    EXPECT_FALSE(PreparePlayFolder(data(), installed(), &problem));
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    EXPECT_TRUE(fs::is_empty(data()));
  }
}

// Where every user has a group of his own, a umask of 002 leaves the player's folders open to
// that group: they are still his alone, and he plays in them as before.
TEST_F(PlayFolderTest, FoldersOpenOnlyToThePlayersOwnGroupAreHis) {
  const passwd* user = ::getpwuid(::geteuid());
  const group* own = ::getgrgid(::getegid());
  if (user == nullptr || own == nullptr || std::string(own->gr_name) != user->pw_name)
    GTEST_SKIP() << "this user has no group of his own";
  Write(installed() / "Dice1.wav", "new dice");
  fs::create_directories(data());
  ::chmod(data().parent_path().c_str(), 0775);
  ::chmod(data().c_str(), 0775);
  ASSERT_EQ(::chown(data().c_str(), static_cast<uid_t>(-1), ::getegid()), 0);
  std::string problem;
  EXPECT_TRUE(PreparePlayFolder(data(), installed(), &problem)) << problem;
  EXPECT_EQ(Read(data() / "Dice1.wav"), "new dice");
}

// A data folder that is the player's own link (to a synced folder, say) is prepared where it
// leads; the same link made by another user is not followed.
TEST_F(PlayFolderTest, ADataFolderLinkIsFollowedOnlyWhenItIsThePlayersOwn) {
  Write(installed() / "Dice1.wav", "new dice");
  fs::create_directories(root_ / "synced");
  ::chmod((root_ / "synced").c_str(), 0700);
  fs::create_directories(data().parent_path());
  fs::create_directory_symlink(root_ / "synced", data());
  ASSERT_TRUE(PreparePlayFolder(data(), installed()));
  EXPECT_EQ(Read(root_ / "synced" / "Dice1.wav"), "new dice");
  EXPECT_TRUE(fs::is_symlink(data()));
  if (::geteuid() != 0) GTEST_SKIP() << "handing a link to another user needs root";
  fs::remove(root_ / "synced" / "Dice1.wav");
  ASSERT_EQ(lchown(data().c_str(), kNobody, kNobody), 0);
  std::string problem;
  EXPECT_FALSE(PreparePlayFolder(data(), installed(), &problem));
  EXPECT_NE(problem.find("is a link of another user's"), std::string::npos) << problem;
  EXPECT_TRUE(fs::is_empty(root_ / "synced"));
}

// Another user racing the copy plants a link (or a file) at the temporary name just before it is
// made: the copy is refused rather than written through it, the link's target keeps its bytes, and
// no temporary file is left.
TEST_F(PlayFolderTest, ALinkPlantedAtTheTemporaryNameIsNeverWrittenThrough) {
  Write(installed() / "Dice1.wav", "new dice");
  Write(installed() / "orlo.mid", "new music");
  static fs::path planted;
  static fs::path victim;
  planted = data();
  victim = root_ / "victim";
  Write(victim, "the player's own bytes");
  fs::create_directories(data());
  for (const bool asLink : {true, false}) {
    SCOPED_TRACE(asLink ? "a link" : "a file");
    fs::remove_all(data());
    fs::create_directories(data());
    if (asLink) {
      SetPlayFolderCopyHook([](const std::string& name) { fs::create_symlink(victim, planted / name); });
    } else {
      SetPlayFolderCopyHook([](const std::string& name) { Write(planted / name, "planted"); });
    }
    EXPECT_TRUE(PreparePlayFolder(data(), installed()));
    SetPlayFolderCopyHook(nullptr);
    EXPECT_EQ(Read(victim), "the player's own bytes");
    EXPECT_FALSE(fs::exists(data() / "Dice1.wav"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data() / "Dice1.wav.part")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data() / "orlo.mid.part")));
  }
  // The next start, with no one racing, makes the copies.
  EXPECT_TRUE(PreparePlayFolder(data(), installed()));
  EXPECT_EQ(Read(data() / "Dice1.wav"), "new dice");
}

// A disk that fills during a copy (here a file-size limit in a child) leaves no temporary file and
// no half copy; the copies that fit are made.
TEST_F(PlayFolderTest, ADiskThatFillsLeavesNoTemporaryFiles) {
  Write(installed() / "big.wav", std::string(256 * 1024, 'w'));
  Write(installed() / "small.wav", "small");
  // In a child of our own, so the limit stays there (a death test would start afresh elsewhere).
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {};
    limit.rlim_cur = limit.rlim_max = 64 * 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
    std::_Exit(PreparePlayFolder(data(), installed()) ? 0 : 3);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(data())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"small.wav"});
}

// The start as the program makes it, in a child (it changes the working directory and the
// environment): where it plays and what it says on standard error.
struct Entered {
  std::string folder;
  std::string said;
};

Entered EnterAsTheProgram(const fs::path& start, const fs::path& dataHome, const fs::path& scratch) {
  const fs::path said = scratch / "said.txt";
  const fs::path folder = scratch / "folder.txt";
  const pid_t child = fork();
  if (child == 0) {
    if (!std::freopen(said.c_str(), "w", stderr) || ::chdir(start.c_str()) != 0 ||
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1) != 0)
      std::_Exit(2);
    std::ofstream(folder) << EnterPlayFolder().string();
    std::fflush(stderr);
    std::_Exit(0);
  }
  int status = -1;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::ifstream folderIn(folder), saidIn(said);
  return {std::string(std::istreambuf_iterator<char>(folderIn), {}),
          std::string(std::istreambuf_iterator<char>(saidIn), {})};
}

// A data folder open to everyone is not played in, nor is a dakto.prf left in the start folder
// (which would make it the play folder from then on); a start folder with another user's link
// sends the player to the data folder, made for the player alone. Each says why, once.
TEST_F(PlayFolderTest, TheStartSaysWhyItPassesAFolderOver) {
  fs::create_directories(data());
  ::chmod(data().c_str(), 0777);
  const Entered open = EnterAsTheProgram(start(), data().parent_path(), root_);
  EXPECT_NE(open.folder, data().string());
  EXPECT_EQ(open.said.rfind("Dakto does not play in " + data().string() + ": ", 0), 0u) << open.said;
  EXPECT_NE(open.said.find("may be written by other users"), std::string::npos) << open.said;
  EXPECT_TRUE(fs::is_empty(start()));
  EXPECT_TRUE(fs::is_empty(data()));

  fs::remove_all(data());
  ::chmod(start().c_str(), 01777);
  fs::create_symlink(root_ / "victim", start() / "dakto.prf");
  if (::geteuid() == 0) {
    ASSERT_EQ(lchown((start() / "dakto.prf").c_str(), kNobody, kNobody), 0);
  } else {
    ::chmod(start().c_str(), 0777);  // without root, a folder open to everyone stands for the link
  }
  const Entered shared = EnterAsTheProgram(start(), data().parent_path(), root_);
  EXPECT_EQ(shared.folder, data().string());
  EXPECT_EQ(shared.said.rfind("Dakto does not write in " + start().string() + ": ", 0), 0u) << shared.said;
  EXPECT_EQ(std::count(shared.said.begin(), shared.said.end(), '\n'), 1) << shared.said;
  struct stat info {};
  ASSERT_EQ(::stat(data().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);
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
