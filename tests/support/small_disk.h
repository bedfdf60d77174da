#pragma once

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace kobalune {

// A disk of its own, with room for about `bytes`, mounted over a new folder `at`. Only this process and those that it
// starts from now on see it, in a mount namespace of its own and, unless it is root, a user namespace in which it
// may mount. Both need a process of one thread; where they cannot be had, `failure` tells why and a test skips.
class SmallDisk {
 public:
  SmallDisk(std::filesystem::path at, size_t bytes)
      : path(std::move(at)), failure(Mount(bytes)), mounted(failure.empty()) {}
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (mounted) umount2(path.c_str(), MNT_DETACH);
  }

  // Takes up all the room that is left.
  void Fill() const {
    const int descriptor = open((path / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::string block(4096, '\0');
    while (write(descriptor, block.data(), block.size()) > 0) continue;
    close(descriptor);
  }
  void Free() const { std::filesystem::remove(path / kFiller); }

  std::filesystem::path path;
  std::string failure;

 private:
  static constexpr const char* kFiller = "filler";

  // In one go, as the files of a namespace's users take it.
  static bool Write(const char* file, const std::string& text) {
    const int descriptor = open(file, O_WRONLY | O_CLOEXEC);
    const bool written = descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text);
    if (descriptor >= 0) close(descriptor);
    return written;
  }
  static std::string Failed(const char* what) { return fmt::format("{}: {}", what, std::strerror(errno)); }

  // What failed, if anything.
  std::string Mount(size_t bytes) const {
    std::filesystem::create_directories(path);
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(user == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return Failed("no namespace of its own");
    if (user != 0 &&
        !(Write("/proc/self/setgroups", "deny") && Write("/proc/self/uid_map", fmt::format("0 {} 1", user)) &&
          Write("/proc/self/gid_map", fmt::format("0 {} 1", group)))) {
      return Failed("no user of its own");
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", path.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) != 0) {
      return Failed("no disk of its own");
    }
    return {};
  }

  bool mounted = false;
};

}  // namespace kobalune
