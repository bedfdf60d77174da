#include "platform/graphics/raster_threads.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace kobalune {
namespace {

constexpr size_t kHeldBytes = size_t{2} << 20U;
// A drawing of more pixels than this is large.
constexpr size_t kLargeBytes = kHeldBytes / 4;

RasterThreads::Done Render(RasterThreads::Job job) {
  std::string problem;
  try {
    const auto* text = std::get_if<TextPlan>(&job.plan);
    Raster raster = text != nullptr ? RasterizeText(text->text, text->density, text->spare)
                                    : RenderDrawing(std::get<DrawingPlan>(job.plan), problem);
    if (job.effect != nullptr && problem.empty()) ApplyEffect(*job.effect, raster);
    raster.ink = FindInk(raster.image);
    raster.opaque = FindOpaque(raster.image);
    return {std::move(job), std::move(raster), std::move(problem)};
  } catch (const std::exception& fault) {
    return {std::move(job), Raster({1, 1}, 0, {1, 1}), fault.what()};
  }
}

size_t BytesOf(const RasterThreads::Done& done) { return done.raster.image.Pixels().size_bytes(); }

// From the bytes of its pixels. A text is small.
bool IsLarge(const RasterThreads::Job& job) {
  const auto* plan = std::get_if<DrawingPlan>(&job.plan);
  if (plan == nullptr) return false;
  const Vec2 extent = plan->part ? plan->part->Size() : plan->box_size + Vec2(2 * plan->margin, 2 * plan->margin);
  return 4 * extent.x * plan->density.x * extent.y * plan->density.y > static_cast<float>(kLargeBytes);
}

}  // namespace

// A few, since most computers have cores to spare, and a scene that comes up new needs hundreds of drawings at once.
RasterThreads::RasterThreads() {
  constexpr int kThreads = 2;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

void RasterThreads::Add(Job job, bool urgent) {
  {
    const std::scoped_lock lock(mutex);
    urgent ? jobs.push_front(std::move(job)) : jobs.push_back(std::move(job));
  }
  woken.notify_one();
}

std::optional<RasterThreads::Done> RasterThreads::TakeDone() {
  std::optional<Done> taken;
  bool made_room = false;
  {
    const std::scoped_lock lock(mutex);
    if (done.empty()) return taken;
    taken = std::move(done.front());
    done.pop_front();
    made_room = done_bytes >= kHeldBytes;
    done_bytes -= BytesOf(*taken);
  }
  if (made_room) woken.notify_all();
  return taken;
}

void RasterThreads::Placed() {
  {
    const std::scoped_lock lock(mutex);
    large_under_way = false;
  }
  // A thread may wait for it.
  woken.notify_one();
}

size_t RasterThreads::Waiting() const {
  const std::scoped_lock lock(mutex);
  return jobs.size();
}

std::deque<RasterThreads::Job>::iterator RasterThreads::NextJob() {
  if (done_bytes >= kHeldBytes) return jobs.end();
  if (!large_under_way) return jobs.begin();
  return std::ranges::find_if(jobs, [](const Job& job) { return !IsLarge(job); });
}

// Drawing leaves the threads' heaps full of freed blocks, which the allocator keeps for itself. A thread that is about
// to rest after drawing hands them back, now and then, so that a burst of drawings does not raise the game's memory.
bool RasterThreads::IsTimeToGiveBack() {
  constexpr auto kBetweenGivings = std::chrono::milliseconds(100);
  const Clock::time_point now = Clock::now();
  if (!drawn_since_giving || now - last_giving < kBetweenGivings) return false;
  drawn_since_giving = false;
  last_giving = now;
  return true;
}

void RasterThreads::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  for (;;) {
    if (!CanWork() && IsTimeToGiveBack()) {
      lock.unlock();
      malloc_trim(0);
      lock.lock();
      continue;
    }
    if (!woken.wait(lock, stop, [this] { return CanWork(); })) return;
    const auto next = NextJob();
    Job job = std::move(*next);
    jobs.erase(next);
    const bool large = IsLarge(job);
    large_under_way = large_under_way || large;
    lock.unlock();
    Done finished = Render(std::move(job));
    lock.lock();
    finished.large = large;
    done_bytes += BytesOf(finished);
    done.push_back(std::move(finished));
    drawn_since_giving = true;
  }
}

}  // namespace kobalune
