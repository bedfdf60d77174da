#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/graphics/raster.h"

namespace kobalune {

// Turns drawings into pixels on threads of its own, so that no frame waits for a large one.
class RasterThreads {
 public:
  struct Job {
    Sprite sprite;
    // The density that the picture is for, and the one at which it is drawn.
    Vec2 density;
    DrawingPlan plan;
    const MaterialLook* effect = nullptr;
  };

  struct Done {
    Job job;
    Raster raster;
    // Empty unless the drawing failed.
    std::string problem;
  };

  RasterThreads();

  // Urgent jobs, which a frame is missing, go before those drawn ahead.
  void Add(Job job, bool urgent);
  std::vector<Done> TakeDone();
  size_t Waiting() const;

 private:
  void Work(const std::stop_token& stop);

  mutable std::mutex mutex;
  std::condition_variable_any woken;
  std::deque<Job> jobs;
  std::vector<Done> done;
  // Last, so that they stop before what they work on goes.
  std::vector<std::jthread> threads;
};

}  // namespace kobalune
