/*
 * Forks, runs the work in the child and turns the child's exit status back into a bool.
 */
#include "play/own_process.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace kobalune {

bool RunInOwnProcess(const std::function<bool()>& work) {
  // Output still buffered would be copied by the fork and could be written twice, once by each
  // process.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) std::exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  if (WIFSIGNALED(status)) Log::Error(fmt::format("the run ended with: {}", strsignal(WTERMSIG(status))));
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace kobalune
