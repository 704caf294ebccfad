#pragma once

#include <string>
#include <string_view>

namespace dakto {

class Platform;

enum class HelpCommand { Contents, Keyword, Quit };

struct HelpRequest {
  HelpCommand command = HelpCommand::Contents;
  std::string keyword;  // for Keyword
  friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

// The section id of a keyword in the help file ("" is the contents).
using HelpSectionFor = std::string_view (*)(std::string_view keyword);

// The help viewer: the contents, the section of a keyword, and the note that the program no
// longer needs the help. Nothing waits for the viewer.
class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  virtual void Request(const HelpRequest& request) = 0;
  // The help file (by name, in the working directory) and the section of each keyword; the shell
  // sets them once at start-up.
  virtual void SetHelpFile(std::string fileName, HelpSectionFor sectionFor) = 0;

  void Contents() { Request({HelpCommand::Contents, {}}); }
  void Keyword(std::string_view keyword) { Request({HelpCommand::Keyword, std::string(keyword)}); }
  void Quit() { Request({HelpCommand::Quit, {}}); }
};

// Opens the HTML help from the working directory in the user's browser, at the keyword's
// section, through an opener program (xdg-open). When there is no help file, no opener, or the
// opener soon gives up (no browser to be found), a message box says so and where the file is, so
// the player can open it by hand.
class BrowserHelp : public HelpViewer {
 public:
  explicit BrowserHelp(Platform& platform) : platform_(platform) {}

  void SetHelpFile(std::string fileName, HelpSectionFor sectionFor) override {
    fileName_ = std::move(fileName);
    sectionFor_ = sectionFor;
  }
  void SetOpener(std::string opener) { opener_ = std::move(opener); }
  // How long the opener is watched for a failure before it is taken to have found a browser.
  void SetPatience(int milliseconds) { patienceMs_ = milliseconds; }
  void Request(const HelpRequest& request) override;

  // The address of the help at the request's section: file://<absolute path>#<section>.
  std::string AddressFor(const std::string& path, const HelpRequest& request) const;
  // What the opener is given. Openers often drop the "#section" of a file address, so for a
  // section it is a small page of ours that forwards the browser to it, written in a folder that
  // only the player may write (see WritePrivateFile); without one, the help file's own address.
  std::string OpenerArgument(const std::string& path, const HelpRequest& request) const;

 private:
  // What stops the help from opening ("" when the opener was started and has not failed).
  std::string Problem(const std::string& path, const HelpRequest& request) const;

  Platform& platform_;
  std::string fileName_ = "dakto.html";
  HelpSectionFor sectionFor_ = nullptr;
  std::string opener_ = "xdg-open";
  // An opener that finds no browser gives up within a fraction of a second; one that found a
  // browser may keep running as long as the browser does.
  int patienceMs_ = 2000;
};

// What became of a program started with StartDetached in the time it was watched.
struct DetachedStart {
  enum class Outcome { NotStarted, Running, Ended };
  Outcome outcome = Outcome::NotStarted;
  // For Ended: the exit status, or 128 + the signal that ended it (127: it could not be run).
  int status = 0;
};

// Starts `program` with one argument without leaving a zombie, and watches it for up to
// `patienceMs` milliseconds (keeping the window alive meanwhile): an opener that fails does so at
// once, one that works may run on with the browser it started. A close request ends the watch.
DetachedStart StartDetached(Platform& platform, const std::string& program, const std::string& argument,
                            int patienceMs);
// The full path of a program found on PATH (or as given when it holds a "/"), or "".
std::string FindProgram(const std::string& program);

}  // namespace dakto
