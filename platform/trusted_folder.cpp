#include "platform/trusted_folder.h"

#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace dakto {
namespace {

// Root may change anything anyway; a folder or link of root's adds no one who could.
bool TrustedOwner(uid_t owner) {
  return owner == ::geteuid() || owner == 0;
}

// Where each user has a group of his own (Debian's and Ubuntu's way), a umask of 002 leaves the
// player's folders writable by that group, which is still the player alone: his primary group,
// named as he is, with no other members.
bool PlayersOwnGroup(gid_t group) {
  if (group != ::getegid()) return false;
  std::vector<char> buffer(16384);
  passwd user{};
  passwd* userFound = nullptr;
  if (::getpwuid_r(::geteuid(), &user, buffer.data(), buffer.size() / 2, &userFound) != 0 ||
      userFound == nullptr || user.pw_gid != group) {
    return false;
  }
  ::group entry{};
  ::group* groupFound = nullptr;
  char* groupBuffer = buffer.data() + buffer.size() / 2;
  if (::getgrgid_r(group, &entry, groupBuffer, buffer.size() / 2, &groupFound) != 0 ||
      groupFound == nullptr || std::strcmp(entry.gr_name, user.pw_name) != 0) {
    return false;
  }
  for (char** member = entry.gr_mem; member != nullptr && *member != nullptr; ++member) {
    if (std::strcmp(*member, user.pw_name) != 0) return false;
  }
  return true;
}

std::string RealPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  return resolved != nullptr ? std::string(resolved.get()) : std::string();
}

std::string Parent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Name(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A link on the way to `folder` that someone else made, who could point it elsewhere at will.
std::string LinkOfAnotherUser(const std::string& folder) {
  if (folder.empty() || folder.front() != '/') return {};
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string prefix = folder.substr(0, slash);
    struct stat status {};
    if (::lstat(prefix.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && !TrustedOwner(status.st_uid)) {
      return prefix;
    }
    if (slash == std::string::npos) return {};
  }
}

}  // namespace

bool OthersMayWrite(const struct stat& status) {
  if ((status.st_mode & S_IWOTH) != 0) return true;
  return (status.st_mode & S_IWGRP) != 0 && !PlayersOwnGroup(status.st_gid);
}

FolderTrust CheckFolderTrust(const std::string& folder) {
  FolderTrust trust;
  const std::string real = RealPath(folder.empty() ? "." : folder);
  if (real.empty()) {
    trust.problem = folder + " cannot be found";
    return trust;
  }
  if (const std::string link = LinkOfAnotherUser(folder); !link.empty()) {
    trust.problem = link + " is a link of another user's";
    return trust;
  }
  for (std::string at = real;; at = Parent(at)) {
    struct stat status {};
    if (::stat(at.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
      trust.problem = at + " cannot be looked at";
      return trust;
    }
    const bool othersWrite = OthersMayWrite(status);
    const bool sticky = (status.st_mode & S_ISVTX) != 0;
    if (!TrustedOwner(status.st_uid)) {
      trust.problem = at + " belongs to another user";
      return trust;
    }
    if (othersWrite && !sticky) {
      trust.problem = at + " may be written by other users";
      return trust;
    }
    if (at == real) trust.sticky = othersWrite;
    // A folder above, of the player's own, that nobody else may write: the folders below it
    // cannot be moved away by anyone but the player and root.
    if ((at != real && status.st_uid == ::geteuid() && !othersWrite) || at == "/") break;
  }
  trust.trusted = true;
  return trust;
}

namespace {

// The end of the chain of links at `path`, each one the player's own; "" for a link of someone
// else's or a loop.
std::string FollowOwnLinks(const std::string& path, std::string& problem) {
  std::string target = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
    if (status.st_uid != ::geteuid()) {
      problem = target + " is a link of another user's";
      return {};
    }
    // Where others could swap the link for another, it is not the player's to follow either.
    if (const FolderTrust trust = CheckFolderTrust(Parent(target)); !trust.trusted) {
      problem = trust.problem;
      return {};
    }
    std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) break;
    link.resize(static_cast<std::size_t>(length));
    if (link.front() != '/') {
      const std::size_t slash = target.rfind('/');
      if (slash != std::string::npos) link = target.substr(0, slash + 1) + link;
    }
    target = link;
  }
  problem = path + " is a loop of links";
  return {};
}

}  // namespace

std::string TrustedWriteTarget(const std::string& path, std::string* problem) {
  std::string why;
  std::string target = path.empty() ? std::string() : FollowOwnLinks(path, why);
  if (!target.empty()) {
    const FolderTrust trust = CheckFolderTrust(Parent(target));
    struct stat status {};
    if (!trust.trusted) {
      why = trust.problem;
      target.clear();
    } else if (trust.sticky && ::lstat(target.c_str(), &status) == 0 && status.st_uid != ::geteuid()) {
      why = Name(target) + " in " + Parent(target) + ", a folder open to every user, belongs to another user";
      target.clear();
    }
  }
  if (problem != nullptr) *problem = why;
  return target;
}

}  // namespace dakto
