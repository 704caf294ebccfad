#include "platform/help.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/help_topics.h"
#include "tests/host/test_host.h"
#include "tests/modals/scoped_environment.h"

namespace dakto::testing {
namespace {

namespace fs = std::filesystem;

// An opener that writes the address it was given to a file, as a browser would receive it.
std::string FakeOpener(const fs::path& dir) {
  const fs::path script = dir / "fake-open";
  std::ofstream(script) << "#!/bin/sh\necho \"$1\" > \"" << (dir / "opened.txt").string() << ".part\"\nmv \""
                        << (dir / "opened.txt").string() << ".part\" \"" << (dir / "opened.txt").string()
                        << "\"\n";
  chmod(script.c_str(), 0755);
  return script.string();
}

std::string WaitForOpened(const fs::path& dir) {
  for (int i = 0; i < 1000; ++i) {
    std::ifstream file(dir / "opened.txt");
    std::string line;
    if (std::getline(file, line)) return line;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return {};
}

TEST(BrowserHelp, OpensTheHelpFileAtTheKeywordsSection) {
  struct Case {
    HelpRequest request;
    const char* section;
  };
  const Case cases[] = {
      {{HelpCommand::Contents, ""}, "contents"},
      {{HelpCommand::Keyword, "Shut The Box"}, "shut-the-box"},
      {{HelpCommand::Keyword, "10,000"}, "ten-thousand"},
      {{HelpCommand::Keyword, "Poker Dice"}, "poker-dice"},
  };
  for (const Case& c : cases) {
    TestHost host;
    const fs::path dir = fs::canonical(host.WorkDir());
    ScopedEnvironment environment;  // the forwarding page stays in the test's folder
    environment.Set("XDG_RUNTIME_DIR", dir.string());
    std::ofstream(dir / "dakto.html") << "<html></html>";
    BrowserHelp help(host.Platform());
    help.SetHelpFile("dakto.html", HelpAnchorFor);
    help.SetOpener(FakeOpener(dir));
    help.Request(c.request);
    // The opener gets a page that forwards the browser to the section, since openers tend to
    // drop the section of a file address.
    const std::string target = "file://" + (dir / "dakto.html").string() + "#" + c.section;
    EXPECT_EQ(help.AddressFor((dir / "dakto.html").string(), c.request), target);
    const std::string opened = WaitForOpened(dir);
    ASSERT_TRUE(opened.starts_with("file:///")) << opened;
    std::ifstream forward(opened.substr(7));
    const std::string page((std::istreambuf_iterator<char>(forward)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("url=" + target + "\""), std::string::npos) << page;
    EXPECT_NE(page.find("location.replace(\"" + target + "\")"), std::string::npos) << page;
    EXPECT_TRUE(host.Modals().empty());
  }
}

TEST(BrowserHelp, SaysWhereItLookedWhenTheFileOrTheOpenerIsMissing) {
  TestHost host;
  host.ExpectModalFaults();
  const fs::path dir = fs::canonical(host.WorkDir());
  BrowserHelp help(host.Platform());
  help.SetHelpFile("dakto.html", HelpAnchorFor);
  help.SetOpener(FakeOpener(dir));
  host.AnswerMessageBox(MessageBoxAnswer::Ok);
  help.Keyword("Poker Dice");  // no help file
  std::ofstream(dir / "dakto.html") << "<html></html>";
  help.SetOpener("no-such-opener-anywhere");
  host.AnswerMessageBox(MessageBoxAnswer::Ok);
  help.Contents();
  help.Quit();  // nothing to say
  ASSERT_EQ(host.Modals().size(), 2u);
  for (const ModalRecord& box : host.Modals()) {
    EXPECT_EQ(box.caption, "Help");
    EXPECT_NE(box.text.find("could not be opened"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find((dir / "dakto.html").string()), std::string::npos) << box.text;
  }
  EXPECT_NE(host.Modals()[1].text.find("no-such-opener-anywhere"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "opened.txt"));
}

// Without a browser, xdg-open tries every way it knows and ends with a failure status: the player
// is told, with the place of the file to open by hand. An opener that cannot run at all is said
// not to have started.
TEST(BrowserHelp, SaysSoWhenTheOpenerFindsNoBrowser) {
  struct Case {
    const char* what;
    const char* script;
    const char* before;  // the problem, around the opener's path
    const char* after;
  };
  const Case cases[] = {
      {"no browser", "#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit 3\n",
       "No web browser could be started (", " ended with status 3)."},
      {"no interpreter for the opener", "#!/no/such/shell\n", "The program ", " could not be started."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHost host;
    host.ExpectModalFaults();
    const fs::path dir = fs::canonical(host.WorkDir());
    ScopedEnvironment environment;
    environment.Set("XDG_RUNTIME_DIR", dir.string());
    std::ofstream(dir / "dakto.html") << "<html></html>";
    const fs::path opener = dir / "no-browser-open";
    std::ofstream(opener) << c.script;
    chmod(opener.c_str(), 0755);
    BrowserHelp help(host.Platform());
    help.SetHelpFile("dakto.html", HelpAnchorFor);
    help.SetOpener(opener.string());
    help.SetPatience(60000);  // each ends at once; a slow machine must not pass for a browser
    host.AnswerMessageBox(MessageBoxAnswer::Ok);
    help.Keyword("10,000");
    ASSERT_EQ(host.Modals().size(), 1u);
    const ModalRecord& box = host.Modals()[0];
    EXPECT_EQ(box.caption, "Help");
    EXPECT_TRUE(box.exclamation);
    EXPECT_EQ(box.text, std::string("The help could not be opened.\n") + c.before + opener.string() +
                            c.after + "\nTo read it, open this file in a web browser:\n" +
                            (dir / "dakto.html").string());
  }
}

TEST(BrowserHelp, AnOpenerStillRunningIsLeftToItAndLeavesNoChildBehind) {
  TestHost host;
  const fs::path dir = fs::canonical(host.WorkDir());
  std::ofstream(dir / "dakto.html") << "<html></html>";
  const fs::path slow = dir / "slow-open";
  std::ofstream(slow) << "#!/bin/sh\nsleep 3\ntouch \"" << (dir / "done").string() << "\"\n";
  chmod(slow.c_str(), 0755);
  BrowserHelp help(host.Platform());
  help.SetOpener(slow.string());
  help.SetPatience(200);
  help.Contents();
  // Still running, as an opener is that keeps the browser it started: taken to have worked.
  EXPECT_FALSE(fs::exists(dir / "done"));
  EXPECT_TRUE(host.Modals().empty());
  // The opener and its watcher belong to init now: we have no child to wait for.
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  // It did run, on its own.
  for (int i = 0; i < 1000 && !fs::exists(dir / "done"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(dir / "done"));
}

}  // namespace
}  // namespace dakto::testing
