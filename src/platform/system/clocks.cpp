/*
 * Expresses local time as a count of 100-nanosecond ticks, taken from the system clock or from a
 * written time.
 */
#include "platform/system/clocks.h"

#include <ctime>

#include "engine/system/time.h"

namespace kobalune {
namespace {

constexpr int64_t kSecondsBefore1970 = 62'135'596'800;
constexpr int64_t kNanosecondsPerTick = 100;

int64_t TicksOf(int64_t seconds_since_1970) {
  return (seconds_since_1970 + kSecondsBefore1970) * Clock::kTicksPerSecond;
}

}  // namespace

int64_t SystemClock::Ticks() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // The zone's offset goes in before the conversion: at UTC+9 the result is 32,400 seconds ahead
  // of UTC.
  return TicksOf(now.tv_sec + local.tm_gmtoff) + now.tv_nsec / kNanosecondsPerTick;
}

std::optional<int64_t> ParseLocalTime(const std::string& text) {
  tm parts{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
  if (rest == nullptr || *rest != '\0') return std::nullopt;
  // timegm takes the fields as they stand, so the machine's own zone shifts nothing.
  return TicksOf(timegm(&parts));
}

}  // namespace kobalune
