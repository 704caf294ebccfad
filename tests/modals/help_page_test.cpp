// The page that opens the help at a section is written only where the player alone can write:
// never into a folder someone else prepared, never through a link, and with the address escaped
// for every place it goes in the page. An error around the help file itself gives the help's
// message box.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/help_topics.h"
#include "platform/help.h"
#include "platform/private_folder.h"
#include "tests/host/test_host.h"
#include "tests/modals/scoped_environment.h"

namespace dakto::testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

const HelpRequest kShutTheBox{HelpCommand::Keyword, "Shut The Box"};

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes one escaping: "%41" (address), "\x41" (script string) or the HTML entities.
std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string ScriptDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\\x") == 0 && i + 3 < text.size()) {
      out += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string HtmlDecoded(std::string text) {
  for (const auto& [entity, c] : {std::pair{"&quot;", "\""}, std::pair{"&#39;", "'"}, std::pair{"&lt;", "<"},
                                  std::pair{"&gt;", ">"}, std::pair{"&amp;", "&"}}) {
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::string_view(entity).size(), c);
    }
  }
  return text;
}

// What stands between `before` and the next `after` in `text`, from the first `before`.
std::string Between(const std::string& text, const std::string& before, const std::string& after) {
  const std::size_t start = text.find(before);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find(after, start + before.size());
  return end == std::string::npos ? std::string()
                                  : text.substr(start + before.size(), end - start - before.size());
}

// Runs the test again in a child, up to `body` and then `body` itself, which checks and gives the
// child's exit code: as the user nobody when the tests run as root (who passes every
// permission check), with `owned` handed to nobody first.
void ExpectAsOrdinaryUser(const std::vector<fs::path>& owned, const std::function<int()>& body) {
  if (geteuid() == 0) {
    for (const fs::path& path : owned) {
      ASSERT_EQ(lchown(path.c_str(), kNobody, kNobody), 0) << path;
    }
  }
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(90);
        std::_Exit(body());
      },
      ::testing::ExitedWithCode(0), "");
}

class HelpPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::canonical(host_.WorkDir());
    runtime_ = dir_ / "runtime";
    fs::create_directory(runtime_);
    chmod(runtime_.c_str(), 0700);
    environment_.Set("XDG_RUNTIME_DIR", runtime_.string());
    help_.SetHelpFile("dakto.html", HelpAnchorFor);
    helpFile_ = dir_ / "dakto.html";
    std::ofstream(helpFile_) << "<html></html>";
  }
  std::string Argument() { return help_.OpenerArgument(helpFile_.string(), kShutTheBox); }

  TestHost host_;
  ScopedEnvironment environment_;
  BrowserHelp help_{host_.Platform()};
  fs::path dir_;
  fs::path runtime_;
  fs::path helpFile_;
};

TEST_F(HelpPageTest, ThePageGoesIntoAFolderOnlyThePlayerMayEnter) {
  const std::string argument = Argument();
  const fs::path page = runtime_ / "dakto" / "shut-the-box.html";
  EXPECT_EQ(argument, "file://" + page.string());
  struct stat folder {};
  ASSERT_EQ(stat(page.parent_path().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 07777, 0700u);
  EXPECT_EQ(Between(ReadText(page), "url=", "\""), "file://" + helpFile_.string() + "#shut-the-box");
}

// Someone else got there first: the folder is theirs, open to others, or a link elsewhere, or the
// runtime folder above it is theirs or open to others (they could move the player's folder away
// after the check and put their own page in its place). Nothing is written there: the page goes
// to the player's cache folder.
TEST_F(HelpPageTest, AFolderPreparedBySomeoneElseIsNeverWrittenInto) {
  const fs::path folder = runtime_ / "dakto";
  const fs::path elsewhere = dir_ / "elsewhere";
  const fs::path cache = dir_ / "cache";
  environment_.Set("XDG_CACHE_HOME", cache.string());
  const struct {
    const char* name;
    std::function<bool()> prepare;  // false: cannot be made here
  } cases[] = {
      {"owned by another user",
       [&] {
         return geteuid() == 0 && fs::create_directory(folder) &&
                chown(folder.c_str(), kNobody, kNobody) == 0;
       }},
      {"writable by everyone",
       [&] { return fs::create_directory(folder) && chmod(folder.c_str(), 0777) == 0; }},
      {"writable by a group of others",
       [&] {
         return geteuid() == 0 && fs::create_directory(folder) &&
                chown(folder.c_str(), static_cast<uid_t>(-1), kNobody) == 0 &&
                chmod(folder.c_str(), 0770) == 0;
       }},
      {"a link to another folder",
       [&] {
         fs::create_directory(elsewhere);
         chmod(elsewhere.c_str(), 0700);
         fs::create_directory_symlink(elsewhere, folder);
         return true;
       }},
      {"the runtime folder owned by another user",
       [&] {
         return geteuid() == 0 && fs::create_directory(folder) && chmod(folder.c_str(), 0700) == 0 &&
                chown(runtime_.c_str(), kNobody, kNobody) == 0;
       }},
      {"the runtime folder writable by everyone",
       [&] {
         return fs::create_directory(folder) && chmod(folder.c_str(), 0700) == 0 &&
                chmod(runtime_.c_str(), 0777) == 0;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code error;
    fs::remove_all(folder, error);
    fs::remove_all(elsewhere, error);
    fs::remove_all(cache, error);
    chown(runtime_.c_str(), geteuid(), getegid());
    chmod(runtime_.c_str(), 0700);
    if (!c.prepare()) continue;
    EXPECT_EQ(Argument(), "file://" + (cache / "dakto" / "shut-the-box.html").string());
    EXPECT_TRUE(Listing(folder).empty());
    EXPECT_TRUE(Listing(elsewhere).empty());
  }
  // Nothing is made in a runtime folder open to everyone either.
  fs::remove_all(folder);
  fs::remove_all(cache);
  chmod(runtime_.c_str(), 0777);
  EXPECT_EQ(Argument(), "file://" + (cache / "dakto" / "shut-the-box.html").string());
  EXPECT_TRUE(Listing(runtime_).empty());
  // With no private folder left at all, the help opens at its beginning.
  fs::remove_all(cache);
  fs::create_directories(cache / "dakto");
  chmod((cache / "dakto").c_str(), 0777);
  chmod(runtime_.c_str(), 0777);
  EXPECT_EQ(Argument(), "file://" + helpFile_.string());
  EXPECT_TRUE(Listing(cache / "dakto").empty());
  chmod(runtime_.c_str(), 0700);
}

// A link in place of the page is removed, not followed: its target keeps its bytes. As an
// ordinary user, as an attacker would meet the player.
TEST_F(HelpPageTest, ALinkInPlaceOfThePageIsNotFollowed) {
  const fs::path folder = runtime_ / "dakto";
  fs::create_directory(folder);
  chmod(folder.c_str(), 0700);
  const fs::path victim = dir_ / "victim.prf";
  std::ofstream(victim) << "the player's own bytes";
  fs::create_symlink(victim, folder / "shut-the-box.html");
  ExpectAsOrdinaryUser({dir_, runtime_, folder, victim, folder / "shut-the-box.html", helpFile_}, [&] {
    if (Argument() != "file://" + (folder / "shut-the-box.html").string()) return 1;
    if (fs::is_symlink(folder / "shut-the-box.html")) return 2;
    if (ReadText(victim) != "the player's own bytes") return 3;
    return 0;
  });
}

// A working directory named with quotes, "<", "&" and a backslash: each of the page's three
// addresses still leads to the help file, and the page holds its one script and nothing more.
TEST_F(HelpPageTest, AStrangeWorkingDirectoryStillGivesThePageOfTheHelpFile) {
  const fs::path strange = dir_ / "it's \"odd\" <b>&amp; a\\b<script>x #1 %41";
  fs::create_directory(strange);
  helpFile_ = strange / "dakto.html";
  std::ofstream(helpFile_) << "<html></html>";
  const std::string argument = Argument();
  ASSERT_TRUE(argument.starts_with("file://")) << argument;
  const std::string page = ReadText(PercentDecoded(argument.substr(7)));
  const std::string target = helpFile_.string() + "#shut-the-box";
  const auto address = [](const std::string& text) {
    return text.starts_with("file://") ? PercentDecoded(text.substr(7)) : "not a file address: " + text;
  };
  EXPECT_EQ(address(HtmlDecoded(Between(page, "url=", "\""))), target) << page;
  EXPECT_EQ(address(ScriptDecoded(Between(page, "location.replace(\"", "\")"))), target) << page;
  EXPECT_EQ(address(HtmlDecoded(Between(page, "href=\"", "\""))), target) << page;
  EXPECT_EQ(page.find("<script"), page.rfind("<script")) << page;
  EXPECT_EQ(page.find("</script"), page.rfind("</script")) << page;
  EXPECT_EQ(page.find("<b>"), std::string::npos) << page;
}

// Without a runtime folder the page goes to the cache folder, the given one or the one in the home.
TEST_F(HelpPageTest, WithoutARuntimeFolderTheCacheFolderIsUsed) {
  environment_.Clear("XDG_RUNTIME_DIR");
  environment_.Set("XDG_CACHE_HOME", (dir_ / "cache").string());
  EXPECT_EQ(Argument(), "file://" + (dir_ / "cache" / "dakto" / "shut-the-box.html").string());
  environment_.Clear("XDG_CACHE_HOME");
  environment_.Set("HOME", (dir_ / "home").string());
  EXPECT_EQ(Argument(), "file://" + (dir_ / "home" / ".cache" / "dakto" / "shut-the-box.html").string());
  struct stat folder {};
  ASSERT_EQ(stat((dir_ / "home" / ".cache" / "dakto").c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 07777, 0700u);
  environment_.Set("HOME", "relative/home");  // not a place to write to
  EXPECT_EQ(Argument(), "file://" + helpFile_.string());
  EXPECT_EQ(PrivateFolderPath(), "");
}

// A help file that cannot even be looked at (a link to itself, or behind a folder the player may
// not enter) gives the help's message box saying why, never an abort.
TEST_F(HelpPageTest, AHelpFileThatCannotBeLookedAtGivesTheHelpsMessageBox) {
  fs::remove(helpFile_);
  fs::create_symlink("dakto.html", helpFile_);
  const fs::path locked = dir_ / "locked";
  fs::create_directory(locked);
  std::ofstream(locked / "dakto.html") << "<html></html>";
  const fs::path behindLocked = dir_ / "behind";
  fs::create_directory(behindLocked);
  fs::create_symlink(locked / "dakto.html", behindLocked / "dakto.html");
  help_.SetOpener("true");
  ExpectAsOrdinaryUser(
      {dir_, runtime_, locked, locked / "dakto.html", behindLocked, behindLocked / "dakto.html", helpFile_},
      [&] {
        chmod(locked.c_str(), 0);
        host_.ExpectModalFaults();
        for (const fs::path& where : {dir_, behindLocked}) {
          if (chdir(where.c_str()) != 0) return 1;
          host_.AnswerMessageBox(MessageBoxAnswer::Ok);
          help_.Keyword("Shut The Box");
        }
        const auto& boxes = host_.Modals();
        if (boxes.size() != 2) return 2;
        if (boxes[0].text.find("could not be read") == std::string::npos) return 3;
        if (boxes[1].text.find("could not be read") == std::string::npos) return 4;
        if (boxes[1].caption != "Help") return 5;
        return 0;
      });
  chmod(locked.c_str(), 0700);
}

}  // namespace
}  // namespace dakto::testing
