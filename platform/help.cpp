#include "platform/help.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/files.h"
#include "platform/message_box.h"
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

bool StartDetached(const std::string& program, const std::string& argument) {
  // Everything the child needs is prepared before fork: between fork and exec only
  // async-signal-safe calls are allowed in a program that has other threads.
  std::string programCopy = program;
  std::string argumentCopy = argument;
  char* const argv[] = {programCopy.data(), argumentCopy.data(), nullptr};
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // The grandchild runs the opener; the child ends at once so that the grandchild belongs to
    // init, which reaps it: we never wait for the browser and leave no zombie behind.
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      setsid();
      // We ignore SIGPIPE; the opener and the browser it starts expect the default.
      signal(SIGPIPE, SIG_DFL);
      execv(argv[0], argv);
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
  if (!StartDetached(opener, OpenerArgument(path, request)))
    return "The program " + opener + " could not be started.";
  return {};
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
  ShowMessageBox(platform_, "The help could not be opened.\n" + problem + "\nIt was looked for at\n" + path,
                 "Help", MessageBoxButtons::Ok, true);
}

}  // namespace dakto
