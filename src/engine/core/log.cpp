/*
 * Writes messages to standard error behind their level, as in "error: text", and drops information
 * lines until SetVerbose turns them on.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace kobalune::Log {
namespace {

bool show_information = false;

void Write(const char* level, std::string_view message) {
  // A view need not end in a zero byte, so its length is passed as the precision.
  std::fprintf(stderr, "%s: %.*s\n", level, static_cast<int>(message.size()), message.data());
}

}  // namespace

void SetVerbose(bool verbose) { show_information = verbose; }

void Info(std::string_view message) {
  if (show_information) Write("info", message);
}

void Warning(std::string_view message) { Write("warning", message); }
void Error(std::string_view message) { Write("error", message); }

}  // namespace kobalune::Log
