#include "bench/display_server.h"

#include <fmt/core.h>

#include <csignal>

#include "engine/core/fault.h"

namespace kobalune {

// The server writes its number once it answers.
DisplayServer::DisplayServer(SDL_Point size)
    : output(popen(fmt::format("echo $$; exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -nolisten tcp 2>/dev/null", size.x,
                               size.y)
                       .c_str(),
                   "r"),
             pclose) {
  int number = 0;
  if (!output || std::fscanf(output.get(), "%d %d", &pid, &number) != 2) throw Fault("no display server starts");
  name = fmt::format(":{}", number);
}

DisplayServer::~DisplayServer() {
  if (pid != 0) kill(pid, SIGTERM);
}

}  // namespace kobalune
