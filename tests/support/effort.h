#pragma once

#include <cstdlib>

#include "engine/core/text.h"

namespace kobalune {

// How much of a long test to run: the environment variable's number, or else the short slice.
inline int Effort(const char* variable, int usual) {
  const char* asked = std::getenv(variable);
  return ParseInt(asked != nullptr ? asked : "").value_or(usual);
}

}  // namespace kobalune
