#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "platform/graphics/raster.h"

namespace kobalune {

// Turns drawings and texts into pixels on threads of its own, so that no frame waits for a large one. Pixels that wait
// to be taken, and those of the drawings on which the threads are at work, reach only a few megabytes: beyond that
// the threads rest, so that frames that come seldom or take in little do not pile up pictures that they will not place
// for a long time. Nor do two threads draw large drawings at once: beside one, the others take the first small jobs,
// so that what the threads hold at any moment stays near that bound too. Nor is a large drawing begun while the one
// before is still on its way into a texture, which holds its pixels twice at first.
class RasterThreads {
 public:
  struct Job {
    // None for a text renderer's text, which the cache knows by `text_key`.
    Sprite sprite;
    size_t text_key = 0;
    // The density that the picture is for; the plan has the one at which it is drawn.
    Vec2 density;
    std::variant<DrawingPlan, TextPlan> plan;
    const MaterialLook* effect = nullptr;
  };

  struct Done {
    Job job;
    Raster raster;
    // Empty unless the drawing failed.
    std::string problem;
    // Whether it is large, and so has to be told placed before the next large drawing is begun.
    bool large = false;
  };

  RasterThreads();

  // Urgent jobs, which a frame is missing, go before those drawn ahead.
  void Add(Job job, bool urgent);
  // The drawing finished first, if any.
  std::optional<Done> TakeDone();
  // Tells that a large drawing that was taken is in its texture, or let go.
  void Placed();
  size_t Waiting() const;

 private:
  using Clock = std::chrono::steady_clock;

  void Work(const std::stop_token& stop);
  // The first job that may be begun now, if any.
  std::deque<Job>::iterator NextJob();
  bool CanWork() { return NextJob() != jobs.end(); }
  bool IsTimeToGiveBack();

  mutable std::mutex mutex;
  std::condition_variable_any woken;
  std::deque<Job> jobs;
  std::deque<Done> done;
  size_t done_bytes = 0;
  // Whether a thread is at work on a large drawing, or it has not been placed yet.
  bool large_under_way = false;
  // Whether a thread has drawn since the threads last gave their free memory back, and when that was.
  bool drawn_since_giving = false;
  Clock::time_point last_giving;
  // Last, so that they stop before what they work on goes.
  std::vector<std::jthread> threads;
};

}  // namespace kobalune
