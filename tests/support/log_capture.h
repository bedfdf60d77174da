#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace kobalune {

// Holds what the game writes to its log, the information lines too, from its making until `Take`.
class LogCapture {
 public:
  LogCapture() {
    Log::SetVerbose(true);
    testing::internal::CaptureStderr();
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() {
    if (!taken) Take();
  }

  std::string Take() {
    taken = true;
    Log::SetVerbose(false);
    return testing::internal::GetCapturedStderr();
  }

 private:
  bool taken = false;
};

}  // namespace kobalune
