#include "platform/help.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/private_folder.h"

namespace dakto {
namespace {

bool IsExecutable(const std::string& path) {
  struct stat status {};
  return ::access(path.c_str(), X_OK) == 0 && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// A file address for a path: every byte but letters, digits and "-._~/" is percent-escaped, so
// the address holds nothing that means anything to HTML, to a script string or to a URL parser.
std::string EscapeForAddress(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      escaped += c;
    } else {
      escaped += '%';
      escaped += hex[byte >> 4];
      escaped += hex[byte & 15];
    }
  }
  return escaped;
}

// The same address as it goes into an HTML attribute in double quotes.
std::string EscapeForAttribute(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// ... and into a script string in double quotes, inside an HTML script element.
std::string EscapeForScriptString(const std::string& text) {
  static const char* hex = "0123456789abcdef";
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '/' || c == ':' || c == '.' || c == '-' || c == '_' || c == '#' ||
        c == '%' || c == '~') {
      escaped += c;
    } else {
      escaped += "\\x";
      escaped += hex[byte >> 4];
      escaped += hex[byte & 15];
    }
  }
  return escaped;
}

// The section as a file name and an address fragment: letters, digits, "-" and "_" only.
std::string SafeSection(std::string section) {
  for (char& c : section) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-' && c != '_') c = '_';
  }
  return section;
}

std::string ForwardingPage(const std::string& address) {
  const std::string attribute = EscapeForAttribute(address);
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
         "<meta http-equiv=\"refresh\" content=\"0; url=" +
         attribute +
         "\">\n"
         "<script>location.replace(\"" +
         EscapeForScriptString(address) +
         "\");</script>\n"
         "<title>Dakto help</title></head>\n<body><a href=\"" +
         attribute + "\">Dakto help</a></body></html>\n";
}

}  // namespace

std::string FindProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) return IsExecutable(program) ? program : std::string();
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    const std::string candidate = folder + "/" + program;
    if (IsExecutable(candidate)) return candidate;
  }
  return {};
}

DetachedStart StartDetached(Platform& platform, const std::string& program, const std::string& argument,
                            int patienceMs) {
  // Everything the children need is prepared before fork: between fork and exec only
  // async-signal-safe calls are allowed in a program that has other threads.
  std::string programCopy = program;
  std::string argumentCopy = argument;
  char* const argv[] = {programCopy.data(), argumentCopy.data(), nullptr};
  int verdict[2];
  if (pipe2(verdict, O_CLOEXEC) != 0) return {};
  const pid_t child = fork();
  if (child < 0) {
    close(verdict[0]);
    close(verdict[1]);
    return {};
  }
  if (child == 0) {
    // The child ends at once, so that the watcher below belongs to init, which reaps it: we leave
    // no zombie behind however long the opener runs. The watcher waits for the opener and writes
    // how it ended into the pipe, which nobody reads any more once our patience is over.
    const pid_t watcher = fork();
    if (watcher == 0) {
      close(verdict[0]);
      const pid_t opener = fork();
      if (opener == 0) {
        setsid();
        // We ignore SIGPIPE; the opener and the browser it starts expect the default.
        signal(SIGPIPE, SIG_DFL);
        execv(argv[0], argv);
        _exit(127);
      }
      int status = 0;
      int code = 127;
      if (opener > 0) {
        while (waitpid(opener, &status, 0) < 0 && errno == EINTR) {
        }
        code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      [[maybe_unused]] const ssize_t written = write(verdict[1], &code, sizeof code);
      _exit(0);
    }
    _exit(watcher < 0 ? 1 : 0);
  }
  close(verdict[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  DetachedStart start;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    start.outcome = DetachedStart::Outcome::Running;
    // The watch is real time (the opener is a real program, whatever clock the platform keeps),
    // in short slices so that the window stays responsive to the desktop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
    pollfd watch{verdict[0], POLLIN, 0};
    while (!platform.CloseRequested()) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      const int ready = poll(&watch, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 50)));
      if (ready > 0) {
        int code = 0;
        // A watcher that died without a word (it cannot, short of being killed) says nothing.
        if (read(verdict[0], &code, sizeof code) == static_cast<ssize_t>(sizeof code)) {
          start.outcome = DetachedStart::Outcome::Ended;
          start.status = code;
        }
        break;
      }
      if (ready < 0 && errno != EINTR) break;
      platform.PumpEvents();
    }
  }
  close(verdict[0]);
  return start;
}

std::string BrowserHelp::AddressFor(const std::string& path, const HelpRequest& request) const {
  const std::string keyword = request.command == HelpCommand::Keyword ? request.keyword : std::string();
  std::string section = sectionFor_ != nullptr ? std::string(sectionFor_(keyword)) : std::string();
  std::string address = "file://" + EscapeForAddress(path);
  if (!section.empty()) address += "#" + section;
  return address;
}

std::string BrowserHelp::OpenerArgument(const std::string& path, const HelpRequest& request) const {
  const std::string address = AddressFor(path, request);
  const std::size_t hash = address.find('#');
  if (hash == std::string::npos) return address;
  const std::string section = SafeSection(address.substr(hash + 1));
  const std::string page = WritePrivateFile(section + ".html", ForwardingPage(address));
  // Without a folder that only the player can write, the help opens at its beginning.
  if (page.empty()) return address.substr(0, hash);
  return "file://" + EscapeForAddress(page);
}

std::string BrowserHelp::Problem(const std::string& path, const HelpRequest& request) const {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    if (!error || error == std::errc::no_such_file_or_directory) return "The help file was not found.";
    return "The help file could not be read (" + error.message() + ").";
  }
  const std::string opener = FindProgram(opener_);
  if (opener.empty()) return "No program to open it was found (" + opener_ + ").";
  platform_.SetCursor(Cursor::Wait);
  const DetachedStart start = StartDetached(platform_, opener, OpenerArgument(path, request), patienceMs_);
  platform_.SetCursor(Cursor::Arrow);
  switch (start.outcome) {
    case DetachedStart::Outcome::NotStarted:
      return "The program " + opener + " could not be started.";
    case DetachedStart::Outcome::Running:
      return {};
    case DetachedStart::Outcome::Ended:
      break;
  }
  if (start.status == 0) return {};
  if (start.status == 127) return "The program " + opener + " could not be started.";
  return "No web browser could be started (" + opener_ + " ended with status " +
         std::to_string(start.status) + ").";
}

void BrowserHelp::Request(const HelpRequest& request) {
  // The browser is not ours to close: when the program is done with its help, nothing is left to do.
  if (request.command == HelpCommand::Quit) return;
  const std::string path = (std::filesystem::path(CurrentDirectory()) / fileName_).string();
  std::string problem;
  try {
    problem = Problem(path, request);
  } catch (const std::exception& error) {
    problem = error.what();
  }
  if (problem.empty()) return;
  // Where the file is, so that the player can open it by hand.
  std::error_code error;
  const bool fileThere = std::filesystem::is_regular_file(path, error);
  ShowMessageBox(
      platform_,
      "The help could not be opened.\n" + problem + "\n" +
          (fileThere ? "To read it, open this file in a web browser:\n" : "It was looked for at\n") + path,
      "Help", MessageBoxButtons::Ok, true);
}

}  // namespace dakto
