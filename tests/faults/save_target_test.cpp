// Where a save lands and what it leaves: the file keeps its permissions and owner, a linked
// dakto.prf updates the file at the end of its links and stays a link, a FIFO in its place holds
// nothing up, and nothing another user planted or may change steers it elsewhere.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "games/shutbox/shutbox_game.h"
#include "games/shutbox/shutbox_options.h"
#include "shell/preferences_file.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

struct stat StatusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

class SaveTargetTest : public ShellTest {
 protected:
  std::string Path(const std::string& name) const { return host_.WorkDir() + "/" + name; }
  // Starts on `block` as saved, adds a top score as a session would, and closes.
  PreferencesBlock PlayASessionAndClose() {
    Start();
    window_->Prefs.StbTopScores[1] = {MakeName("ANN"), 42};
    const PreferencesBlock held = window_->Prefs;
    EXPECT_TRUE(host_.Close());
    return held;
  }
};

class KeptModeTest : public SaveTargetTest, public ::testing::WithParamInterface<mode_t> {};

TEST_P(KeptModeTest, TheFileKeepsItsPermissionsAndOwner) {
  const mode_t mode = GetParam();
  WritePreferences(SettledPreferences());
  chmod(Path("dakto.prf").c_str(), mode);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(Path("dakto.prf").c_str(), kNobody, kNobody), 0);
  }
  const PreferencesBlock held = PlayASessionAndClose();
  const struct stat after = StatusOf(Path("dakto.prf"));
  EXPECT_EQ(after.st_mode & 07777, mode);
  if (root) {
    EXPECT_EQ(after.st_uid, kNobody);
    EXPECT_EQ(after.st_gid, kNobody);
  }
  EXPECT_EQ(SavedPreferences(), held);
}

INSTANTIATE_TEST_SUITE_P(PrivateAndShared, KeptModeTest, ::testing::Values(0600u, 0640u, 0664u));

struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // link, what it points at ("@": absolute)
};

const LinkCase kLinkCases[] = {
    {"relative link into another folder", {{"dakto.prf", "synced/settings.prf"}}},
    {"absolute link", {{"dakto.prf", "@/synced/settings.prf"}}},
    {"a link to a link", {{"dakto.prf", "hop.prf"}, {"hop.prf", "synced/settings.prf"}}},
};

class LinkedFileTest : public SaveTargetTest, public ::testing::WithParamInterface<std::size_t> {};

// The file at the end of the links is replaced; the links stay links, and the temporary file
// is made beside the target, never beside the link.
TEST_P(LinkedFileTest, UpdatesItsTargetAndStaysALink) {
  const LinkCase& c = kLinkCases[GetParam()];
  fs::create_directory(Path("synced"));
  host_.WriteFile("synced/settings.prf", Bytes(SettledPreferences()));
  for (const auto& [link, to] : c.links) {
    fs::create_symlink(to.starts_with("@") ? host_.WorkDir() + to.substr(1) : to, Path(link));
  }
  const PreferencesBlock held = PlayASessionAndClose();
  for (const auto& [link, to] : c.links) EXPECT_TRUE(fs::is_symlink(Path(link))) << link;
  EXPECT_EQ(ReadPreferencesFile(Path("synced/settings.prf")).block, held);
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("synced")), fs::directory_iterator()), 1)
      << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LinkedFileTest, ::testing::Range(std::size_t{0}, std::size(kLinkCases)));

// A link that leads nowhere yet gets its file on the first save; a loop of links is left alone.
TEST_F(SaveTargetTest, ADanglingLinkGetsItsFileAndALoopIsLeftAlone) {
  fs::create_directory(Path("synced"));
  fs::create_symlink("synced/settings.prf", Path("dakto.prf"));
  EXPECT_TRUE(WritePreferencesFile(Path("dakto.prf"), SettledPreferences()));
  EXPECT_TRUE(fs::is_symlink(Path("dakto.prf")));
  EXPECT_EQ(ReadPreferencesFile(Path("synced/settings.prf")).block, SettledPreferences());
  fs::remove(Path("dakto.prf"));
  fs::create_symlink("dakto.prf", Path("dakto.prf"));
  EXPECT_FALSE(WritePreferencesFile(Path("dakto.prf"), SettledPreferences()));
  EXPECT_TRUE(fs::is_symlink(Path("dakto.prf")));
}

// A file of someone else's that the player may write through a group: it cannot be given back
// to its owner once replaced, so it is written in place and stays theirs. Needs root to set up.
TEST_F(SaveTargetTest, AFileOfAnotherUsersIsWrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "making a file of another user's needs root";
  WritePreferences(SettledPreferences());
  ASSERT_EQ(chown(Path("dakto.prf").c_str(), 0, kNobody), 0);
  chmod(Path("dakto.prf").c_str(), 0664);
  ASSERT_EQ(chown(host_.WorkDir().c_str(), kNobody, kNobody), 0);
  PreferencesBlock changed = SettledPreferences();
  changed.StbTopScores[1] = {MakeName("ANN"), 42};
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) std::_Exit(2);
        if (!WritePreferencesFile(Path("dakto.prf"), changed)) std::_Exit(3);
        struct stat status {};
        if (stat(Path("dakto.prf").c_str(), &status) != 0 || status.st_uid != 0) std::_Exit(4);
        if (!(ReadPreferencesFile(Path("dakto.prf")).block == changed)) std::_Exit(5);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Another user's files in the play folder, or a folder another user may write in, must never
// steer the save onto a file of the player's (here "victim"). Where the tests cannot switch
// users, files handed to nobody stand for the other user's; a folder open to everyone stands for
// one the player shares.
struct SaveAttack {
  const char* name;
  mode_t folderMode;  // the play folder's mode
  bool needsRoot;     // hands a file to nobody
  void (*plant)(const std::string& folder, const std::string& victim);
  bool saved;  // the player's own file in a shared folder is still saved
};

void HandToNobody(const std::string& path) {
  ASSERT_EQ(lchown(path.c_str(), kNobody, kNobody), 0) << path;
}

const SaveAttack kSaveAttacks[] = {
    {"a link of another user's in a sticky folder open to everyone", 01777, true,
     [](const std::string& folder, const std::string& victim) {
       fs::create_symlink(victim, folder + "/dakto.prf");
       HandToNobody(folder + "/dakto.prf");
     },
     false},
    {"another user's file in a sticky folder open to everyone", 01777, true,
     [](const std::string& folder, const std::string&) {
       std::ofstream(folder + "/dakto.prf") << std::string(1036, '\0');
       HandToNobody(folder + "/dakto.prf");
       chmod((folder + "/dakto.prf").c_str(), 0666);
     },
     false},
    {"a folder anyone may write in, not sticky", 0777, false, [](const std::string&, const std::string&) {},
     false},
    {"a folder of another user's", 0755, true,
     [](const std::string& folder, const std::string&) { HandToNobody(folder); }, false},
    {"the player's own link into a folder anyone may write in", 0700, false,
     [](const std::string& folder, const std::string&) {
       fs::create_directory(folder + "/../open");
       chmod((folder + "/../open").c_str(), 0777);
       fs::create_symlink("../open/settings.prf", folder + "/dakto.prf");
     },
     false},
    {"the player's own file in a sticky folder open to everyone", 01777, false,
     [](const std::string& folder, const std::string&) {
       std::ofstream(folder + "/dakto.prf") << std::string(1036, '\0');
     },
     true},
    {"the temporary name taken by another user's link in a sticky folder", 01777, true,
     [](const std::string& folder, const std::string& victim) {
       std::ofstream(folder + "/dakto.prf") << std::string(1036, '\0');
       fs::create_symlink(victim, folder + "/.dakto.prf.new");
       HandToNobody(folder + "/.dakto.prf.new");
     },
     true},
};

class SaveAttackTest : public SaveTargetTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(SaveAttackTest, NeverWritesThroughAnotherUsersFiles) {
  const SaveAttack& attack = kSaveAttacks[GetParam()];
  if (attack.needsRoot && geteuid() != 0) GTEST_SKIP() << "handing a file to another user needs root";
  const std::string folder = Path("shared");
  const std::string victim = Path("victim");
  std::ofstream(victim) << "the player's own bytes";
  fs::create_directory(folder);
  chmod(folder.c_str(), attack.folderMode);
  attack.plant(folder, victim);
  PreferencesBlock changed = SettledPreferences();
  changed.StbTopScores[1] = {MakeName("ANN"), 42};
  EXPECT_EQ(WritePreferencesFile(folder + "/dakto.prf", changed), attack.saved);
  EXPECT_EQ(host_.ReadFile("victim"),
            std::vector<std::uint8_t>({'t', 'h', 'e', ' ', 'p', 'l', 'a', 'y', 'e', 'r', '\'',
                                       's', ' ', 'o', 'w', 'n', ' ', 'b', 'y', 't', 'e', 's'}));
  EXPECT_FALSE(fs::exists(Path("open/settings.prf")));
  if (attack.saved) {
    EXPECT_EQ(ReadPreferencesFile(folder + "/dakto.prf").block, changed);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SaveAttackTest,
                         ::testing::Range(std::size_t{0}, std::size(kSaveAttacks)));

// A play folder the player may not add files to, with a dakto.prf the player may write: the fresh
// file cannot be made beside it, so the file is written where it stands, whole and flushed. As an
// ordinary user, since root may add files anywhere.
TEST_F(SaveTargetTest, AReadOnlyFolderStillGetsItsWritableFileWrittenInPlace) {
  const std::string folder = Path("locked");
  fs::create_directory(folder);
  WritePreferencesFile(folder + "/dakto.prf", SettledPreferences());
  chmod((folder + "/dakto.prf").c_str(), 0640);
  PreferencesBlock changed = SettledPreferences();
  changed.StbTopScores[1] = {MakeName("ANN"), 42};
  if (geteuid() == 0) {
    HandToNobody(host_.WorkDir());
    HandToNobody(folder);
    HandToNobody(folder + "/dakto.prf");
  }
  chmod(folder.c_str(), 0555);
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(2);
        if (!WritePreferencesFile(folder + "/dakto.prf", changed)) std::_Exit(3);
        if (!(ReadPreferencesFile(folder + "/dakto.prf").block == changed)) std::_Exit(4);
        struct stat status {};
        if (stat((folder + "/dakto.prf").c_str(), &status) != 0 || status.st_size != 1036 ||
            (status.st_mode & 07777) != 0640)
          std::_Exit(5);
        // A file the player may not write either: nothing written, and so a failure.
        chmod((folder + "/dakto.prf").c_str(), 0440);
        if (WritePreferencesFile(folder + "/dakto.prf", SettledPreferences())) std::_Exit(6);
        if (!(ReadPreferencesFile(folder + "/dakto.prf").block == changed)) std::_Exit(7);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  chmod(folder.c_str(), 0755);
}

// What the player did is on disk as soon as they leave a game screen or accept its options,
// before the window closes, so an end that saves nothing loses nothing of it.
TEST_F(SaveTargetTest, LeavingAGameAndAcceptingItsOptionsSave) {
  PreferencesBlock block = SettledPreferences();
  block.StbShowWelcome = 0;
  WritePreferences(block);
  Start();
  host_.Click(100, 350);
  auto* game = window_->GameAs<ShutTheBoxGame>();
  ASSERT_NE(game, nullptr);
  host_.Key(U'+');
  const std::int32_t faster = window_->Prefs.StbDelay;
  ASSERT_NE(faster, block.StbDelay);
  host_.AnswerDialog(DialogAnswer::Ok());
  RunShutTheBoxOptions(*window_, *game);
  EXPECT_EQ(SavedPreferences().StbDelay, faster) << "saved at the options' OK";
  host_.Key(U'+');
  window_->EndGame();
  EXPECT_EQ(SavedPreferences().StbDelay, window_->Prefs.StbDelay) << "saved on leaving the game";
  EXPECT_NE(window_->Prefs.StbDelay, faster);
}

// A FIFO named dakto.prf would block an ordinary open for reading until someone writes to it.
// It reads as no file at all: the first-run setup runs, and the FIFO is never replaced.
TEST_F(SaveTargetTest, AFifoNamedDaktoPrfHoldsNothingUp) {
  ASSERT_EQ(mkfifo(Path("dakto.prf").c_str(), 0600), 0);
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        alarm(20);  // a hang ends the child with SIGALRM, and the test fails
        if (ReadPreferencesFile(Path("dakto.prf")).status != PreferencesFileRead::Status::Unreadable)
          std::_Exit(2);
        host_.AnswerDialog(DialogAnswer::Ok().Type(101, "ann"));
        host_.AnswerMessageBox(MessageBoxAnswer::No);  // no music file: do not look for one
        Start();
        if (NameText(window_->Prefs.Player1Name) != "ANN") std::_Exit(3);
        if (!host_.Close()) std::_Exit(4);
        struct stat status {};
        if (lstat(Path("dakto.prf").c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) std::_Exit(5);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace dakto::testing
