#pragma once

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace kobalune {

using Pipe = std::unique_ptr<FILE, int (*)(FILE*)>;

// A display without a screen, started for one benchmark and stopped with it. A window on it is as large as it asks,
// and nothing else draws there. The server picks a free number itself.
class DisplayServer {
 public:
  explicit DisplayServer(SDL_Point size);
  DisplayServer(const DisplayServer&) = delete;
  DisplayServer& operator=(const DisplayServer&) = delete;
  ~DisplayServer();

  // What DISPLAY is set to for a program that shows on it.
  const std::string& Name() const { return name; }

 private:
  Pipe output;
  pid_t pid = 0;
  std::string name;
};

// The pixels of a display, or of this process's own when none is named, as 0xRRGGBB row by row from the top.
std::vector<uint32_t> ReadDisplay(const std::string& name);

}  // namespace kobalune
