// The display choices remembered between runs: the file's text, where it lives, and how a
// missing, damaged or unwritable file is met.
#include "platform/display_settings.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace dakto {
namespace {

namespace fs = std::filesystem;

TEST(DisplaySettingsText, ReadsWhatItCanAndKeepsTheDefaultsForTheRest) {
  struct Case {
    std::string text;
    DisplaySettings expected;
  };
  const Case cases[] = {
      {"", {}},
      {"scale=pixel\nfullscreen=yes\n", {ScaleMode::Pixel, true}},
      {"scale=1\n", {ScaleMode::OneToOne, false}},
      {"fullscreen=yes", {ScaleMode::Fit, true}},
      // Spaces, carriage returns, comments and unknown keys.
      {"  scale = pixel \r\n# fullscreen=yes\ncolour=blue\n\n", {ScaleMode::Pixel, false}},
      // Values that make no sense leave their default; the good line beside them still counts.
      {"scale=huge\nfullscreen=yes\n", {ScaleMode::Fit, true}},
      {"scale=pixel\nfullscreen=maybe\n", {ScaleMode::Pixel, false}},
      {"scale\nfullscreen\n=pixel\n", {}},
      // The last word wins.
      {"scale=pixel\nscale=1\n", {ScaleMode::OneToOne, false}},
      {std::string("\x00\xff\x7fscale=pixel\x00\n", 15), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDisplaySettings(c.text), c.expected) << c.text;
}

TEST(DisplaySettingsText, EveryChoiceSurvivesARoundTrip) {
  for (ScaleMode mode : {ScaleMode::Fit, ScaleMode::Pixel, ScaleMode::OneToOne}) {
    for (bool full : {false, true}) {
      const DisplaySettings settings{mode, full};
      EXPECT_EQ(ParseDisplaySettings(FormatDisplaySettings(settings)), settings);
    }
  }
}

class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class DisplaySettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/dakto-display-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }
  static std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path root_;
};

TEST_F(DisplaySettingsFile, IsWrittenWithItsFoldersAndReadBack) {
  const fs::path path = root_ / "config" / "dakto" / "display.conf";
  EXPECT_EQ(ReadDisplaySettings(path.string()), DisplaySettings{}) << "no file yet";
  const DisplaySettings chosen{ScaleMode::Pixel, true};
  ASSERT_TRUE(WriteDisplaySettings(path.string(), chosen));
  EXPECT_EQ(ReadDisplaySettings(path.string()), chosen);
  ASSERT_TRUE(WriteDisplaySettings(path.string(), {ScaleMode::OneToOne, false}));
  EXPECT_EQ(ReadDisplaySettings(path.string()), (DisplaySettings{ScaleMode::OneToOne, false}));
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(DisplaySettingsFile, DamagedOrStrangeFilesGiveTheDefaultsAndAreNeverWrittenThrough) {
  const fs::path path = root_ / "display.conf";
  // Too big to be ours.
  std::ofstream(path) << std::string(5000, '#') << "\nscale=pixel\n";
  EXPECT_EQ(ReadDisplaySettings(path.string()), DisplaySettings{});
  // A folder where the file should be: read as nothing, left standing.
  fs::remove(path);
  fs::create_directory(path);
  EXPECT_EQ(ReadDisplaySettings(path.string()), DisplaySettings{});
  EXPECT_FALSE(WriteDisplaySettings(path.string(), {ScaleMode::Pixel, true}));
  EXPECT_TRUE(fs::is_directory(path));
  // No path at all (no home folder).
  EXPECT_EQ(ReadDisplaySettings(""), DisplaySettings{});
  EXPECT_FALSE(WriteDisplaySettings("", {}));
  // A temporary file left by a run that died while writing is replaced.
  const fs::path second = root_ / "b" / "display.conf";
  fs::create_directories(second.parent_path());
  std::ofstream(second.parent_path() / ".display.conf.new") << "half";
  EXPECT_TRUE(WriteDisplaySettings(second.string(), {ScaleMode::Pixel, false}));
  EXPECT_EQ(ReadDisplaySettings(second.string()).scale, ScaleMode::Pixel);
  EXPECT_FALSE(fs::exists(second.parent_path() / ".display.conf.new"));
}

TEST_F(DisplaySettingsFile, ALinkedFileIsWrittenWhereItLeads) {
  fs::create_directories(root_ / "dotfiles");
  fs::create_directories(root_ / "config");
  const fs::path real = root_ / "dotfiles" / "display.conf";
  std::ofstream(real) << "scale=1\n";
  const fs::path link = root_ / "config" / "display.conf";
  fs::create_symlink(real, link);
  EXPECT_EQ(ReadDisplaySettings(link.string()).scale, ScaleMode::OneToOne);
  ASSERT_TRUE(WriteDisplaySettings(link.string(), {ScaleMode::Pixel, true}));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadDisplaySettings(real.string()), (DisplaySettings{ScaleMode::Pixel, true}));
}

TEST_F(DisplaySettingsFile, AFolderThatCannotBeWrittenLeavesTheOldSettings) {
  const fs::path path = root_ / "locked" / "display.conf";
  ASSERT_TRUE(WriteDisplaySettings(path.string(), {ScaleMode::Pixel, false}));
  // The fresh file cannot be made (a folder stands in its place, which even root cannot remove
  // as a file): the write fails and the old settings stay whole.
  fs::create_directory(path.parent_path() / ".display.conf.new");
  EXPECT_FALSE(WriteDisplaySettings(path.string(), {ScaleMode::OneToOne, true}));
  EXPECT_EQ(ReadDisplaySettings(path.string()), (DisplaySettings{ScaleMode::Pixel, false}));
  fs::remove(path.parent_path() / ".display.conf.new");

  // A folder the player may not write in, and a file he may not read, as an ordinary user who
  // owns them (root writes and reads anywhere); in a child, so the change of user stays there.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0) {
          for (const fs::path& owned : {root_, path.parent_path(), path}) {
            if (::chown(owned.c_str(), 65534, 65534) != 0) std::_Exit(2);
          }
          if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(3);
        }
        fs::permissions(path.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        if (WriteDisplaySettings(path.string(), {ScaleMode::OneToOne, true})) std::_Exit(4);
        if (ReadDisplaySettings(path.string()) != DisplaySettings{ScaleMode::Pixel, false}) std::_Exit(5);
        fs::permissions(path.parent_path(), fs::perms::owner_all);
        // An unreadable file reads as the defaults.
        fs::permissions(path, fs::perms::none);
        if (ReadDisplaySettings(path.string()) != DisplaySettings{}) std::_Exit(6);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// A save keeps who may read the file, as the player set it.
TEST_F(DisplaySettingsFile, KeepsTheFilesPermissions) {
  const fs::path path = root_ / "config" / "display.conf";
  for (const mode_t mode : {0600u, 0640u, 0644u}) {
    ASSERT_TRUE(WriteDisplaySettings(path.string(), {ScaleMode::Pixel, false}));
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(WriteDisplaySettings(path.string(), {ScaleMode::OneToOne, true}));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode);
  }
}

// Another user could steer the settings: a link of theirs in the config folder, or a config
// folder they own or may write in. The player's file stays as it was; the settings go to the
// player's private folder and are read back from there. Files handed to nobody stand for
// another user's (which needs root).
TEST_F(DisplaySettingsFile, WhereAnotherUserCouldSteerThemTheyGoToThePrivateFolder) {
  constexpr uid_t kNobody = 65534;
  struct Case {
    const char* name;
    bool needsRoot;
    void (*plant)(const fs::path& config, const fs::path& victim);
  };
  const Case cases[] = {
      {"a folder anyone may write in, with a link", false,
       [](const fs::path& config, const fs::path& victim) {
         ::chmod(config.c_str(), 0777);
         fs::create_symlink(victim, config / "display.conf");
       }},
      {"a sticky folder with another user's link", true,
       [](const fs::path& config, const fs::path& victim) {
         ::chmod(config.c_str(), 01777);
         fs::create_symlink(victim, config / "display.conf");
         ASSERT_EQ(::lchown((config / "display.conf").c_str(), kNobody, kNobody), 0);
       }},
      {"another user's link in the player's folder", true,
       [](const fs::path& config, const fs::path& victim) {
         fs::create_symlink(victim, config / "display.conf");
         ASSERT_EQ(::lchown((config / "display.conf").c_str(), kNobody, kNobody), 0);
       }},
      {"a folder of another user's", true,
       [](const fs::path& config, const fs::path&) {
         ASSERT_EQ(::chown(config.c_str(), kNobody, kNobody), 0);
       }},
      {"the folder above open to a group of others", true,
       [](const fs::path& config, const fs::path&) {
         ASSERT_EQ(::chown(config.parent_path().c_str(), static_cast<uid_t>(-1), kNobody), 0);
         ::chmod(config.parent_path().c_str(), 0770);
       }},
  };
  const fs::path victim = root_ / "profile";
  const fs::path runtime = root_ / "runtime";
  const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", runtime.c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && ::geteuid() != 0) continue;
    fs::remove_all(root_ / "home");
    fs::remove_all(runtime);
    fs::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    const fs::path config = root_ / "home" / "dakto";
    fs::create_directories(config);
    ::chmod(config.parent_path().c_str(), 0700);
    ::chmod(config.c_str(), 0700);
    std::ofstream(victim) << "the player's own lines\n";
    c.plant(config, victim);
    const fs::path path = config / "display.conf";
    ASSERT_TRUE(WriteDisplaySettings(path.string(), {ScaleMode::Pixel, true}));
    EXPECT_EQ(Slurp(victim), "the player's own lines\n");
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(ReadDisplaySettings((runtime / "dakto" / "display.conf").string()),
              (DisplaySettings{ScaleMode::Pixel, true}));
    EXPECT_EQ(ReadDisplaySettings(path.string()), (DisplaySettings{ScaleMode::Pixel, true}));
  }
}

TEST(DisplaySettingsPath, FollowsTheDesktopsConfigurationFolder) {
  struct Case {
    const char* config;
    const char* home;
    std::string expected;
  };
  const Case cases[] = {
      {"/cfg", "/home/ann", "/cfg/dakto/display.conf"},
      {nullptr, "/home/ann", "/home/ann/.config/dakto/display.conf"},
      {"", "/home/ann", "/home/ann/.config/dakto/display.conf"},
      // A relative XDG_CONFIG_HOME is to be ignored.
      {"cfg", "/home/ann", "/home/ann/.config/dakto/display.conf"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  for (const Case& c : cases) {
    const ScopedVariable config("XDG_CONFIG_HOME", c.config);
    const ScopedVariable home("HOME", c.home);
    EXPECT_EQ(DisplaySettingsPath(), c.expected);
  }
}

}  // namespace
}  // namespace dakto
