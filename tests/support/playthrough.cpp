#include "support/playthrough.h"

#include <ctime>

#include "play/own_process.h"

namespace kobalune {
namespace {

constexpr const char* kClockFile = "clock.txt";

// The next whole second, as `SimulationOptions::clock` takes it.
std::string TimeAfter(int64_t ticks) {
  const time_t seconds = (ticks - *ParseLocalTime("1970-01-01T00:00:00")) / Clock::kTicksPerSecond + 1;
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", std::gmtime(&seconds));
  return text.data();
}

}  // namespace

void Playthrough::Play(const std::function<void(Player&)>& script) {
  const bool passed = RunInOwnProcess([&] {
    try {
      Player player(options);
      script(player);
      folder.Write(kClockFile, TimeAfter(player.clock.ticks));
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    EXPECT_EQ(FaultCount(), 0) << "faults were logged";
    return !HasFailure();
  });
  options.settings.clear();
  std::ifstream(folder.path / kClockFile) >> options.clock;
  EXPECT_TRUE(passed) << "the run failed";
}

}  // namespace kobalune
